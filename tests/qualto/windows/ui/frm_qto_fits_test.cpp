// The fits as the user drives them: Calculate SIMPLEX twice (the previous column),
// Clear, Ps --> Pu, the options dialog changing criterion and distribution, and the
// mapping dialog to the clipboard and to a file, each refusal with its message.
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "qualto/windows/core/frm_qto_design.h"
#include "qualto/data/core/startup.h"
#include "qualto/windows/ui/frm_mapping.h"
#include "qualto/windows/ui/frm_options.h"
#include "qualto/windows/ui/frm_qto.h"
#include "platform/core/atomic_file.h"
#include "tests/support/qualto/fit_fixture.h"
#include "tests/qualto/windows/ui/fit_env.h"
#include "qualto/diagrams/core/rhomb_geometry.h"
#include "tests/support/readable_widgets.h"
#include "tests/support/look_at.h"
#include "tests/support/test_doubles.h"
#include "platform/ui/twips.h"

using namespace ft;
using namespace ft::qto;

namespace {


// Looks up a child widget by object name and type; the result is null when no child matches, so
// callers that dereference it straight away rely on the dialog having that control.
template <class W> W* child(QWidget& w, const char* name) { return w.findChild<W*>(name); }

// Held on screen for FT_SCREENSHOT_HOLD_MS with FT_SCREENSHOT_DIR set (time to take
// it from the display too).
void screenshot(QWidget* window, const char* name) {
    // Raising puts the window above the others, so a capture taken from the display shows it
    // uncovered.
    window->raise();
    ft::test::lookAt(*window, name);
}

// The widest numbers a column has to hold below 1000 Ma, in every row.
void showWidestResults(FitEnv& env) {
    // Each row suffix ("", "O", "OO") names one fit column, so every result label is written in
    // all three rows; the literal is copied into a std::string so it can be appended to the label
    // name.
    for (const std::string row : {"", "O", "OO"}) {
        for (const char* value : {"lblSIMP1m", "lblSIMP2m", "lblSIMP3m", "lblSIMP1sd", "lblSIMP2sd", "lblSIMP3sd"})
            env.set((value + row).c_str(), "888.8");
        // "100." is the widest share a result label can hold, a whole hundred per cent with its
        // point.
        for (const char* share : {"lblSIMPperc", "lblSIMP2perc", "lblSIMP3perc"}) env.set((share + row).c_str(), "100.");
    }
}

// Three components typed in and fitted three times, so that every row shows.
void threeComponentFits(FitEnv& env) {
    // The Calculations menu's fourth item switches the window to three components, which makes the
    // third mean, deviation and share boxes usable before they are filled.
    env.main().menuItem("mnuCalcItem(4)")->trigger();
    env.state->fit.Simplex_Iter = 20;  // the panel is the point here, not the minimum
    for (auto [box, value] : {std::pair{"txtMean3", "150"}, {"txtSD3", "10"}, {"txtPercent", "30"},
                              {"txtPercent2", "40"}, {"txtPercent3", "30"}})
        env.set(box, value);
    // Three fits in a row fill the current column and shift the earlier results into the "O" and
    // "OO" rows, so every row of the panel is shown.
    for (int fit = 0; fit < 3; ++fit) env.click("cmdSimplex");
}

// The result panel as the user reads it: no caption cut, the result labels inside their
// frame, nothing of the panel covering anything else of it.
void checkResultPanel(FitEnv& env) {
    FrmQto& w = env.main();
    QWidget* frame = w.control("frameSIMPLEX");
    // The panel list collects every result label, shown or not, so the overlap check below sees
    // all of them together with the misfits and buttons.
    std::vector<QWidget*> panel;
    for (const char* base : {"lblSIMP1m", "lblSIMP1sd", "lblSIMPperc", "lblSIMP2m", "lblSIMP2sd", "lblSIMP2perc",
                             "lblSIMP3m", "lblSIMP3sd", "lblSIMP3perc"})
        for (const char* row : {"", "O", "OO"}) {
            QWidget* l = w.control(std::string(base) + row);
            panel.push_back(l);
            // Hidden labels, such as the third component's with two components, are left out of
            // the containment check.
            if (!l->isVisibleTo(&w)) continue;
            // The label's position is compared with the frame's own rectangle, so a label that
            // reaches past the frame's edge fails with its object name as the message.
            QVERIFY2(frame->rect().contains(QRect(l->pos(), l->size())), qPrintable(l->objectName()));
        }
    for (const char* misfit : {"lblSIMP_RMS", "lblSIMP_W1", "lblSIMP_W2", "lblSIMP_KS"})
        for (const char* row : {"", "O", "OO"}) panel.push_back(w.control(std::string(misfit) + row));
    std::vector<std::string> faults;
    // rfind(prefix, 0) == 0 is a starts-with test; only cut captions of the simplex panel, its row
    // titles and the command buttons count here, not cuts elsewhere in the window.
    for (const std::string& cut : ft::test::captionsCutOff(w))
        if (cut.rfind("lblSIMP", 0) == 0 || cut.rfind("lblQTOrizsa", 0) == 0 || cut.rfind("cmd", 0) == 0)
            faults.push_back(cut);
    for (const char* other : {"cmdClear", "cmdPs_Pu", "cmdSimplex", "lblQTOrizsa(10)", "lblQTOrizsa(3)"})
        panel.push_back(w.control(other));
    for (const std::string& pair : ft::test::overlapping(w, panel)) faults.push_back(pair);
    // The frame holds the labels and, with three components, the row titles; no button.
    for (const char* button : {"cmdClear", "cmdPs_Pu", "cmdSimplex"})
        for (const std::string& pair : ft::test::overlapping(w, {frame, w.control(button)})) faults.push_back(pair);
    std::string all;
    for (const std::string& f : faults) all += " " + f;
    // All faults are joined into one message, so a single failure lists every cut caption and
    // overlapping pair at once.
    QVERIFY2(faults.empty(), all.c_str());
}


// The four misfit labels of the main window, one per criterion; showWidestNumbers makes each bold,
// since the chosen criterion's label is drawn bold and is then at its widest.
const char* const kMisfitLabels[] = {"lblRMS", "lblqtoW1", "lblqtoW2", "lblK_S"};
// Base names of the simplex misfit labels; the row suffixes in kRows are appended to reach each
// column.
const char* const kSimplexMisfits[] = {"lblSIMP_RMS", "lblSIMP_W1", "lblSIMP_W2", "lblSIMP_KS"};
const char* const kResultLabels[] = {"lblSIMP1m", "lblSIMP1sd", "lblSIMPperc", "lblSIMP2m", "lblSIMP2sd",
                                     "lblSIMP2perc", "lblSIMP3m", "lblSIMP3sd", "lblSIMP3perc"};
const char* const kParameterBoxes[] = {"txtMean1", "txtSD1", "txtMean2", "txtSD2", "txtMean3", "txtSD3"};
const char* const kShareBoxes[] = {"txtPercent", "txtPercent2", "txtPercent3"};
// Suffixes of the three result rows, the current fit first, then the previous and the one before.
const char* const kRows[] = {"", "O", "OO"};

// Every misfit label (bold, as the chosen criterion's), every simplex result and every
// parameter box holding the given texts.
void showWidestNumbers(FitEnv& env, const char* misfit, const char* parameter, const char* share) {
    // The window is used through its port interface for setBold, the same call path the program
    // uses to mark the chosen criterion.
    QtoWindowPort& port = env.main();
    for (const char* name : kMisfitLabels) {
        env.set(name, misfit);
        // Bold text is wider than regular text, so each misfit is checked at the widest it can be
        // drawn.
        port.setBold(name, true);
    }
    for (const char* row : kRows) {
        for (const char* name : kSimplexMisfits) {
            const std::string n = std::string(name) + row;
            env.set(n.c_str(), misfit);
            port.setBold(n, true);
        }
        for (const char* name : kResultLabels) env.set((std::string(name) + row).c_str(), parameter);
    }
    // Straight into the boxes: an entry would rescale the other shares.
    const auto put = [&](const char* box, const char* text) {
        auto* e = env.main().findChild<QLineEdit*>(box);
        QVERIFY2(e, box);
        // The blocker stops the box's signals only until the lambda returns, so the text goes in
        // without the window reacting to an entry.
        const QSignalBlocker quiet(e);
        e->setText(text);
    };
    // Means and deviations get the parameter text and the share boxes the share text, which may
    // differ in width.
    for (const char* box : kParameterBoxes) put(box, parameter);
    for (const char* box : kShareBoxes) put(box, share);
}

// The cut misfits, results and parameter boxes, and the shown controls of the results
// corner and of the diagrams right of it that run into each other (a control over its
// own frame or picture box aside).
std::string numbersCutOrOverlapping(FitEnv& env) {
    FrmQto& w = env.main();
    std::string faults;
    for (const std::string& cut : ft::test::captionsCutOff(w))
        for (const char* prefix : {"lblRMS", "lblqtoW", "lblK_S", "lblSIMP"})
            if (cut.rfind(prefix, 0) == 0) faults += " " + cut;
    // Text boxes are checked separately from captions; only cut boxes whose names start with "txt"
    // are counted.
    for (const std::string& cut : ft::test::textBoxesCutOff(w))
        if (cut.rfind("txt", 0) == 0) faults += " " + cut;

    std::vector<QWidget*> corner;
    const auto add = [&](const std::string& name) {
        QWidget* c = w.control(name);
        // A name the window does not know is reported as missing rather than dereferenced, so a
        // renamed control turns up in the message instead of a crash.
        if (c) corner.push_back(c);
        else faults += " missing " + name;
    };
    for (const char* name : kMisfitLabels) add(name);
    for (const char* row : kRows)
        for (const char* name : kSimplexMisfits) add(std::string(name) + row);
    for (const char* name : {"lblQTOrizsa(2)", "lblQTOrizsa(11)", "lblQTOrizsa(13)", "lblQTOrizsa(4)",
                             "lblQTOrizsa(12)", "imaUP", "imaDWN", "imaUP_KS", "imaDWN_KS", "lblERwarning",
                             "cmdERwarning", "lblNEGwarning", "cmdNEGwarning", "framePu", "frameSIMPLEX",
                             "pictRhomb", "pictTRIO", "pictQto", "pictSPE", "lblNull", "lblMax", "lblNullAlul",
                             "lblMAXalul", "cmdSimplex", "cmdClear", "cmdPs_Pu", "Frame1", "cmdRND", "lblRNDm(0)",
                             "lblRNDsd(0)", "lblRNDsq(0)"})
        add(name);
    // Controls sit in different parents (frames, picture boxes), so each rectangle is mapped into
    // the window's coordinates before two of them are compared.
    const auto rectOf = [&](QWidget* c) { return QRect(c->mapTo(&w, QPoint(0, 0)), c->size()); };
    // Every unordered pair is tested once: j starts after i.
    for (std::size_t i = 0; i < corner.size(); ++i)
        for (std::size_t j = i + 1; j < corner.size(); ++j) {
            QWidget* a = corner[i];
            QWidget* b = corner[j];
            // A pair is skipped when either side is hidden, or when one contains the other, such
            // as a label inside its own frame or picture box.
            if (!a->isVisibleTo(&w) || !b->isVisibleTo(&w) || a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            // The triangle stands over the hidden rhomb's place.
            if (a->objectName() == "pictRhomb" && b->objectName() == "pictTRIO") continue;
            if (rectOf(a).intersects(rectOf(b)))
                faults += " " + a->objectName().toStdString() + " / " + b->objectName().toStdString();
        }
    return faults;
}

// The misfits, results and parameter boxes at their widest read whole, with nothing of the
// results corner running into anything else.
void checkWidestNumbers(FitEnv& env, const char* layout, const char* shot) {
    QtoWindowPort& port = env.main();
    // The arrows and warnings are normally shown only in some states; making them all visible
    // tests the corner at its fullest.
    for (const char* arrow : {"imaUP", "imaDWN", "imaUP_KS", "imaDWN_KS", "lblERwarning", "cmdERwarning",
                              "lblNEGwarning", "cmdNEGwarning"})
        port.setVisible(arrow, true);
    struct Widest {
        const char* misfit;
        const char* parameter;
        const char* share;
    };
    // The boxes get their texts back afterwards: the next layout reads them.
    std::vector<std::pair<const char*, std::string>> typed;
    // The texts are saved first because showWidestNumbers overwrites every parameter and share
    // box.
    for (const char* box : kParameterBoxes) typed.emplace_back(box, env.text(box));
    for (const char* box : kShareBoxes) typed.emplace_back(box, env.text(box));
    // The patterns' widest numbers, then what a value beyond them is written as.
    std::string faults;
    // The first pattern holds the widest plain numbers; the second is the exponent form that a
    // value too large for the plain form is written in, put into every misfit, result and box
    // alike.
    for (const Widest& wide : {Widest{"99999.999", "9999.9", "100.0"}, Widest{"3.92E+33", "3.92E+33", "3.92E+33"}}) {
        showWidestNumbers(env, wide.misfit, wide.parameter, wide.share);
        const std::string found = numbersCutOrOverlapping(env);
        // Each pattern's faults are tagged with its parameter text, so the message tells which set
        // of numbers failed.
        if (!found.empty()) faults += std::string(" [") + wide.parameter + ":" + found + "]";
        // The second character picks the picture's name: "9999.9" has '9' there and keeps the
        // plain name, while "3.92E+33" has '.' there and adds "_exponent".
        screenshot(&env.main(), (std::string(shot) + (wide.parameter[1] == '.' ? "_exponent" : "")).c_str());
    }
    // The saved texts go back with signals blocked, so restoring them triggers no entry and no
    // rescaling of the shares.
    for (const auto& [box, text] : typed) {
        auto* e = env.main().findChild<QLineEdit*>(box);
        const QSignalBlocker quiet(e);
        e->setText(QString::fromStdString(text));
    }
    // The layout name heads the message, so a failure tells whether two, three or one component
    // failed.
    QVERIFY2(faults.empty(), (std::string(layout) + faults).c_str());
}

}  // namespace

class FrmQtoFitsTest : public QObject {
    Q_OBJECT
private slots:
    void simplexTwiceShiftsTheColumnAndClearHidesIt() {
        // FitEnv loads the fixture sample; the expected numbers below are the fit results for that
        // sample and its start values.
        FitEnv env;
        env.click("cmdSimplex");
        QCOMPARE(env.text("lblSIMP2m"), std::string("78.3"));
        QCOMPARE(env.text("lblSIMP1m"), std::string("32.6"));
        QCOMPARE(env.text("lblSIMPperc"), std::string("40.8"));
        QVERIFY(env.shown("frameSIMPLEX"));
        QVERIFY(env.shown("lblSIMP2m"));
        QVERIFY(!env.shown("lblSIMP2mO"));
        QVERIFY(env.shown("cmdClear"));
        QVERIFY(env.shown("cmdPs_Pu"));
        QVERIFY(!env.shown("lblERwarning"));
        // A depth of zero means every wait cursor the fit started was ended again.
        QCOMPARE(env.test.waitCursor.depth, 0);

        env.set("txtMean2", "60");  // another start, same minimum region
        env.click("cmdSimplex");
        // The second fit moves the first result into the "O" row and shows its row title.
        QVERIFY(env.shown("lblSIMP2mO"));
        QVERIFY(env.shown("lblQTOrizsa(10)"));
        QCOMPARE(env.text("lblSIMP2mO"), std::string("78.3"));
        env.click("cmdSimplex");
        QVERIFY(env.shown("lblSIMP2mOO"));
        QVERIFY(env.shown("lblQTOrizsa(3)"));

        env.click("cmdClear");
        QVERIFY(!env.shown("frameSIMPLEX"));
        QVERIFY(!env.shown("lblSIMP2m"));
        QVERIFY(!env.shown("lblSIMP2mOO"));
        // Clear empties the label text as well as hiding it.
        QCOMPARE(env.text("lblSIMP2m"), std::string());
    }

