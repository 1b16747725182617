// Qualto's main window reads whole in every state a user brings it to: each kind of data
// (sample, grain-age, composite, BINOMFIT, comma-separated values, the longest header
// texts and the widest values) with one, two and three components, before and after a
// simplex fit. The header line keeps its texts apart, the zero-track warning reads whole,
// the axis ends of the rhomb and the triangle keep clear of their frame.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QtTest>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "qualto/data/core/end_of_load.h"
#include "platform/ui/picture_box.h"
#include "tests/support/look_at.h"
#include "tests/support/qualto/qualto_env.h"

using namespace ft;
using namespace ft::qto;
using namespace ft::qto::testing;

namespace {

struct Load {
    const char* name;
    bool generalMode;
    const char* item;  // the menu item that reads it
    const char* file;
};

const Load kLoads[] = {
    {"sample", false, "mnuFileItem(1)", "sample_current.zir"},
    {"sample with long texts", false, "mnuFileItem(1)", "sample_long_texts.zir"},
    {"grain-age file", false, "mnuImportItem(1)", "grain_age_sample.gra"},
    {"composite file", false, "mnuImportItem(1)", "grain_age_composite.gra"},
    {"BINOMFIT file", false, "mnuImportItem(2)", "binomfit_comments.ftz"},
    {"values", true, "mnuFileItem(1)", "csv_titles.csv"},
    {"values with long titles", true, "mnuFileItem(1)", "csv_long_titles.csv"},
    {"widest values", true, "mnuFileItem(1)", "csv_widest.csv"},
};

// The Calculations items of one, two and three components.
const std::pair<int, const char*> kComponents[] = {{1, "mnuCalcItem(1)"}, {2, "mnuCalcItem(2)"}, {3, "mnuCalcItem(4)"}};

// The letters of a shown label, in the window's coordinates.
QRect lettersOf(QWidget& window, QLabel* label) {
    QRect all;
    for (const QRect& r : ft::test::text_faults_detail::textRects(label))
        all |= r.translated(label->mapTo(&window, QPoint(0, 0)));
    return all;
}

// The header line left to right; each text ends a space's width before the next begins.
std::string headerTextsTooClose(FrmQto& w) {
    std::string faults;
    const char* const line[] = {"lblWhat(0)", "lblWhat(1)", "lblWhat(2)", "lblWhat(4)", "lblWhat(3)", "lblWhat(5)"};
    for (std::size_t i = 0; i + 1 < std::size(line); ++i) {
        QLabel* a = w.label(line[i]);
        QLabel* b = w.label(line[i + 1]);
        if (a->text().isEmpty() || b->text().isEmpty()) continue;
        const int space = QFontMetrics(a->font()).horizontalAdvance(' ');
        if (lettersOf(w, b).left() - lettersOf(w, a).right() - 1 < space)
            faults += std::string(" ") + line[i] + " / " + line[i + 1];
    }
    return faults;
}

// What of the yellow stripes and bars and the white rhomb shows in the area: " on yellow",
// " on white" or nothing.
std::string stripeOrRhombUnder(QWidget& window, const QRect& area) {
    const QImage image = window.grab(area).toImage();
    bool yellow = false, white = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            yellow = yellow || (c.red() > 200 && c.green() > 200 && c.blue() < 100);
            white = white || (c.red() > 245 && c.green() > 245 && c.blue() > 245);
        }
    return std::string(yellow ? " on yellow" : "") + (white ? " on white" : "");
}

// An axis label's letters outside its diagram's frame less a space's width (and two
// pixels above and below), or over a stripe, bar or the rhomb; empty when clear.
std::string axisLabelFaults(FrmQto& w, const char* diagram, const char* name) {
    auto* box = static_cast<QFrame*>(w.control(diagram));
    const QRect inside = box->contentsRect().translated(box->mapTo(&w, QPoint(0, 0)));
    QLabel* label = w.label(name);
    const int space = QFontMetrics(label->font()).horizontalAdvance(' ');
    const QRect letters = lettersOf(w, label);
    std::string faults;
    if (!inside.adjusted(space, 2, -space, -2).contains(letters)) faults += " at the frame";
    faults += stripeOrRhombUnder(w, letters.adjusted(-1, -1, 1, 1));
    return faults.empty() ? faults : name + faults;
}

}  // namespace

