#pragma once
// Ten grains for the X-Y options tests. Ns runs 5, 10, ... 50 (a cut at 25 puts grains
// 1-4 below it and 5-10 at or above it). Shapes: E on grains 1, 4, 5, 8; S on 2, 6, 9;
// none on 3, 7, 10. Colours: "red" on 1 and 3, "Red" on 2 (another value), "blue" on 4
// only. No grain has a zoning; grains 1 and 2 alone hold a Dpar above 0.
#include <string>
#include <vector>

#include "sarvel/sample/core/grain_values.h"
#include "sarvel/plot_options/core/frm_xy_options.h"
#include "sarvel/plot_options/core/frm_xy_options_design.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "tests/sarvel/main_window/core/xy_sample_fixture.h"
#include "tests/support/recording_controls.h"

namespace ft::test {

inline void tenGrains(Adatok1& d, MainRecordingPort& port) {
    startState(d);
    testing_support::SampleBuilder b;
    const char* shapes[10] = {"E", "S", "", "E", "E", "S", "", "E", "S", ""};
    const char* colours[10] = {"red", "Red", "red", "blue", "", "", "", "", "", ""};
    for (int i = 0; i < 10; ++i) {
        b.grain(5.0 * (i + 1), 40.0 + 3 * i, 50.0f)
            .grainValue(&Grain_Record::Gr_Shape, Value(std::string(shapes[i])))
            .grainValue(&Grain_Record::Gr_Colour, Value(std::string(colours[i])));
        if (i < 2) b.grainValue(&Grain_Record::Gr_Dpar, Value(1.5 + i));
    }
    b.applyTo(d);
    ADATOK1::CalcBasicValues(d, port);
    port.calls.clear();
}

// The dialog as a test drives it: the view, the dialog's controls and the main window.
struct XYDialog {
    Adatok1 d;
    XYOptionsView v;
    RecordingControls<> dlg;
    MainRecordingPort main;

    XYDialog() {
        dlg.knownControls = namesOf(frmXYOptionsDesign());
        tenGrains(d, main);
    }
    void open() {
        frmXYOptions::Form_Load(d, v);
        frmXYOptions::Form_Activate(d, v, dlg, main);
    }
    bool ok() { return frmXYOptions::cmdOK_Click(d, v, dlg, main); }
    std::vector<std::string> messages() const {
        std::vector<std::string> m;
        for (const MessageRequest& r : dlg.messages) m.push_back(r.text);
        return m;
    }
    // Chooses an item of comboProp or comboPara by its text, as a click on it.
    void chooseProperty(const std::string& item) {
        for (std::size_t k = 0; k < v.propItems.size(); ++k)
            if (v.propItems[k].text == item) frmXYOptions::comboProp_Click(d, v, dlg, static_cast<int>(k));
    }
    void chooseValue(const std::string& item) {
        for (std::size_t k = 0; k < v.paraItems.size(); ++k)
            if (v.paraItems[k].text == item) frmXYOptions::comboPara_Click(d, v, static_cast<int>(k));
    }
    void mode(int index) { frmXYOptions::optDistinction_Click(d, v, dlg, main, index); }
};

}  // namespace ft::test