    void resultPanelReadsWholeWithTwoAndThreeComponents() {
        FitEnv env;
        // Three fits are needed to reach the "OO" row checked next.
        for (int fit = 0; fit < 3; ++fit) env.click("cmdSimplex");
        QVERIFY(env.shown("lblSIMP2mOO"));
        checkResultPanel(env);
        screenshot(&env.main(), "qto_panel_two");
        showWidestResults(env);
        checkResultPanel(env);
        // Clearing empties labels; the next fits must not find them shrunk.
        env.click("cmdClear");
        // Activating the form again after Clear is the path on which labels could be resized from
        // their emptied texts.
        env.main().Form_Activate();
        // Two fits after the clear refill the current and the "O" rows.
        for (int fit = 0; fit < 2; ++fit) env.click("cmdSimplex");
        checkResultPanel(env);

        threeComponentFits(env);
        QVERIFY(env.shown("lblSIMP3percOO"));
        QVERIFY(env.shown("lblQTOrizsa(3)"));
        checkResultPanel(env);
        screenshot(&env.main(), "qto_panel_three");
        showWidestResults(env);
        checkResultPanel(env);
    }

    // The widest values of the sample column, the random search, the low-number warning
    // and the mapping caption read whole in the real fonts; a locality as long as the file
    // allows ends in "…" at its label's edge, before the next.
    void widestValuesReadWhole() {
        FitEnv env;
        FrmQto& w = env.main();
        // "300" and the pair "29999700, 29999700" are written as the widest values of the sample
        // column.
        env.set("lblData(0)", "300");
        env.set("lblData(24)", "29999700, 29999700");
        for (int i = 0; i < 3; ++i) {
            env.set(("lblRNDm(" + std::to_string(i) + ")").c_str(), "9999.9");
            env.set(("lblRNDsd(" + std::to_string(i) + ")").c_str(), "9999.9");
            // The random search rows get four-digit means and deviations and a five-digit sum with
            // three decimals in each of their three rows.
            env.set(("lblRNDsq(" + std::to_string(i) + ")").c_str(), "99999.999");
        }
        env.set("lblMaprizsa(0)", "Calculation of a parameter grid of 500 nodes.");
        w.setVisible("pictPROGRESS", true);
        w.setVisible("lblLOWnumber", true);
        // Eighty copies of 'W', a wide letter, stand for the longest locality; the check at the
        // end wants it cut at its label's right edge before lblWhat(2) begins.
        env.set("lblWhat(1)", std::string(80, 'W').c_str());
        // Only captions starting with these names count as faults; names without an index such as
        // "lblRNDm" match all three of their rows.
        const std::vector<std::string> checked = {"lblData(0)", "lblData(24)", "lblRNDm", "lblRNDsd", "lblRNDsq",
                                                  "lblMaprizsa(0)", "lblLOWnumber"};
        for (const char* warning : {"Percentage of Component I corresponds to less than 3 crystals!",
                                    "Percentage of Component II corresponds to less than 3 crystals!"}) {
            // Both low-number warnings are tried in turn, since they differ only in the
            // component's numeral.
            env.set("lblLOWnumber", warning);
            std::string cut;
            for (const std::string& c : ft::test::captionsCutOff(w))
                for (const std::string& name : checked)
                    if (c.rfind(name, 0) == 0) cut += " " + c;
            QVERIFY2(cut.empty(), cut.c_str());
        }
        // Inside its diagram, over nothing else of the window.
        QWidget* few = w.control("lblLOWnumber");
        // geometry() is in the parent's coordinates, so this checks that the warning lies wholly
        // inside the diagram holding it.
        QVERIFY(few->parentWidget()->rect().contains(few->geometry()));
        std::vector<QWidget*> row;
        for (int i = 0; i < 3; ++i)
            for (const char* a : {"lblRNDm", "lblRNDsd", "lblRNDsq"})
                row.push_back(w.control(std::string(a) + "(" + std::to_string(i) + ")"));
        row.push_back(w.control("cmdRND"));
        row.push_back(w.control("Frame1"));
        std::string overlaps;
        for (const std::string& pair : ft::test::overlapping(w, row)) overlaps += " " + pair;
        QVERIFY2(overlaps.empty(), overlaps.c_str());
        QVERIFY(w.control("lblWhat(1)")->geometry().right() < w.control("lblWhat(2)")->geometry().left());
        screenshot(&w, "qto_widest_values");

        // Every misfit, result and parameter box at its widest, in the three layouts: three
        // fits show every row.
        for (int fit = 0; fit < 3; ++fit) env.click("cmdSimplex");
        checkWidestNumbers(env, "two components", "qto_widest_numbers_two");
        // QVERIFY inside a helper only returns from that helper, so the test stops here itself
        // once a failure has been recorded.
        if (QTest::currentTestFailed()) return;
        threeComponentFits(env);
        QVERIFY(env.shown("lblSIMP3percOO"));
        checkWidestNumbers(env, "three components", "qto_widest_numbers_three");
        if (QTest::currentTestFailed()) return;
        // The Calculations menu's first item gives the one-component layout, the third layout
        // checked.
        env.main().menuItem("mnuCalcItem(1)")->trigger();
        checkWidestNumbers(env, "one component", "qto_widest_numbers_one");
        // The widened window still fits a 1280 x 800 screen with its frame and title bar.
        QVERIFY(twipsToScreenPixels(kQtoClientWidth) + 16 <= 1280);
        QVERIFY(twipsToScreenPixels(kQtoEnlargedHeight) + w.menuBar()->sizeHint().height() + 40 <= 800);
    }