class FrmQtoTextsTest : public QObject {
    Q_OBJECT
private slots:
    void everyLoadReadsWholeWithEachComponentCount_data() {
        QTest::addColumn<int>("load");
        for (int i = 0; i < static_cast<int>(std::size(kLoads)); ++i) QTest::newRow(kLoads[i].name) << i;
    }
    void everyLoadReadsWholeWithEachComponentCount() {
        QFETCH(int, load);
        const Load& l = kLoads[load];
        QualtoEnv env(l.generalMode);
        env.test.fileDialog.choose(fixture(l.file));
        env.trigger(l.item);
        QVERIFY(env.state->flags.Data_State != 0);
        FrmQto& w = env.main();
        // The header shows every text of the file whole, a space apart.
        for (int i = 0; i <= 5; ++i) {
            const std::string name = "lblWhat(" + std::to_string(i) + ")";
            QCOMPARE(w.label(name)->text(), QString::fromStdString(w.caption(name)));
        }
        const std::string close = headerTextsTooClose(w);
        QVERIFY2(close.empty(), close.c_str());
        const std::string shot = std::string("qto_texts_") + l.file;
        for (auto [count, item] : kComponents) {
            env.trigger(item);
            QCOMPARE(int(env.state->mixture.Comp_Number), count);
            const std::string state = shot + "_" + std::to_string(count);
            if (!ft::test::lookAt(w, (state + ".png").c_str())) return;
            if (count == 1) continue;
            env.state->fit.Simplex_Iter = 30;  // the panel is the point, not the minimum
            for (int fit = 0; fit < 3; ++fit) qobject_cast<QAbstractButton*>(w.control("cmdSimplex"))->click();
            if (!ft::test::lookAt(w, (state + "_fitted.png").c_str())) return;
        }
    }

    // Before anything is loaded, and after File > Close of data laid out for each
    // component count, in either mode.
    void anEmptyWindowReadsWhole_data() {
        QTest::addColumn<bool>("generalMode");
        QTest::newRow("fission-track mode") << false;
        QTest::newRow("general mode") << true;
    }
    void anEmptyWindowReadsWhole() {
        QFETCH(bool, generalMode);
        QualtoEnv env(generalMode);
        FrmQto& w = env.main();
        const std::string mode = generalMode ? "general" : "ft";
        if (!ft::test::lookAt(w, ("qto_empty_" + mode + "_start.png").c_str())) return;
        for (auto [count, item] : kComponents) {
            env.test.fileDialog.choose(fixture(generalMode ? "csv_titles.csv" : "sample_current.zir"));
            env.trigger("mnuFileItem(1)");
            env.trigger(item);
            env.trigger("mnuFileItem(2)");
            QCOMPARE(env.state->flags.Data_State, 0);
            if (!ft::test::lookAt(w, ("qto_empty_" + mode + "_closed_" + std::to_string(count) + ".png").c_str()))
                return;
        }
    }

    // A pick in the cumulative diagram of a values file: the crystal check shows the
    // value's comment of a few words whole.
    void theCrystalCheckOfAValueReadsWhole() {
        QualtoEnv env(true);
        env.test.fileDialog.choose(fixture("csv_long_titles.csv"));
        env.trigger("mnuFileItem(1)");
        FrmQto& w = env.main();
        PictureBox* cumulative = w.pictureBox("pictQto");
        const double max = std::stod(w.caption("lblMax"));
        const double width = static_cast<QtoWindowPort&>(w).controlBounds("pictQto").width;
        QTest::mouseClick(cumulative, Qt::LeftButton, Qt::NoModifier,
                          cumulative->toWidget(env.state->ages.Gr_Age[3] / max * width, 100));
        QWidget* check = env.windows.loaded("frmXYCheckGENERAL");
        QVERIFY(check && check->isVisible());
        ft::test::lookAt(*check, "qto_crystal_check_general");
    }

