// The plots as the option dialogs leave them: the dialogs' rules drive the main
// window's real drawing procedures on a recording port. Golden recordings of the
// spectrum with a fixed reference on a logarithmic axis and of the radial plot with a
// given central age and grain labels. FT_REGENERATE_GOLDEN=1 writes them anew.
#include <gtest/gtest.h>

#include "sarvel/main_window/core/age_spectrum.h"
#include "sarvel/main_window/core/radial_plot.h"
#include "sarvel/plot_options/core/frm_rad_options.h"
#include "sarvel/plot_options/core/frm_rad_options_design.h"
#include "sarvel/plot_options/core/frm_spectrum_options.h"
#include "sarvel/plot_options/core/frm_spectrum_options_design.h"
#include "sarvel/plot_options/core/spectrum_fix.h"
#include "tests/sarvel/main_window/core/spectrum_fixture.h"
#include "tests/support/box_recording.h"
#include "tests/support/golden_file.h"

namespace ft {
namespace {

// The main window whose drawing procedures draw on the recording.
struct DrawingPort : MainRecordingPort {
    Adatok1* d = nullptr;
    void SPcalculatePlot() override {
        MainRecordingPort::SPcalculatePlot();
        frmMain::SPcalculatePlot(*d, *this);
    }
    void RADIALplot() override {
        MainRecordingPort::RADIALplot();
        ft::RADIALplot(*d, *this);
    }
};

std::string boxes(DrawingPort& port, std::initializer_list<const char*> names) {
    std::string out;
    for (const char* box : names) out += "== " + std::string(box) + "\n" + testing_support::boxRecording(port, box);
    return out;
}

TEST(OptionPlotsGolden, SpectrumWithFixedReferenceOnLogarithmicAxis) {
    auto d = test::spectrumState({{35.2, 4.1}, {48.7, 5.3}, {95.3, 9.8}, {110.4, 12.0}, {230.0, 30.0}}, 0, 0, 0);
    DrawingPort port;
    port.d = d.get();
    test::loadedWindow(port, "300");
    port.SPcalculatePlot();  // the spectrum on screen, linear

    frmSpectOptions::View v;
    frmSpectOptions::Pending p;
    RecordingControls<> dialog;
    dialog.knownControls = namesOf(frmSpectOptionsDesign());
    frmSpectOptions::Form_Load(*d, port, v, p);
    frmSpectOptions::cmdFix_Click(*d, port, v);
    ASSERT_EQ(d->fixedSpectrum.Fix_N, 5);
    EXPECT_EQ(d->fixedSpectrum.Fix_Scale_Max, 300);

    frmSpectOptions::optSPlin_Click(v, p, 1);
    frmSpectOptions::optSP_Click(v, p, 2);
    v.txtSPOpt = "0.6";
    for (auto& [name, s] : port.surfaces) s.clearRecording();
    ASSERT_TRUE(frmSpectOptions::cmdOK_Click(*d, port, dialog, v, p));
    testing_support::expectGolden(boxes(port, {"pictSPE", "pictBAR"}), "options_spectrum_fixed_log.txt");
}

TEST(OptionPlotsGolden, RadialWithGivenAgeAndLabels) {
    struct G {
        double ns, ni, age;
    };
    testing_support::SampleBuilder b;
    for (const G& g : {G{50, 100, 20}, G{30, 40, 30}, G{80, 60, 55}, G{10, 25, 16}, G{120, 150, 33}})
        b.grain(g.ns, g.ni, 0).grainValue(&Grain_Record::Gr_Age, g.age);
    auto d = b.build();
    d->radial.RAD_Central_Calc = 30;
    d->radOptions.RAD_Point_Size = 2;
    d->radOptions.RAD_Font_Size = 8;
    d->settings.RAD_Labels = 0;
    d->settings.RAD_Age_Line = 1;

    DrawingPort port;
    port.d = d.get();
    port.labelMetrics[kRadialBox] = {2, 5};
    port.RADIALplot();  // the plot on screen: mean age, no labels
    EXPECT_EQ(d->radial.RAD_Central, 30);

    frmRADOptions::View v;
    frmRADOptions::Form_Load(*d, v);
    frmRADOptions::Form_Activate(*d, v);
    RecordingControls<> dialog;
    dialog.knownControls = namesOf(frmRADOptionsDesign());
    frmRADOptions::optRage_Click(*d, v, 1);
    v.txtRO[2].text = "25";
    v.chkRlabel = true;
    frmRADOptions::chkRlabel_Click(v);
    v.txtRO[3].text = "10";
    for (auto& [name, s] : port.surfaces) s.clearRecording();
    ASSERT_TRUE(frmRADOptions::cmdOK_Click(*d, port, dialog, v).unload);
    EXPECT_EQ(d->radial.RAD_Central, 25);
    EXPECT_EQ(port.captions["lblRADcentVal"], "25.0");
    testing_support::expectGolden(testing_support::boxRecording(port, kRadialBox), "options_radial_given_age.txt");

    // A recalculation keeps the given age.
    port.RADIALplot();
    EXPECT_EQ(d->radial.RAD_Central, 25);
}

}  // namespace
}  // namespace ft
