// The signs beside the main window's results as the user sees them: the red arrow up
// beside a misfit that rose and the green one down beside one that fell carry a
// picture; the non-convergence "?" stands beside its warning, uncovered, and a click on
// it shows the advice.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "qualto/data/core/startup.h"
#include "qualto/windows/ui/frm_qto.h"
#include "tests/support/qualto/fit_fixture.h"
#include "tests/qualto/windows/ui/fit_env.h"
#include "tests/support/look_at.h"
#include "tests/support/test_doubles.h"

using namespace ft;
using namespace ft::qto;

namespace {

void screenshot(QWidget& window, const char* name) { ft::test::lookAt(window, name); }

// Pixels of the arrow's colour in the image control's picture.
int arrowPixels(QLabel* image, QRgb colour) {
    const QPixmap p = image->pixmap();
    if (p.isNull()) return 0;
    const QImage img = p.toImage().convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) && qAlpha(img.pixel(x, y)) == 255) ++n;
    return n;
}

}  // namespace

class FrmQtoResultSignsTest : public QObject {
    Q_OBJECT
private slots:
    void arrowsCarryTheirPictureWhenAMisfitRoseOrFell() {
        FitEnv env;
        // Far from the fixture's components: the RMS rises.
        env.enter("txtMean2", "150");
        QVERIFY(env.shown("imaUP"));
        QVERIFY(!env.shown("imaDWN"));
        QLabel* up = env.main().label("imaUP");
        QVERIFY(arrowPixels(up, qRgb(255, 0, 0)) > up->width() * up->height() / 4);
        screenshot(env.main(), "qto_misfit_rose");
        // Back near them: it falls.
        env.enter("txtMean2", "75");
        QVERIFY(env.shown("imaDWN"));
        QVERIFY(!env.shown("imaUP"));
        QLabel* down = env.main().label("imaDWN");
        QVERIFY(arrowPixels(down, qRgb(0, 160, 0)) > down->width() * down->height() / 4);
        // The K-S pair carries the same pictures.
        QVERIFY(arrowPixels(env.main().label("imaUP_KS"), qRgb(255, 0, 0)) > 0);
        QVERIFY(arrowPixels(env.main().label("imaDWN_KS"), qRgb(0, 160, 0)) > 0);
        // Up points up: its top row is narrower than its bottom half's widest.
        const QImage img = up->pixmap().toImage();
        auto rowWidth = [&](int y) {
            int n = 0;
            for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 128;
            return n;
        };
        QVERIFY(rowWidth(1) < rowWidth(img.height() * 2 / 5));
    }

    void nonConvergenceQuestionMarkIsUncoveredAndAnswers() {
        FitEnv env;
        env.state->fit.Simplex_Iter = 2;
        qobject_cast<QAbstractButton*>(env.main().control("cmdSimplex"))->click();
        QVERIFY(env.shown("lblERwarning"));
        QVERIFY(env.shown("cmdERwarning"));
        QWidget* button = env.main().control("cmdERwarning");
        QWidget* label = env.main().control("lblERwarning");
        // Beside the label, not under it: what lies at the button's middle is the button.
        QVERIFY(!QRect(label->pos(), label->size()).intersects(QRect(button->pos(), button->size())));
        const QPoint middle = button->geometry().center();
        QCOMPARE(button->parentWidget()->childAt(middle), button);
        // Nor under the other "?", which a fit with negative values shows below it.
        QWidget* negative = env.main().control("cmdNEGwarning");
        QVERIFY(!button->geometry().intersects(negative->geometry()));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(env.test.messageBox.lastText().rfind(
                    "The 2 iterations are probably too few to reach the minimum of the error function.", 0) == 0);
        // The label still reads whole beside its button.
        auto* l = qobject_cast<QLabel*>(label);
        QVERIFY(l->heightForWidth(l->width()) <= l->height());
        screenshot(env.main(), "qto_no_convergence");
    }
};

QTEST_MAIN(FrmQtoResultSignsTest)
#include "frm_qto_result_signs_test.moc"
