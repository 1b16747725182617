// Texts of the main window and the help window are whole and nothing covers them, with
// the fonts of this system: the outside warning with "% false!", the prompts of the
// X-Y and spectrum axis entries, the file name, the ages with their errors, the peak
// list beside the unit-ratio tick and the Close button of every help page. With
// FT_SCREENSHOT_DIR set, the windows are saved there for a person to look at.
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "sarvel/main_window/core/spectrum_geometry.h"
#include "sarvel/main_window/ui/frm_help1.h"
#include "sarvel/main_window/ui/help_menu.h"
#include "tests/support/main_window_env.h"
#include "platform/ui/picture_box.h"

namespace ft {
namespace {

// Pixels between controls that must not touch.
constexpr int kGapPixels = 2;

struct Program : mainenv::Env {
    QTemporaryDir dir;
    FrmMainWindow& open(const char* fileName = "ds3_overdisp60.zir") {
        FrmMainWindow& w = start();
        w.show();
        const QString path = dir.filePath(fileName);
        QFile::copy(QString(FT_TEST_DATA_DIR) + "/main_window/spectrum_sample.apa", path);
        services.fileDialog.choose(path.toStdString());
        click("mnuFileItem(1)");
        return w;
    }
};

QRect inWindow(QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// Whether the label shows its whole text: one line as wide as the text, or the text
// wrapped into the label's height. A line a little higher than its label is drawn
// centred and may lose a pixel of blank above and below its letters.
bool textIsWhole(QLabel* l) {
    const QFontMetrics fm(l->font());
    const QRect inside = l->contentsRect();
    if (!l->wordWrap()) return fm.horizontalAdvance(l->text()) <= inside.width() && fm.height() <= inside.height() + 2;
    const QRect needed = fm.boundingRect(inside, Qt::TextWordWrap | l->alignment(), l->text());
    return needed.width() <= inside.width() && needed.height() <= inside.height();
}

bool apart(const QRect& a, const QRect& b) {
    return !a.adjusted(-kGapPixels, -kGapPixels, kGapPixels, kGapPixels).intersects(b);
}

void screenshot(QWidget& w, const char* name) { ft::test::lookAt(w, name); }

}  // namespace

class LayoutFitTest : public QObject {
    Q_OBJECT
private slots:
    void outsideWarningShowsPercentFalse() {
        Program p;
        FrmMainWindow& w = p.open();
        // A maximum below the oldest grain leaves grains outside and the percentages false.
        QTest::mouseClick(w.label("lblSpe3"), Qt::LeftButton);
        auto* box = qobject_cast<QLineEdit*>(w.control("txtSpeMaxInp"));
        QVERIFY(box && box->isVisible());
        box->clear();
        QTest::keyClicks(box, "150");
        QTest::keyClick(box, Qt::Key_Return);
        QLabel* out = w.label("lblSP(2)");
        QVERIFY(out->isVisible());
        QVERIFY2(out->text().endsWith("data outside!  % false!"), qPrintable(out->text()));
        screenshot(w, "spectrum_percent_false.png");
        QVERIFY2(textIsWhole(out), qPrintable(out->text()));
        // The longest count: up to 300 grains outside.
        out->setText("300 data outside!  % false!");
        QVERIFY(textIsWhole(out));
        for (const char* n : {"lblData(37)", "lblData(32)", "lblSP(4)"})
            QVERIFY2(apart(inWindow(out), inWindow(w.control(n))), n);
        QVERIFY(!inWindow(out).intersects(inWindow(w.control("pictSPE"))));  // the row right above it
    }

    // A kernel width other than 1 shows "St. dev.: 0.6" whole, between the widest
    // skewness of 300 grains and "Peaks:", touching neither.
    void kernelWidthWholeBesidePeaks() {
        Program p;
        FrmMainWindow& w = p.open();
        p.state->speOptions.Spe_StDev = 0.6;
        w.SPcalculatePlot();
        QLabel* width = w.label("lblSP(4)");
        QVERIFY(width->isVisible());
        QCOMPARE(width->text(), QString("St. dev.: 0.6"));
        QCOMPARE(w.label("lblSP(0)")->text(), QString("Peaks:"));
        screenshot(w, "spectrum_kernel_width.png");
        QVERIFY2(textIsWhole(width), qPrintable(width->text()));
        QLabel* skewness = w.label("lblData(32)");
        skewness->setText("-17.32");
        QVERIFY(textIsWhole(skewness));
        for (const char* n : {"lblSP(0)", "lblData(32)"})
            QVERIFY2(apart(inWindow(width), inWindow(w.control(n))), n);
    }