    void psToPuTakesTheShownValues() {
        FitEnv env;
        // One fit, then Ps --> Pu copies the shown results into the parameter boxes.
        env.click("cmdSimplex");
        env.click("cmdPs_Pu");
        QCOMPARE(env.text("txtMean2"), std::string("78.3"));
        QCOMPARE(env.text("txtSD2"), std::string("8.3"));
        QCOMPARE(env.text("txtMean1"), std::string("32.6"));
        QCOMPARE(env.text("txtSD1"), std::string("3.7"));
        QCOMPARE(env.text("txtPercent"), std::string("40.8"));
        // The rhomb's points stand at the values taken over.
        const Rhomb_Geometry& g = env.state->rhomb;
        // The rhomb's mean points must stand where valueX1 and valueX2 place these values, with
        // axis maxima of 100 and 200.
        QCOMPARE(g.Rh_M1_X, valueX1(g, 32.6, 100));
        QCOMPARE(g.Rh_M2_X, valueX2(g, 78.3, 200));
        QCOMPARE(g.Rh_M1_Y, sideY1(g, g.Rh_M1_X));
        // The window's step-back store keeps those points.
        static_cast<QtoWindowPort&>(env.main()).Fix_Previous_Values();
        QCOMPARE(g.Prev_M1_X, g.Rh_M1_X);
        QCOMPARE(g.Prev_SD2_X1, g.Rh_SD2_X1);
        QCOMPARE(g.Prev_Perc_Y, g.Rh_Perc_Y);
        QCOMPARE(g.Prev_Mean2, 78.3);
        QVERIFY(static_cast<QtoWindowPort&>(env.main()).isEnabled("cmdPrevi"));
        // Without an axis maximum nothing is written.
        env.set("lblCOM1mx", "");
        env.set("txtMean2", "1");
        env.click("cmdPs_Pu");
        QCOMPARE(env.text("txtMean2"), std::string("1"));
    }

