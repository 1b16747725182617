// The sample heading and the file frame of the drawing.
#include <array>

#include "sarvel/dxf/core/dxf_export.h"

namespace ft {

namespace {

constexpr double kLineStep = 1.4;  // text heights between two heading lines

// A header text shown in the heading: an empty one becomes "." in the sample itself,
// so that the drawing's line is never empty.
const std::string& dotIfEmpty(std::string& text) {
    if (text.empty()) text = ".";
    return text;
}

void headingLine(DxfExport& e, int k, int colour, const std::string& text) {
    const DXF_Layout& l = e.layout;
    const double y = k == 0 ? double(l.DXF_Head_Y) : l.DXF_Head_Y - k * kLineStep * l.DXF_Text_H;
    e.w.text(colour, {double(l.DXF_Head_X), y}, double(l.DXF_Text_H), text);
}

void writeHeading(DxfExport& e) {
    Adatok1& a = e.a;
    Sample_Header& h = a.header;
    headingLine(e, 0, dxf::kPlain, a.files.Data_File_Name);
    const std::array<std::string*, 4> texts{&h.Locality, &h.Sample_Code, &h.Petrography, &h.Stratigraphy};
    for (int k = 1; k <= 4; ++k) headingLine(e, k, dxf::kPlain, dotIfEmpty(*texts[std::size_t(k - 1)]));
    headingLine(e, 5, dxf::kPlain, a.calibration.Mineral_Name);
    headingLine(e, 6, dxf::kPlain, std::to_string(a.grains.N_Accepted) + " crystals");

    Second_File_Info& s = a.second;
    if (s.N_Crystals_First <= 0) return;
    headingLine(e, 8, dxf::kSecondFile, a.files.Second_File_Name);
    const std::array<std::string*, 4> second{&s.Locality_2, &s.Sample_Code_2, &s.Petrography_2, &s.Stratigraphy_2};
    for (int k = 9; k <= 12; ++k) headingLine(e, k, dxf::kSecondFile, dotIfEmpty(*second[std::size_t(k - 9)]));
    headingLine(e, 13, dxf::kSecondFile, s.Mineral_Name_2);
    headingLine(e, 14, dxf::kSecondFile, std::to_string(s.N_Crystals_2) + " crystals");
}

}  // namespace

DXF_Layout standardDxfLayout(const Radial_Options& radial) {
    DXF_Layout l;
    l.DXF_RAD_Label_H = radial.RAD_Font_Size / 2.0;
    return l;
}

namespace DXF_export {

void DXF_Head(DxfExport& e) { e.w.head(); }
void DXF_Tail(DxfExport& e) { e.w.tail(); }

void DXF_Heading(DxfExport& e) {
    // A failing line ends the heading only; the drawing is still closed and written.
    try {
        writeHeading(e);
    } catch (const dxf::DxfError&) {
        e.port.message(exclamation(kDxfHeadingError));
    }
}

}  // namespace DXF_export

}  // namespace ft