    void xAxisPromptCoversNothing() {
        Program p;
        FrmMainWindow& w = p.open();
        QTest::mouseClick(w.label("lblX"), Qt::LeftButton);
        QLabel* prompt = w.label("lblXNew");
        QVERIFY(prompt->isVisible());
        screenshot(w, "xy_axis_prompt.png");
        QVERIFY(textIsWhole(prompt));
        QCOMPARE(w.label("lblXrizsa")->text(), QString("RhoI"));
        for (const char* n : {"lblXrizsa", "txtXMaxInp", "pictRAD", "pictXYhorBar", "pictXY"})
            QVERIFY2(apart(inWindow(prompt), inWindow(w.control(n))), n);
    }

    // With a geometry factor other than 0.5 its caption and value stand where the hint
    // comes: they give way to it while the maximum is typed, and come back after.
    void xAxisPromptBesideTheGeometryFactor() {
        Program p;
        FrmMainWindow& w = p.open();
        for (auto [name, text] : {std::pair{"lblGeomFac", "Geometry factor:"}, std::pair{"lblGeomF", "1"}}) {
            w.label(name)->setText(text);
            w.label(name)->show();
        }
        QTest::mouseClick(w.label("lblX"), Qt::LeftButton);
        QVERIFY(w.label("lblXNew")->isVisible());
        QVERIFY(w.label("lblGeomFac")->isHidden());
        QVERIFY(w.label("lblGeomF")->isHidden());
        screenshot(w, "xy_axis_prompt_geometry_factor.png");
        auto* box = qobject_cast<QLineEdit*>(w.control("txtXMaxInp"));
        box->setText("60");
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(w.label("lblXNew")->isHidden());
        QVERIFY(w.label("lblGeomFac")->isVisible());
        QCOMPARE(w.label("lblGeomF")->text(), QString("1"));
        QVERIFY(w.label("lblGeomF")->isVisible());
        screenshot(w, "xy_axis_geometry_factor.png");
    }

    void spectrumMaximumPromptInsideTheWindow() {
        Program p;
        FrmMainWindow& w = p.open();
        QTest::mouseClick(w.label("lblSpe3"), Qt::LeftButton);
        QLabel* prompt = w.label("lblSpeNew");
        QVERIFY(prompt->isVisible());
        screenshot(w, "spectrum_maximum_prompt.png");
        QVERIFY(textIsWhole(prompt));
        const QRect client = w.centralWidget()->rect();
        QCOMPARE(prompt->parentWidget(), w.centralWidget());
        QVERIFY(client.adjusted(kGapPixels, kGapPixels, -kGapPixels, -kGapPixels).contains(prompt->geometry()));
        for (const char* n : {"txtSpeMaxInp", "pictBAR", "lblRizsa(4)"})
            QVERIFY2(apart(inWindow(prompt), inWindow(w.control(n))), n);
        // Right under the histogram's strip, as the load places it (twips rounded to pixels).
        QVERIFY(inWindow(prompt).top() >= inWindow(w.control("pictBARscale")).bottom());
    }

    // A sample line longer than its labels: each label shows what fits, ending in "…",
    // the whole text in its tool tip, and the window reads back the whole text (the
    // printed heading takes it from there).
    void longSampleLineEndsInAnEllipsis() {
        Program p;
        FrmMainWindow& w = p.start();
        w.show();
        const QString path = p.dir.filePath("a sample file with a long name of forty characters.apa");
        QFile::copy(QString(FT_TEST_DATA_DIR) + "/main_window/long_header_texts.apa", path);
        p.services.fileDialog.choose(path.toStdString());
        p.click("mnuFileItem(1)");
        screenshot(w, "sample_line_ellipsis.png");
        const std::pair<const char*, QString> whole[] = {
            {"lblWhat(0)", "a sample file with a long name of forty characters.apa"},
            {"lblWhat(1)", QString::fromUtf8("\u00D6reg-hegy quarry, Szeged \u2014 northern wall of the old pit")},
            {"lblWhat(3)", "granodiorite dyke with biotite"},
            {"lblWhat(4)", "Palaeoproterozoic, Svecofennian"}};
        for (const auto& [name, text] : whole) {
            QLabel* l = w.label(name);
            QVERIFY2(l->text().endsWith(QChar(0x2026)), name);
            QVERIFY2(text.startsWith(l->text().chopped(1)), name);
            QCOMPARE(l->toolTip(), text);
            QCOMPARE(QString::fromStdString(static_cast<MainWindowPort&>(w).caption(name)), text);
        }
        QCOMPARE(w.label("lblWhat(2)")->text(), QString("MH-2026/117-B-12A"));
        QCOMPARE(w.label("lblWhat(2)")->toolTip(), QString());
    }

    void fileNameIsWhole() {
        Program p;
        FrmMainWindow& w = p.open();
        QLabel* name = w.label("lblWhat(0)");
        QCOMPARE(name->text(), QString("ds3_overdisp60.zir"));
        QVERIFY(textIsWhole(name));
        for (const char* n : {"lblY", "txtYMaxInp", "pictXYvertBar"})
            QVERIFY2(apart(inWindow(name), inWindow(w.control(n))), n);
        // The header row above it and the result frame below it.
        for (const char* n : {"lblWhat(1)", "Frame1"}) QVERIFY2(!inWindow(name).intersects(inWindow(w.control(n))), n);
    }