    void limitWarningAndItsAdvice() {
        FitEnv env;
        // Two iterations are too few to converge, so the limit warning must appear.
        env.state->fit.Simplex_Iter = 2;
        env.click("cmdSimplex");
        QVERIFY(env.shown("lblERwarning"));
        QCOMPARE(env.text("lblERwarning"), std::string("No convergence after 2 iterations!"));
        env.click("cmdERwarning");
        // The advice text is checked by its start only, which names the iteration count.
        QVERIFY(env.test.messageBox.lastText().rfind("The 2 iterations are probably too few", 0) == 0);
    }

    // Every caption of the two dialogs reads whole, the spectrum options also when enabled.
    void dialogCaptionsReadWhole() {
        FitEnv env;
        // Turning the spectrum on enables the spectrum options in the options dialog, so their
        // captions are checked enabled too.
        env.state->diagram.Show_Spectrum = 1;
        for (const char* name : {"frmOptions", "frmMapping"}) {
            // Setting a window visible through the main port loads it by name; windows.loaded then
            // returns the loaded widget.
            env.ctx.mainPort().setVisible(name, true);
            QWidget* dlg = env.windows.loaded(name);
            QVERIFY2(dlg, name);
            screenshot(dlg, name);
            std::string cut;
            for (const std::string& c : ft::test::captionsCutOff(*dlg)) cut += " " + c;
            QVERIFY2(cut.empty(), (std::string(name) + ":" + cut).c_str());
        }
    }

