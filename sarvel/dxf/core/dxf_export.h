#pragma once
// The drawing export: the layout constants, the work values the procedures share, and
// the procedures that write the heading, histogram, radial plot, X-Y plot with its
// distinction legend and the age spectrum. Each procedure appends its entities to the
// export's writer; DXF_Save runs them in order and writes the file.
//
// The procedures read the main window's captions, label widths, scales and shown
// states through the port, as the screen shows them: "lblSpe3" (axis maximum),
// "lblSpe1", "lblSpe10", "lblBARside", "lblXrizsa", "lblYrizsa", "lblX", "lblY" (widths
// in twips), "lblRX(k)" and "lblRL(i)" (widths in the radial plot's units), the user
// scales of "pictBAR", "pictSPE", "pictSPscale" and "pictXY", and whether "lblRADout",
// "lblSP(3)" and "pictHideXY" are visible.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "sarvel/dxf/core/dxf_palette.h"
#include "sarvel/dxf/core/dxf_writer.h"
#include "sarvel/main_window/core/xy_point_scratch.h"

namespace ft {

// Drawing constants in drawing units, set at the start of every export.
struct DXF_Layout {
    int DXF_Text_H = 4;              // standard text height
    double DXF_RAD_Label_H = 0;      // grain numbers of the radial plot: RAD_Font_Size / 2
    double DXF_Spe_W = 400.0 / 3;    // width of the spectrum and histogram boxes
    double DXF_Bar_H = 200 / 2.6;    // height of both boxes
    int DXF_Spe_X0 = 150;            // left edge of both boxes
    double DXF_Spe_Y0 = 200 / 2.6 + 10;  // bottom of the spectrum box
    int DXF_XY_Size = 100;           // side of the X-Y box
    int DXF_XY_X0 = 0;
    int DXF_XY_Y0 = 150;
    int DXF_Head_X = 150;            // the heading's first line
    int DXF_Head_Y = 250;
    int DXF_Bar_Colour = 0;          // set by the histogram
};
DXF_Layout standardDxfLayout(const Radial_Options& radial);

// One export in progress.
struct DxfExport {
    Adatok1& a;
    MainWindowPort& port;
    dxf::DxfWriter w;
    DXF_Layout layout;
    XY_Point_Scratch xy;
    bool xyPlaced = false;  // this export's X-Y plot placed a grain (the legend takes its sizes)
};

inline constexpr const char* kDxfSaveError = "Error occurred while trying to save the DXF file, please retry.";
inline constexpr const char* kDxfHeadingError =
    "One of the text records at the sampleAn error occurred during the printing the headings.";

namespace DXF_export {

void DXF_Head(DxfExport& e);
void DXF_Tail(DxfExport& e);

// Sample heading; replaces empty header texts by "." in the sample.
void DXF_Heading(DxfExport& e);

void DXF_BAR_frame(DxfExport& e);
void DXF_BAR_plot(DxfExport& e);

void DXF_RADIAL_frame(DxfExport& e);
void DXF_RADIAL_captions(DxfExport& e);
void DXF_RADIAL_vertScale(DxfExport& e);
void DXF_RADIAL_points(DxfExport& e);
void DXF_RADIAL_horScale(DxfExport& e);
void DXF_RADIAL_ageScale(DxfExport& e);

void DXF_XY_plot(DxfExport& e);
void DXF_DISTINCTION_legend(DxfExport& e);

void DXF_SP_scale(DxfExport& e);
void DXF_SP_plot(DxfExport& e);
void DXF_SP_SECOND(DxfExport& e);
void DXF_SP_CHIpass(DxfExport& e);

// The whole drawing into the text of e (steps after the overwrite question): radial
// model recomputed, header, chosen parts, legend, heading, tail. Throws dxf::DxfError
// where a part cannot be drawn.
void writeDrawing(DxfExport& e);

// File > Export > DXF after the options dialog: asks before replacing a file, builds the
// drawing in memory and writes it atomically. Any failure shows kDxfSaveError and leaves
// the old file as it was. Returns whether the file was written.
bool DXF_Save(Adatok1& a, MainWindowPort& port, const std::string& path);

}  // namespace DXF_export

}  // namespace ft
