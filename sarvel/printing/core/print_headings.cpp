// The page heading (file, version, dates, mineral and description in a frame over a
// rule) and the second sample's heading under it.
#include "platform/core/number_format.h"
#include "platform/core/today.h"
#include "sarvel/printing/core/print_procedures.h"

namespace ft::frmPrint {

namespace {

constexpr const char* kTimes = "Times New Roman";
constexpr const char* kArial = "Arial";
constexpr const char* kVersionText = " ---  SARVEL 4.2.g  --- ";

std::string datesLine(const std::string& countDate) {
    const CalendarDate d = today();
    const std::string printed = formatDate(d.year, d.month, d.day);
    if (countDate.empty()) return "printed: " + printed;
    return "counted: " + countDate + "   printed: " + printed;
}

void rule(PrintWork& w) { w.s.lineFore(w.px(20), w.py(6), w.px(92), w.py(6), BoxKind::Line); }

}  // namespace

void A0_Print_Heading(PrintWork& w) {
    const Adatok1& a = w.a;
    foreColor(w, kInk);
    w.s.lineFore(w.px(5), w.PrnOriginY + 1.5, w.px(92), w.py(2.5), BoxKind::Box);
    rule(w);
    setFont(w, kTimes, 12, true, false);
    textAt(w, w.px(7), w.py(0.5), a.files.Data_File_Name);
    // The version a little left of the middle, the dates ending inside the frame's right
    // edge, so that both fit in faces as wide as DejaVu.
    setFont(w, kArial, 10, false, false);
    textAt(w, w.px(37.5), w.py(0.5), kVersionText);
    setFont(w, kTimes, 10, false, true);
    const std::string dates = datesLine(a.header.Count_Date);
    textAt(w, w.px(91) - w.s.textWidth(dates), w.py(0.5), dates);
    setFontSize(w, 12, true, false);
    textAt(w, w.px(7), w.py(3), a.calibration.Mineral_Name);
    setFontSize(w, 10, false, false);
    const Sample_Header& h = a.header;
    textAt(w, w.px(22), w.py(2.8), h.Locality);
    textAt(w, w.px(22), w.py(4.3), h.Sample_Code);
    textAt(w, w.px(48), w.py(2.8), h.Stratigraphy);
    textAt(w, w.px(48), w.py(4.3), h.Petrography);
    textAt(w, w.px(75), w.py(2.8), h.Observer);
    textAt(w, w.px(75), w.py(4.3), h.Microscope);
}

void A1_Print_Heading_SEC(PrintWork& w) {
    const Second_File_Info& s = w.a.second;
    setFont(w, kTimes, 10, true, false);
    foreColor(w, palette::kSecondFile);
    // Under the name, the name clear of the first heading's rule.
    textAt(w, w.px(7), w.py(3.5), "(second file)");
    setFont(w, kTimes, 12, true, false);
    textAt(w, w.px(7), w.py(1.7), w.a.files.Second_File_Name);
    foreColor(w, kInk);
    setFontSize(w, 10, false, false);
    textAt(w, w.px(22), w.py(3), s.Locality_2);
    textAt(w, w.px(22), w.py(4.5), s.Sample_Code_2);
    textAt(w, w.px(48), w.py(3), s.Stratigraphy_2);
    textAt(w, w.px(48), w.py(4.5), s.Petrography_2);
    textAt(w, w.px(75), w.py(3), s.Observer_2);
    textAt(w, w.px(75), w.py(4.5), s.Microscope_2);
    foreColor(w, kInk);
    rule(w);
}

}  // namespace ft::frmPrint