    // The options dialog with the axis ends of a values file and 99999 iterations, the
    // mapping dialog with means of five whole digits and a decimal: every box shows its
    // value whole.
    void dialogsShowTheWidestValuesWhole() {
        FitEnv env;
        // "100000 Ma" is the widest axis end; the options dialog reads it into its boxes without
        // the unit, as the comparison below shows.
        for (const char* axis : {"lblCOM1mx", "lblCOM2mx"}) env.set(axis, "100000 Ma");
        env.ctx.mainPort().setVisible("frmOptions", true);
        QWidget* options = env.windows.loaded("frmOptions");
        QVERIFY(options);
        options->show();  // its activation fills the boxes, before the texts typed here
        QVERIFY(QTest::qWaitForWindowActive(options));
        QCOMPARE(child<QLineEdit>(*options, "txtRoCo1mx")->text(), QString("100000"));
        // The iteration count is typed after the activation, since the activation would fill the
        // box again.
        child<QLineEdit>(*options, "txtITER")->setText("99999");
        screenshot(options, "frmOptions-widest");
        // Cancel closes the dialog without applying the typed values.
        child<QPushButton>(*options, "cmdCancel")->click();

        env.ctx.mainPort().setVisible("frmMapping", true);
        QWidget* mapping = env.windows.loaded("frmMapping");
        QVERIFY(mapping);
        mapping->show();
        QVERIFY(QTest::qWaitForWindowActive(mapping));
        for (const char* box : {"txtBEG_1", "txtEND_1", "txtBEG_2", "txtEND_2"})
            child<QLineEdit>(*mapping, box)->setText("99999.9");
        // 499 steps is the widest step count that can be typed.
        for (const char* box : {"txtSTEPS_1", "txtSTEPS_2"}) child<QLineEdit>(*mapping, box)->setText("499");
        screenshot(mapping, "frmMapping-widest");
    }

