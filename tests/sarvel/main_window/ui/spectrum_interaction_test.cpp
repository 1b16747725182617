// The spectrum on the main window: clicks set cursor lines, labels and rays, the third
// click erases the first (pixel probes); the axis entry boxes accept and refuse values
// with their messages; right clicks reach the options dialog.
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <cmath>
#include <memory>

#include "sarvel/sample/core/startup.h"
#include "sarvel/sample/ui/sarvel_context.h"
#include "sarvel/main_window/core/spectrum_axis_entry.h"
#include "sarvel/main_window/ui/frm_main.h"
#include "sarvel/main_window/ui/spectrum_interaction.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/services.h"
#include "tests/support/main_window_env.h"

namespace ft {
namespace {

// The program over scripted services, started in a folder without settings or help.
struct Program : mainenv::Env {
    Program() : mainenv::Env(QDir::tempPath().toStdString()) {}
};

// A sample of one grain at 100 Ma (error 10) on an axis of 400 Ma, radial scales with
// 100 Ma on the horizontal.
void loadSample(Program& p) {
    FrmMainWindow& w = p.main();
    w.show();
    connectSpectrumInteraction(w, *p.state, w);
    Adatok1& d = *p.state;
    d.settings.Spe_Mode = 0;
    d.settings.Spe_Log = 0;
    d.settings.Spe_Old_Side = 0;
    d.settings.Bar_Width = 10;
    d.grains.N_Crystals = 1;
    d.grains.N_Accepted = 1;
    d.spectrum.Stat_Age[1] = 100;
    d.spectrum.Stat_Age_Err[1] = 10;
    d.spectrum.Age_Max = d.spectrum.Age_Min = 100;
    d.radial.RAD_Central = 100;
    d.radial.RAD_X_Max = 20;
    d.radial.RAD_Y_Range = 2;
    d.flags.Spe_Recalc = true;
    w.setEnabled("mnuFileItem(2)", true);
    w.setCaption("lblSpe3", "400");
    w.pictureBox("pictRAD")->setScale({-10, 110, 130, -130});
    w.pictureBox("pictRAD")->cls();
    w.SPcalculatePlot();
}

// Dark pixels of a column of the spectrum box between two heights (user units).
int darkPixels(PictureBox* box, double x, double yFrom, double yTo) {
    const QImage img = box->image();
    const QPoint a = box->toWidget(x, yTo);
    const QPoint b = box->toWidget(x, yFrom);
    const int col = a.x() - box->frameWidth();
    int n = 0;
    for (int row = a.y(); row <= b.y(); ++row)
        if (qGray(img.pixel(col, row - box->frameWidth())) < 128) ++n;
    return n;
}

// Whether a pixel of the colour lies within one pixel of the point (lines fall on
// whole pixels).
bool colourNear(PictureBox* box, double x, double y, const QColor& colour) {
    const QImage img = box->image();
    const QPoint p = box->toWidget(x, y) - QPoint(box->frameWidth(), box->frameWidth());
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (img.valid(p.x() + dx, p.y() + dy) && QColor(img.pixel(p.x() + dx, p.y() + dy)) == colour) return true;
    return false;
}

// The point at radius 50 on the ray of a cursor at x (M = 400, reference age 100 Ma,
// RAD_X_Max 20, RAD_Y_Range 2).
QPointF rayPoint(double x) {
    const double dx = 45, dy = 10 * std::log(x / 100) * 90 / 4;
    const double k = 50 / std::sqrt(dx * dx + dy * dy);
    return {k * dx, 50 + k * dy};
}

void clickSpectrum(FrmMainWindow& w, double x, Qt::MouseButton button = Qt::LeftButton) {
    PictureBox* spe = w.pictureBox("pictSPE");
    QTest::mouseClick(spe, button, {}, spe->toWidget(x, 110));
}

class SpectrumInteractionTest : public QObject {
    Q_OBJECT
private slots:
    void firstClickDrawsTheCursorAndTheRay() {
        Program p;
        loadSample(p);
        FrmMainWindow& w = p.main();
        PictureBox* spe = w.pictureBox("pictSPE");
        QCOMPARE(darkPixels(spe, 150, 10, 180), 0);
        clickSpectrum(w, 150);
        // A dotted line: about every other pixel of the column is dark.
        const int dots = darkPixels(spe, 150, 10, 180);
        const int span = spe->toWidget(150, 10).y() - spe->toWidget(150, 180).y();
        QVERIFY2(dots > span / 4 && dots < span, qPrintable(QString("%1 of %2").arg(dots).arg(span)));
        // The click lands on a whole pixel: the age is that of the pixel's x.
        const double x = p.state->cursors.Spe_Cut_X[1];
        QVERIFY(std::abs(x - 150) < 1);
        QCOMPARE(w.label("lblSPCut(0)")->text(), QString("%1Ma").arg(std::floor(x)));
        QVERIFY(w.label("lblSPCut(0)")->isVisible());
        QVERIFY(w.label("lblSPProc(0)")->isVisible());
        QCOMPARE(w.label("lblSPProc(0)")->text(), QString("99%"));
        // The ray of 150 Ma rises from the origin (0, 50) of the radial plot.
        PictureBox* rad = w.pictureBox("pictRAD");
        const QPointF r = rayPoint(x);
        QVERIFY(colourNear(rad, r.x(), r.y(), QColor(0, 0, 255)));
    }

