// The spectrum of a sample opened from a file, on the main window: the axis labels
// stand under the ends of the plot, the curve and the bars are drawn, and the
// logarithmic axis and the mirrored axis move them. With FT_SCREENSHOT_DIR set the
// window is saved as PNG images for a look.
#include <QLabel>
#include <QtTest>
#include <cstdlib>
#include <memory>

#include "sarvel/sample/core/data_file.h"
#include "sarvel/sample/core/grain_values.h"
#include "sarvel/sample/core/settings_file.h"
#include "sarvel/sample/core/startup.h"
#include "sarvel/sample/ui/sarvel_context.h"
#include "sarvel/main_window/ui/frm_main.h"
#include "sarvel/main_window/ui/spectrum_interaction.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/services.h"
#include "tests/support/main_window_env.h"
#include "platform/ui/twips.h"

namespace ft {
namespace {

// The program over scripted services, reading the default settings of the build.
using Program = mainenv::Env;

void openSample(Program& p) {
    FrmMainWindow& w = p.main();
    QVERIFY(ADATOK1::ReadSettingFileFrom(*p.state, w, std::string(FT_PROGRAM_DIR) + "/sv-base.set"));
    w.show();
    connectSpectrumInteraction(w, *p.state, w);
    QVERIFY(ADATOK1::OpenDataFile(*p.state, w, std::string(FT_TEST_DATA_DIR) + "/main_window/spectrum_sample.apa"));
    ADATOK1::CalcBasicValues(*p.state, w);
    for (const auto& m : p.services.messageBox.shown) qWarning("message: %s", m.text.c_str());
    QVERIFY(p.services.messageBox.shown.empty());
}

void screenshot(QWidget& w, const char* name) { ft::test::lookAt(w, name); }

int darkPixels(PictureBox* box) {
    const QImage img = box->image();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 160;
    return n;
}

// Horizontal centre of a control in the window, in pixels.
int centreX(QWidget* w) { return w->mapTo(w->window(), QPoint(w->width() / 2, 0)).x(); }
int leftX(QWidget* w) { return w->mapTo(w->window(), QPoint(0, 0)).x(); }
int rightX(QWidget* w) { return w->mapTo(w->window(), QPoint(w->width(), 0)).x(); }

class SpectrumWindowTest : public QObject {
    Q_OBJECT
private slots:
    void linearAxisUnderThePlot() {
        Program p;
        openSample(p);
        FrmMainWindow& w = p.main();
        PictureBox* spe = w.pictureBox("pictSPE");
        screenshot(w, "spectrum_linear.png");
        const double axisMax = std::atof(w.caption("lblSpe3").c_str());
        QVERIFY(axisMax > p.state->spectrum.Age_Max);
        QCOMPARE(w.caption("lblSpe1"), std::string("0"));
        QVERIFY(std::abs(centreX(w.label("lblSpe3")) - rightX(spe)) <= 2);
        QVERIFY(std::abs(centreX(w.label("lblSpe1")) - leftX(spe)) <= 2);
        QVERIFY(std::abs(centreX(w.label("lblSpe10")) - centreX(spe)) <= 2);
        QVERIFY(darkPixels(spe) > 200);
        QVERIFY(darkPixels(w.pictureBox("pictBAR")) > 200);
        QVERIFY(w.label("lblSP(1)")->isVisible());
        // A click shows a cursor pair in the window.
        QTest::mouseClick(spe, Qt::LeftButton, {}, spe->toWidget(150, 100));
        QVERIFY(w.label("lblSPCut(0)")->isVisible());
        screenshot(w, "spectrum_linear_cursor.png");
    }

    void logarithmicAxis() {
        Program p;
        openSample(p);
        FrmMainWindow& w = p.main();
        p.state->settings.Spe_Log = 1;
        p.state->settings.Spe_Mode = 2;
        p.state->flags.Spe_Recalc = true;
        w.SPcalculatePlot();
        screenshot(w, "spectrum_log.png");
        QCOMPARE(std::atof(w.caption("lblSpe1").c_str()), p.state->speOptions.Spe_Log_Min);
        QVERIFY(std::abs(centreX(w.label("lblSpe1")) - leftX(w.pictureBox("pictSPE"))) <= 2);
    }

    void oldSideLeft() {
        Program p;
        openSample(p);
        FrmMainWindow& w = p.main();
        p.state->settings.Spe_Old_Side = 1;
        p.state->flags.Spe_Recalc = true;
        w.SPcalculatePlot();
        PictureBox* spe = w.pictureBox("pictSPE");
        screenshot(w, "spectrum_old_left.png");
        QVERIFY(std::abs(centreX(w.label("lblSpe3")) - leftX(spe)) <= 2);
        QVERIFY(std::abs(centreX(w.label("lblSpe1")) - rightX(spe)) <= 2);
    }
};

}  // namespace
}  // namespace ft

QTEST_MAIN(ft::SpectrumWindowTest)
#include "spectrum_window_test.moc"