    void optionsChangeCriterionAndDistribution() {
        FitEnv env;
        env.ctx.mainPort().setVisible("frmOptions", true);
        auto* dlg = qobject_cast<FrmOptions*>(env.windows.loaded("frmOptions"));
        QVERIFY(dlg);
        child<QRadioButton>(*dlg, "opt_Distr(1)")->click();
        // The distribution is written to the state at the radio click, before OK, while the
        // criterion waits for OK.
        QCOMPARE(env.state->fit.Distr_Type, short(1));  // stored at the click
        child<QRadioButton>(*dlg, "optFit(2)")->click();
        child<QLineEdit>(*dlg, "txtStep")->setText("5.1");
        child<QPushButton>(*dlg, "cmdOK")->click();
        // A step above 5 is refused with its message, its box emptied and the criterion left at
        // its former value.
        QCOMPARE(env.test.messageBox.lastText(), std::string("The entered valaue is greater than 5!"));
        QCOMPARE(child<QLineEdit>(*dlg, "txtStep")->text(), QString());
        QCOMPARE(env.state->fit.Fit_Method, short(0));
        child<QLineEdit>(*dlg, "txtStep")->setText("1");
        child<QPushButton>(*dlg, "cmdOK")->click();
        // With a valid step, OK applies the criterion, its name and the step, and bolds the W2
        // misfit label.
        QCOMPARE(env.state->fit.Fit_Method, short(2));
        QCOMPARE(env.state->fit.Fit_Name, std::string("W2"));
        QCOMPARE(env.state->fit.Simplex_Step, 1.0);
        QVERIFY(env.main().isBold("lblqtoW2"));
        // A null result from loaded() shows that OK unloaded the dialog.
        QVERIFY(!env.windows.loaded("frmOptions"));
    }