    // A text longer than its room in the header line, such as a BINOMFIT title of 100
    // characters, ends in "…" before the next text, shows whole in its tool tip and is
    // read back whole; a short one shows as it is.
    void aHeaderTextBeyondItsRoomEndsInAnEllipsis() {
        QualtoEnv env(false);
        FrmQto& w = env.main();
        const std::string title = "Fission-track ages of detrital apatite from the Pannonian basin fill, " +
                                  std::string("borehole Dombegyhaz-1, 410.5 m");
        QCOMPARE(title.size(), std::size_t(100));
        w.setCaption("lblWhat(1)", title);
        QLabel* locality = w.label("lblWhat(1)");
        QVERIFY(locality->text().endsWith(QChar(0x2026)));
        QVERIFY(QString::fromStdString(title).startsWith(locality->text().chopped(1)));
        QCOMPARE(locality->toolTip(), QString::fromStdString(title));
        QCOMPARE(w.caption("lblWhat(1)"), title);
        const std::string close = headerTextsTooClose(w);
        QVERIFY2(close.empty(), close.c_str());
        ft::test::lookAt(w, "qto_header_ellipsis.png");
        w.setCaption("lblWhat(1)", "Loc A");
        QCOMPARE(locality->text(), QString("Loc A"));
        QCOMPARE(locality->toolTip(), QString());
    }

    // The zero-track warning, also for every grain of a full sample, reads whole beside
    // the rhomb, the one-component layout and the triangle's wider parameter frame.
    void zeroTrackWarningReadsWholeWithEachComponentCount() {
        QualtoEnv env(false);
        env.test.fileDialog.choose(fixture("sample_current.zir"));
        env.trigger("mnuFileItem(1)");
        FrmQto& w = env.main();
        QVERIFY(w.label("lblZERO")->isVisible());
        for (const std::string& warning : {w.caption("lblZERO"), zeroTrackWarning(kMaxGrains)}) {
            w.setCaption("lblZERO", warning);
            for (auto [count, item] : kComponents) {
                env.trigger(item);
                if (!ft::test::lookAt(w, ("qto_zero_tracks_" + std::to_string(count) + ".png").c_str())) return;
            }
        }
    }

    // The upper axis ends of the rhomb and the triangle end inside their diagram, a
    // space's width clear of its frame, for the usual axis ends and the widest one a
    // value file gives; their letters stand on the grey field, off the yellow stripes and
    // bars and the white rhomb.
    void axisEndsKeepClearOfTheirDiagramsFrame_data() {
        QTest::addColumn<QString>("axisEnd");
        for (const char* c : {"50", "300", "5000", "100000"}) QTest::newRow(c) << QString(c);
    }
    void axisEndsKeepClearOfTheirDiagramsFrame() {
        QFETCH(QString, axisEnd);
        QualtoEnv env(false);
        env.test.fileDialog.choose(fixture("sample_current.zir"));
        env.trigger("mnuFileItem(1)");
        FrmQto& w = env.main();
        const std::string end = axisEnd.toStdString();
        for (const char* name : {"lblCOM1mx", "lblCOM2mx"}) {
            w.setCaption(name, end + " Ma");
            const std::string faults = axisLabelFaults(w, "pictRhomb", name);
            QVERIFY2(faults.empty(), faults.c_str());
        }
        ft::test::lookAt(w, ("qto_rhomb_" + end + ".png").c_str());
        env.trigger("mnuCalcItem(4)");
        for (const char* name : {"lblTRI1mx", "lblTRI2mx", "lblTRI3mx"}) {
            w.setCaption(name, end);
            const std::string faults = axisLabelFaults(w, "pictTRIO", name);
            QVERIFY2(faults.empty(), faults.c_str());
        }
        ft::test::lookAt(w, ("qto_triangle_" + end + ".png").c_str());
    }
};

QTEST_MAIN(FrmQtoTextsTest)
#include "frm_qto_texts_test.moc"