    void thirdClickErasesTheFirst() {
        Program p;
        loadSample(p);
        FrmMainWindow& w = p.main();
        PictureBox* spe = w.pictureBox("pictSPE");
        PictureBox* rad = w.pictureBox("pictRAD");
        clickSpectrum(w, 100);
        QVERIFY(darkPixels(spe, 100, 10, 150) > 0);
        const QPointF first = rayPoint(p.state->cursors.Spe_Cut_X[1]);
        QVERIFY(colourNear(rad, first.x(), first.y(), QColor(0, 0, 255)));
        clickSpectrum(w, 200);
        QVERIFY(darkPixels(spe, 100, 10, 150) > 0);
        QVERIFY(darkPixels(spe, 200, 10, 150) > 0);
        QCOMPARE(w.label("lblSPCut(1)")->text(), QString("%1Ma").arg(std::floor(p.state->cursors.Spe_Cut_X[1])));
        clickSpectrum(w, 300);
        QCOMPARE(darkPixels(spe, 100, 10, 150), 0);
        QVERIFY(darkPixels(spe, 200, 10, 150) > 0);
        QVERIFY(darkPixels(spe, 300, 10, 150) > 0);
        QVERIFY(!colourNear(rad, first.x(), first.y(), QColor(0, 0, 255)));
        QCOMPARE(w.label("lblSPCut(0)")->text(), QString("%1Ma").arg(std::floor(p.state->cursors.Spe_Cut_X[1])));
        QVERIFY(std::abs(p.state->cursors.Spe_Cut_X[1] - 300) < 1);
    }

    void redrawRemovesTheCursors() {
        Program p;
        loadSample(p);
        FrmMainWindow& w = p.main();
        clickSpectrum(w, 150);
        w.SPcalculatePlot();
        QCOMPARE(darkPixels(w.pictureBox("pictSPE"), 150, 10, 180), 0);
        QVERIFY(!w.label("lblSPCut(0)")->isVisible());
    }

    void rightClickDrawsNoCursor() {
        Program p;
        loadSample(p);
        FrmMainWindow& w = p.main();
        clickSpectrum(w, 150, Qt::RightButton);
        QCOMPARE(darkPixels(w.pictureBox("pictSPE"), 150, 10, 180), 0);
        QVERIFY(!w.label("lblSPCut(0)")->isVisible());
    }

    void maximumEntry_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("text") << "abc" << kMaxBelowOne;
        QTest::newRow("half") << "0.5" << kMaxBelowOne;
        QTest::newRow("above") << "5001" << kMaxAbove5000;
    }
    void maximumEntry() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Program p;
        loadSample(p);
        FrmMainWindow& w = p.main();
        QTest::mouseClick(w.label("lblSpe3"), Qt::LeftButton);
        auto* box = qobject_cast<QLineEdit*>(w.control("txtSpeMaxInp"));
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), QString("400"));
        QVERIFY(w.control("lblSpeNew")->isVisible());
        QVERIFY(!w.pictureBox("pictSPE")->isEnabled());
        box->clear();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(QString::fromStdString(p.services.messageBox.lastText()), message);
        QCOMPARE(box->text(), QString());
        QVERIFY(box->isVisible());
        QCOMPARE(w.caption("lblSpe3"), std::string("400"));
        // Then an accepted value closes the entry and recomputes.
        QTest::keyClicks(box, "600");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(p.services.messageBox.shown.size(), std::size_t(1));
        QVERIFY(!box->isVisible());
        QCOMPARE(w.caption("lblSpe3"), std::string("600"));
        QCOMPARE(w.caption("lblSpe10"), std::string("300"));
        QVERIFY(w.pictureBox("pictSPE")->isEnabled());
        QCOMPARE(p.state->spectrum.Spe_Scale_Max, 600.0);
    }

    void minimumEntryOnTheLogAxis() {
        Program p;
        loadSample(p);
        FrmMainWindow& w = p.main();
        p.state->settings.Spe_Log = 1;
        p.state->speOptions.Spe_Log_Min = 10;
        p.state->flags.Spe_Recalc = true;
        w.SPcalculatePlot();
        QCOMPARE(w.caption("lblSpe1"), std::string("10"));
        QTest::mouseClick(w.label("lblSpe1"), Qt::LeftButton);
        auto* box = qobject_cast<QLineEdit*>(w.control("txtSpeMinInp"));
        QVERIFY(box->isVisible());
        box->clear();
        QTest::keyClicks(box, "400");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(QString::fromStdString(p.services.messageBox.lastText()), QString(kMinNotBelowMax));
        QTest::keyClicks(box, "50");
        QTest::keyClick(box, Qt::Key_Return);
        // The grain of 100 Ma still lies inside: no warning, the axis starts at 50.
        QCOMPARE(p.services.messageBox.shown.size(), std::size_t(1));
        QCOMPARE(w.caption("lblSpe1"), std::string("50"));
        QVERIFY(!box->isVisible());
    }

    void minimumLabelOnALinearAxisDoesNothing() {
        Program p;
        loadSample(p);
        FrmMainWindow& w = p.main();
        QTest::mouseClick(w.label("lblSpe1"), Qt::LeftButton);
        QVERIFY(!w.control("txtSpeMinInp")->isVisible());
        QVERIFY(w.pictureBox("pictSPE")->isEnabled());
    }
};

}  // namespace
}  // namespace ft

QTEST_MAIN(ft::SpectrumInteractionTest)
#include "spectrum_interaction_test.moc"