    void mappingRefusalsThenClipboardThenFile() {
        FitEnv env;
        env.ctx.mainPort().setVisible("frmMapping", true);
        auto* dlg = qobject_cast<FrmMapping*>(env.windows.loaded("frmMapping"));
        QVERIFY(dlg);
        const char* fields[] = {"txtBEG_1", "txtEND_1", "txtSTEPS_1", "txtBEG_2", "txtEND_2", "txtSTEPS_2"};
        // Six values in the order of fields: start, end and steps for component one, then for
        // component two.
        auto fill = [&](std::array<const char*, 6> v) {
            for (int i = 0; i < 6; ++i) child<QLineEdit>(*dlg, fields[i])->setText(v[static_cast<std::size_t>(i)]);
        };
        struct Refusal {
            std::array<const char*, 6> values;
            const char* message;
        };
        // The last refusal uses 22 steps on both axes: each axis gets 23 nodes, so 23 × 23 gives
        // the 529 points the message names, above the limit of 500.
        for (const Refusal& r :
             {Refusal{{"-1", "40", "2", "60", "90", "2"}, "The entered minimum value is not a positive number."},
              Refusal{{"20", "20", "2", "60", "90", "2"}, "The maximum value must be greater than the minimum value."},
              Refusal{{"20", "40", "1.5", "60", "90", "2"}, "The entered value is not a positive number."},
              Refusal{{"20", "40", "22", "60", "90", "22"},
                      "Qualto is asked to perfom SIMPLEX calculation for 529 points. The maximum number of data "
                      "points is 500. Reduce the number of steps, please."}}) {
            fill(r.values);
            child<QPushButton>(*dlg, "cmdCopy")->click();
            QCOMPARE(env.test.messageBox.lastText(), std::string(r.message));
            // After each refusal the dialog stays loaded, so the user can correct the values.
            QVERIFY(env.windows.loaded("frmMapping"));
        }
        fill({"20", "40", "2", "60", "90", "2"});
        child<QPushButton>(*dlg, "cmdCopy")->click();
        // A grid that passes runs the mapping and unloads the dialog.
        QVERIFY(!env.windows.loaded("frmMapping"));
        const std::string clip = env.test.clipboard.text();
        // Two steps per axis give 3 × 3 = 9 nodes; with the header that makes 10 lines, each ended
        // by a carriage return.
        QCOMPARE(std::count(clip.begin(), clip.end(), '\r'), 10L);
        QVERIFY(clip.rfind("Mean1\tMean2\tTested\t", 0) == 0);
        QVERIFY(!env.shown("pictPROGRESS"));

        // Save over an existing file: No keeps it.
        const std::string target = env.dir.filePath("fixture.csv").toStdString();
        // A file written before the save stands for an existing one, so the overwrite question is
        // asked.
        QVERIFY(writeFileAtomically(target, "old").ok);
        env.ctx.mainPort().setVisible("frmMapping", true);
        dlg = qobject_cast<FrmMapping*>(env.windows.loaded("frmMapping"));
        // The reopened dialog shows the values of the last run.
        QCOMPARE(child<QLineEdit>(*dlg, "txtEND_2")->text(), QString("90"));
        env.test.fileDialog.choose(target);
        env.test.messageBox.answer(MsgAnswer::No);
        child<QPushButton>(*dlg, "cmdSave")->click();
        std::string content;
        QVERIFY(readWholeFile(target, content));
        QCOMPARE(content, std::string("old"));
        QCOMPARE(env.test.messageBox.lastText(), std::string("Overwrite existing file?"));
        // The save dialog is offered the chosen file's name.
        QCOMPARE(env.test.fileDialog.calls.back().request.fileName, std::string("fixture.csv"));
        // Answering No keeps the old file and leaves the save flag unset.
        QVERIFY(!env.state->map.Map_Save);

        // Yes replaces it with the table.
        env.ctx.mainPort().setVisible("frmMapping", true);
        dlg = qobject_cast<FrmMapping*>(env.windows.loaded("frmMapping"));
        env.test.fileDialog.choose(target);
        env.test.messageBox.answer(MsgAnswer::Yes);
        child<QPushButton>(*dlg, "cmdSave")->click();
        QVERIFY(readWholeFile(target, content));
        // The saved table is comma-separated with quoted headers; it has as many lines as the
        // clipboard table, here counted by newlines.
        QVERIFY(content.rfind("\"Mean1\",\"Mean2\"", 0) == 0);
        QCOMPARE(std::count(content.begin(), content.end(), '\n'), 10L);
    }

    void mappingTableAlwaysReachesTheClipboard() {
        // A clipboard manager puts the old text back when the clipboard is emptied:
        // the table must replace the previous text in one step, run after run.
        FitEnv env;
        // With this flag the clipboard double puts the old text back after the clipboard is
        // emptied, as such a manager does.
        env.test.clipboard.managerRestoresAfterClear = true;
        std::string first;
        for (int run = 0; run < 8; ++run) {
            // A different previous text each run makes a stale clipboard visible at once.
            const std::string previous = "previous text " + std::to_string(run);
            env.test.clipboard.content = previous;
            env.ctx.mainPort().setVisible("frmMapping", true);
            auto* dlg = qobject_cast<FrmMapping*>(env.windows.loaded("frmMapping"));
            QVERIFY(dlg);
            const char* fields[] = {"txtBEG_1", "txtEND_1", "txtSTEPS_1", "txtBEG_2", "txtEND_2", "txtSTEPS_2"};
            const char* values[] = {"20", "40", "2", "60", "90", "2"};
            for (int i = 0; i < 6; ++i) child<QLineEdit>(*dlg, fields[i])->setText(values[i]);
            child<QPushButton>(*dlg, "cmdCopy")->click();
            const std::string clip = env.test.clipboard.text();
            QVERIFY2(clip != previous, qPrintable(QString("run %1 kept the previous text").arg(run)));
            QVERIFY(clip.rfind("Mean1\tMean2\tTested\t", 0) == 0);
            QCOMPARE(std::count(clip.begin(), clip.end(), '\r'), 10L);
            // The first run's table is kept to compare every later run with.
            if (run == 0) first = clip;
            QCOMPARE(clip, first);  // every run gives the same whole table
        }
    }

