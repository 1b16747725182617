// Golden recordings of Qualto's diagrams for one sample of twelve grains: two normal
// components with a fit shown, and three Laplace components, every display option on.
// FT_REGENERATE_GOLDEN=1 writes them anew; review the diff.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qualto/diagrams/core/component_diagrams.h"
#include "qualto/model/core/component_cdf.h"
#include "qualto/diagrams/core/diagram_clicks.h"
#include "qualto/data/core/objective.h"
#include "platform/core/recording_surface.h"
#include "tests/support/qualto/qto_recording_port.h"
#include "tests/support/golden_file.h"

namespace ft::qto {
namespace {

// The surface calls of a box, then the labels placed in it.
std::string recordingOf(RecordingQtoPort& port, const std::string& box) {
    // The box's recorded surface calls come first, then one line for each label placed in that
    // box, so a single golden file covers both the drawing and its label captions with their
    // positions.
    std::string out = port.surfaces[box].text();
    for (const auto& [label, place] : port.boxPlaces) {
        // A label whose box differs from the one asked for is skipped, so each file holds only its
        // own box's labels.
        if (port.boxOfLabel[label] != box) continue;
        out += "label " + label + " \"" + port.caption(label) + "\"";
        for (double n : place) out += " " + RecordingSurface::numberWord(n);
        out += "\n";
    }
    return out;
}

// Builds the twelve-grain sample in QtoData, keeps the window state and the recording port, and
// sets the box sizes and captions that the diagram calls below draw on.
struct Fixture {
    std::unique_ptr<QtoData> d = std::make_unique<QtoData>();
    FrmQtoState w;
    RecordingQtoPort port;

    Fixture(short comps, short distr) {
        const double ages[] = {8.2, 9.5, 10.1, 11.4, 12.0, 13.3, 24.8, 26.1, 27.5, 29.0, 31.2, 44.0};
        const double errs[] = {1.1, 1.3, 1.2, 1.5, 1.4, 1.6, 2.5, 2.2, 2.9, 3.1, 3.0, 4.4};
        QtoData& s = *d;
        s.ages.N_Crystals = 12;
        // The grain arrays are 1-based: grain i takes ages[i - 1]. The ages are already ascending,
        // so the raw, statistical and sorted copies can all hold the same values.
        for (int i = 1; i <= 12; ++i) {
            s.ages.Gr_Age[i] = s.ages.Stat_Age[i] = s.ages.Age_Sorted[i] = ages[i - 1];
            s.ages.Gr_Age_Err[i] = s.ages.Stat_Age_Err[i] = s.ages.Err_Sorted[i] = errs[i - 1];
        }
        s.ages.Reject_Flag[12] = 1;  // counted by the misfits, not by the bars
        s.ages.Round_Max = 50;
        s.mixture.Comp_Number = comps;
        s.fit.Distr_Type = distr;
        s.diagram = Diagram_Options{1, 1, 1, 1, 1, 1, 1, 2};
        // These maximum captions match Round_Max = 50.
        port.setCaption("lblMax", "50");
        for (const char* l : {"lblCOM1mx", "lblCOM2mx"}) port.setCaption(l, "50 Ma");
        for (const char* l : {"lblTRI1mx", "lblTRI2mx", "lblTRI3mx"}) port.setCaption(l, "50");
        // Box rectangles in the port's units; pict1, pict2 and pict3 share one size.
        port.rects["pictRhomb"] = {1080, 240, 4812, 3012};
        port.rects["pictQto"] = {6960, 240, 4572, 3492};
        port.rects["pictSPE"] = {6960, 3960, 4572, 2412};
        port.rects["pict1"] = port.rects["pict2"] = port.rects["pict3"] = {1572, 2256, 2532, 132};
        // emplace adds the 305 by 233 surface only if pictQto has none yet, and it does so before
        // set-up runs.
        port.surfaces.emplace("pictQto", RecordingSurface(305, 233));
        setUpComponentDiagrams(*d, port);
        // The spectrum's scale is set after setUpComponentDiagrams, so no scale set during set-up
        // can replace it.
        port.surfaces["pictSPE"].setScale({0, 220, 400, -220});
    }
    // Makes the second-mean label and the Clear command visible, fills the fit captions, then
    // evaluates the objective with all statistics for the same model.
    void showFit(const char* m1, const char* s1, const char* p, const char* m2, const char* s2) {
        for (const char* c : {"lblSIMP2m", "cmdClear"}) port.setVisible(c, true);
        port.setCaption("lblSIMP1m", m1), port.setCaption("lblSIMP1sd", s1), port.setCaption("lblSIMPperc", p);
        port.setCaption("lblSIMP2m", m2), port.setCaption("lblSIMP2sd", s2);
        // The vector mirrors the captions: index 0 is unused, then mean II 28, spread II 3, mean I
        // 10.5, spread I 1.5 and share 52.
        Sim_Vector v{0, 28, 3, 10.5, 1.5, 52, 0, 0, 0};
        objectiveValue(*d, v, true);
    }
    void expect(const std::string& box, const std::string& name) {
        // The spectrum draws its curves side by side, a step of each in turn: its file
        // holds them curve by curve.
        const auto form = box == "pictSPE" ? testing_support::GoldenForm::CurveByCurve
                                           : testing_support::GoldenForm::CallOrder;
        // For example, the spectrum of the first test goes to "qto_two_normal_pictSPE.txt".
        testing_support::expectGolden(recordingOf(port, box), "qto_" + name + "_" + box + ".txt", form);
    }
};

TEST(DiagramGolden, TwoNormalComponentsWithAFit) {
    Fixture f(2, kNormal);
    Qto_DATA::InitComponentPlot(*f.d, f.w, f.port);
    f.showFit("10.5", "1.5", "52", "28", "3");
    f.port.setCaption("txtPercent", "55");
    f.port.setCaption("txtMean1", "11");
    // A click at x = 1, y = 0.45 × Perc_H on the percentage box. It comes after the captions are
    // set, so it is recorded with them in place.
    frmQTO::pictPerc_MouseDown(*f.d, f.w, f.port, 1, f.d->rhomb.Perc_H * 0.45);
    for (const char* box : {"pictRhomb", "pictPerc", "pictQto", "pictSPE", "pictVertBar"}) f.expect(box, "two_normal");
}

// Three Laplace components, with no fit shown.
TEST(DiagramGolden, ThreeLaplaceComponents) {
    Fixture f(3, kLaplace);
    Qto_DATA::InitComponentPlot(*f.d, f.w, f.port);
    for (const char* box : {"pictTRIO", "pict1", "pict2", "pict3", "pictQto", "pictSPE"}) f.expect(box, "three_laplace");
}

TEST(DiagramGolden, OneComponentWithoutErrorBarsDiffsOrLines) {
    Fixture f(1, kNormal);
    // Display options that differ from the fixture's in four fields, giving the view named by the
    // test.
    f.d->diagram = Diagram_Options{0, 0, 0, 1, 0, 1, 1, 2};
    f.port.setCaption("txtMean2", "20");
    f.port.setCaption("txtSD2", "8");
    // refreshModel is used here instead of InitComponentPlot, after the second component's mean
    // and spread captions are set.
    refreshModel(*f.d, f.w, f.port);
    for (const char* box : {"pictQto", "pictSPE"}) f.expect(box, "one_marks");
}

}  // namespace
}  // namespace ft::qto