    void agesStandApartFromTheirErrors() {
        Program p;
        FrmMainWindow& w = p.open();
        screenshot(w, "main_window_loaded.png");
        const int ages[] = {20, 22, 24};
        const int signs[] = {20, 21, 22};
        const int errors[] = {21, 23, 25};
        for (int r = 0; r < 3; ++r) {
            QLabel* age = w.label("lblData(" + std::to_string(ages[r]) + ")");
            QLabel* sign = w.label("lblDataName(" + std::to_string(signs[r]) + ")");
            QLabel* error = w.label("lblData(" + std::to_string(errors[r]) + ")");
            QCOMPARE(sign->text(), QString("\u00B1"));
            // The widest age and error the frame holds.
            age->setText("9999.9");
            error->setText("9999.9");
            QVERIFY2(textIsWhole(age), qPrintable(age->objectName()));
            QVERIFY(textIsWhole(sign));
            QVERIFY2(textIsWhole(error), qPrintable(error->objectName()));
            QVERIFY(apart(age->geometry(), sign->geometry()));
            QVERIFY(apart(sign->geometry(), error->geometry()));
            QVERIFY(error->geometry().right() < w.control("Frame2")->width());
        }
    }

    // The legend of a distinction by value or by property stands left of the radial
    // plot, its frame clear of the plot's, its texts whole.
    void distinctionLegendsBesideTheRadialPlot_data() {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("legend");
        QTest::newRow("by value") << 1 << "frameDist";
        QTest::newRow("by property") << 2 << "frameProp";
    }
    void distinctionLegendsBesideTheRadialPlot() {
        QFETCH(int, rule);
        QFETCH(QString, legend);
        Program p;
        FrmMainWindow& w = p.open();
        XY_Distinction_Rule& r = p.state->xyRule;
        r.XY_Distinction = rule;
        r.XY_Distinct_Par = "Ns";
        r.XY_Cut_Value = 25;
        r.XY_Distinct_Prop = "Shape";
        r.XY_Distinct_Value = "E";
        w.XYplot();
        QWidget* frame = w.control(legend.toStdString());
        QVERIFY(frame->isVisible());
        screenshot(w, qPrintable(QStringLiteral("legend_%1.png").arg(rule)));
        QVERIFY(apart(inWindow(frame), inWindow(w.control("pictRAD"))));
    }

    // The tick at the unit-ratio age is drawn from the spectrum's upper edge; the peak
    // list starts clear below it wherever the tick falls.
    void unitRatioTickClearOfThePeakList() {
        Program p;
        FrmMainWindow& w = p.open();
        PictureBox* spe = w.pictureBox("pictSPE");
        QLabel* peaks = w.label("lblSP(1)");
        const double axisMax = std::atof(w.caption("lblSpe3").c_str());
        // The age under the middle of the list.
        const QPoint listMiddle = peaks->geometry().center();
        const double x = spe->scale().left + (listMiddle.x() - spe->frameWidth()) * spe->scale().width /
                                                 (spe->width() - 2 * spe->frameWidth());
        p.state->stats.Unit_Ratio_Age = axisMax * x / spe->scale().width;
        p.state->flags.Spe_Recalc = true;
        w.SPcalculatePlot();
        screenshot(w, "spectrum_unit_tick.png");
        const QImage img = spe->image();
        const int col = listMiddle.x() - spe->frameWidth();
        int lowestTick = -1;
        for (int y = 0; y < img.height(); ++y)
            if (QColor(img.pixel(col, y)) == QColor(128, 128, 0)) lowestTick = y;
        QVERIFY2(lowestTick >= 0, "the tick is drawn");
        // Clear by at least the tick's own width.
        QVERIFY2(lowestTick + spe->frameWidth() + kUnitRatioTickWidth < peaks->geometry().top(),
                 qPrintable(QString("tick to row %1, list from %2").arg(lowestTick).arg(peaks->geometry().top())));
    }

    void closeButtonInsideEveryHelpPage() {
        Program p;
        p.start();
        for (int item : {0, 1, 2, 3, 4, 5, 7, 8}) {
            mnuHelpItem_Click(p.ctx, item);
            FrmHelp1& h = helpWindow(p.ctx);
            if (item == 1) screenshot(h, "help_faq.png");
            const QRect close = h.cmdClose->geometry();
            QVERIFY2(close.right() + kGapPixels < h.width(), qPrintable(QString("page %1").arg(item)));
            QVERIFY2(close.bottom() + kGapPixels < h.height(), qPrintable(QString("page %1").arg(item)));
        }
    }
};

}  // namespace ft

QTEST_MAIN(ft::LayoutFitTest)
#include "layout_fit_test.moc"