    void aLargeGridRepaintsTheWindowsBeforeTheNodesStart() {
        // 121 nodes: the warning box closes, then the run holds the event loop. The
        // windows must be painted again before it starts (the hourglass marks the run).
        FitEnv env;
        // The filter counts paint events of the main window only while the wait cursor has not
        // been started, that is before the node run.
        struct PaintsBeforeRun : QObject {
            const CountingWaitCursor& cursor;
            int paints = 0;
            explicit PaintsBeforeRun(const CountingWaitCursor& c) : cursor(c) {}
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint && cursor.begins == 0) ++paints;
                // Returning false lets every event through; the filter only watches.
                return false;
            }
        } watch(env.test.waitCursor);
        env.main().show();
        env.ctx.mainPort().setVisible("frmMapping", true);
        auto* dlg = qobject_cast<FrmMapping*>(env.windows.loaded("frmMapping"));
        QVERIFY(dlg);
        // The main window has to be on screen already, so that repainting it can be seen.
        QVERIFY(QTest::qWaitForWindowExposed(&env.main()));
        // Pending events are handled now, so the paints counted below come from the click.
        QCoreApplication::processEvents();
        const char* fields[] = {"txtBEG_1", "txtEND_1", "txtSTEPS_1", "txtBEG_2", "txtEND_2", "txtSTEPS_2"};
        // Ten steps per axis give 11 × 11 = 121 nodes, above the 100 that bring the warning box.
        const char* values[] = {"20", "40", "10", "60", "90", "10"};
        for (int i = 0; i < 6; ++i) child<QLineEdit>(*dlg, fields[i])->setText(values[i]);
        env.main().installEventFilter(&watch);
        // Earlier uses of the wait cursor are forgotten, so the filter counts paints from the
        // click on.
        env.test.waitCursor.begins = 0;
        child<QPushButton>(*dlg, "cmdCopy")->click();
        QCOMPARE(env.test.messageBox.lastText(),
                 std::string("Qualto is asked to perfom SIMPLEX calculation for more than 100 points. It may take some time."));
        QVERIFY(env.test.waitCursor.begins >= 1);
        QVERIFY(watch.paints >= 1);
        const std::string clip = env.test.clipboard.text();
        // 121 node lines and the header make 122 lines.
        QCOMPARE(std::count(clip.begin(), clip.end(), '\r'), 122L);
    }

    void overflowingLaplaceMisfitsShowInExponentForm() {
        FitEnv env;
        Grain_Age_Set& a = env.state->ages;
        // The sample is replaced by forty ages, indexed from 1, from 11.25 to 60 Ma in steps of
        // 1.25, each with an error of 1.
        a = Grain_Age_Set{};
        a.N_Crystals = a.N_Accepted = 40;
        for (int i = 1; i <= 40; ++i) {
            a.Age_Sorted[i] = 10 + 1.25 * i;
            a.Err_Sorted[i] = 1;
        }
        // Distribution type 1 is the Laplace distribution this test names.
        env.state->fit.Distr_Type = 1;
        env.set("lblMax", "100");
        // Component one starts at mean 5 with deviation 1, below every age in the sample, with
        // component two at 40.
        for (auto [box, value] : {std::pair{"txtPercent", "20"}, {"txtMean1", "5"}, {"txtSD1", "1"}, {"txtMean2", "40"},
                                  {"txtSD2", "2"}})
            env.set(box, value);
        env.click("cmdSimplex");
        // The pattern accepts one digit, a point, two decimals and a two-digit positive exponent,
        // for example "3.92E+33".
        const QRegularExpression exponent(R"(^\d\.\d\dE\+\d\d$)");
        QVERIFY2(exponent.match(QString::fromStdString(env.text("lblSIMP_RMS"))).hasMatch(), env.text("lblSIMP_RMS").c_str());
        QVERIFY(env.shown("lblNEGwarning"));
        screenshot(&env.main(), "qualto-laplace-overflow");
    }

    void mappingRefusedWithoutTwoComponents() {
        FitEnv env;
        // Three components are set straight in the state, so the mapping dialog meets a mixture it
        // refuses.
        env.state->mixture.Comp_Number = 3;
        env.ctx.mainPort().setVisible("frmMapping", true);
        auto* dlg = qobject_cast<FrmMapping*>(env.windows.loaded("frmMapping"));
        QVERIFY(dlg);
        child<QPushButton>(*dlg, "cmdCopy")->click();
        QCOMPARE(env.test.messageBox.lastText(),
                 std::string("The mapping needs two components. Choose \"Two Components\" in the Calculations menu "
                             "first."));
    }
};

// QTEST_MAIN provides main(), which creates the application and runs every private slot of the
// test class.
QTEST_MAIN(FrmQtoFitsTest)
#include "frm_qto_fits_test.moc"
