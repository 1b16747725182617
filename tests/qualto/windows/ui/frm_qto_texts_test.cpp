// Qualto's main window reads whole: the zero-track warning with each component count,
// the axis ends of the rhomb and the triangle clear of their frame.
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QtTest>
#include <string>
#include <utility>

#include "qualto/data/core/end_of_load.h"
#include "tests/support/look_at.h"
#include "tests/support/qualto/qualto_env.h"

using namespace ft;
using namespace ft::qto;
using namespace ft::qto::testing;

namespace {

// The Calculations items of one, two and three components.
const std::pair<int, const char*> kComponents[] = {{1, "mnuCalcItem(1)"}, {2, "mnuCalcItem(2)"}, {3, "mnuCalcItem(4)"}};

// The letters of a shown label, in the window's coordinates.
QRect lettersOf(QWidget& window, QLabel* label) {
    QRect all;
    for (const QRect& r : ft::test::text_faults_detail::textRects(label))
        all |= r.translated(label->mapTo(&window, QPoint(0, 0)));
    return all;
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
