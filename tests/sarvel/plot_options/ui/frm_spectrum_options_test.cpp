// The spectrum options window on the real main window with a sample: opened by a right
// click on the bar histogram and from the Plots menu; OK changes and redraws the
// spectrum, Cancel keeps it; the fixed spectrum; the export of the spectrum file.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/main_window_env.h"
#include "platform/core/number_format.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "sarvel/plot_options/ui/frm_len_options.h"
#include "sarvel/plot_options/ui/frm_spectrum_options.h"
#include "tests/support/temp_dir.h"

namespace ft {
namespace {

using mainenv::Env;

// The file is read in binary mode so its CR LF pairs stay as written for the byte comparisons and
// the line count.
std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Only the sample is loaded. The options window is opened from pictBAR, while redraws are checked
// on pictSPE.
struct Loaded {
    Env env;
    Loaded() {
        registerPlotOptionWindows(env.ctx);
        env.start();
        env.services.fileDialog.choose(mainenv::samplePath());
        env.click("mnuFileItem(1)");
    }
    QImage spectrum() { return env.main().pictureBox("pictSPE")->grab().toImage(); }
    void rightClick() { QTest::mouseClick(env.main().pictureBox("pictBAR"), Qt::RightButton, {}, QPoint(20, 20)); }
    QWidget* dialog() { return env.windows.loaded("frmSpectOptions"); }
    template <class W>
    W* get(const QString& name) {
        W* w = dialog()->findChild<W*>(name);
        if (!w) qWarning("no control %s", qPrintable(name));
        return w;
    }
    void press(const char* button) { QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton); }
    void pick(const char* option) { QTest::mouseClick(get<QRadioButton>(option), Qt::LeftButton, {}, QPoint(5, 5)); }
    void type(const char* box, const char* text) {
        get<QLineEdit>(box)->clear();
        QTest::keyClicks(get<QLineEdit>(box), text);
    }
    // The dialog height is converted from screen pixels to twips and rounded, so the short and
    // tall forms are compared as whole twip values.
    int heightTwips() { return static_cast<int>(std::lround(screenPixelsToTwips(dialog()->height()))); }
};

}  // namespace

class FrmSpectOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void rightClickChangeOkRedrawsTheSpectrum();
    void cancelKeepsOptionsAndPlot();
    void refusedOkKeepsTheWindowAndItsText();
    void fixAndClearTheReferenceSpectrum();
    void exportWritesTheSpectrumFile();
    void cancelledExportWritesNothing();
    void failedExportKeepsTheOldFile();
    void plotsMenuOpensItAndAHiddenWindowKeepsItsChoices();
};

void FrmSpectOptionsTest::rightClickChangeOkRedrawsTheSpectrum() {
    Loaded t;
    const QImage before = t.spectrum();
    t.rightClick();
    QVERIFY(t.dialog() && t.dialog()->isVisible());
    QCOMPARE(t.dialog()->windowTitle(), QString("AGE-SPECTRUM OPTIONS"));
    // The deviation box shows Spe_StDev in the general number format, and the checked optSPlin
    // option has the index held in Spe_Log.
    QCOMPARE(t.get<QLineEdit>("txtSPOpt")->text().toStdString(), generalNumber(t.env.state->speOptions.Spe_StDev));
    QVERIFY(t.get<QRadioButton>(QString("optSPlin(%1)").arg(t.env.state->settings.Spe_Log))->isChecked());
    // 5700 twips is the short form, shown while no reference spectrum is fixed.
    QCOMPARE(t.heightTwips(), 5700);
    mainenv::saveScreenshot(*t.dialog(), "frmSpectOptions.png");

    t.pick("optSPlin(1)");
    // Choosing optSPlin(1) disables cmdFix at once, while Spe_Log itself stays 0 until OK.
    QVERIFY(!t.get<QPushButton>("cmdFix")->isEnabled());
    QCOMPARE(t.env.state->settings.Spe_Log, 0);  // pending until OK
    t.pick("optSP(2)");
    t.type("txtSPOpt", "0.6");
    t.press("cmdOK");
    QVERIFY(!t.dialog());
    // OK applies the pending scale choice, the mode from optSP(2) and the new deviation together.
    QCOMPARE(t.env.state->settings.Spe_Log, 1);
    QCOMPARE(t.env.state->settings.Spe_Mode, 2);
    QCOMPARE(t.env.state->speOptions.Spe_StDev, 0.6);
    QVERIFY(t.spectrum() != before);
    // After the redraw, lblSpe1 on the main window has an I-beam cursor.
    QCOMPARE(t.env.main().findChild<QWidget*>("lblSpe1")->cursor().shape(), Qt::IBeamCursor);
    mainenv::saveScreenshot(t.env.main(), "frmMain-after-spectrum-options.png");
}

// The settings are copied before opening. Cancel after changing the scale, the side and the bar
// width must leave all three and the spectrum as they were.
void FrmSpectOptionsTest::cancelKeepsOptionsAndPlot() {
    Loaded t;
    const QImage before = t.spectrum();
    const Settings_Record settings = t.env.state->settings;
    t.rightClick();
    t.pick("optSPlin(1)");
    t.pick("optSPold(1)");
    t.type("txtSPwidth", "50");
    t.press("cmdCancel");
    QVERIFY(!t.dialog());
    QCOMPARE(t.env.state->settings.Spe_Log, settings.Spe_Log);
    QCOMPARE(t.env.state->settings.Spe_Old_Side, settings.Spe_Old_Side);
    QCOMPARE(t.env.state->settings.Bar_Width, settings.Bar_Width);
    QCOMPARE(t.spectrum(), before);
    // A new window starts again from the options in force.
    t.rightClick();
    // A new window checks the option held in the stored Spe_Log, not the cancelled choice.
    QVERIFY(t.get<QRadioButton>(QString("optSPlin(%1)").arg(settings.Spe_Log))->isChecked());
}

// A deviation just above 2.5 is refused, and the window stays open with the typed text kept. A
// valid deviation with a bar width of -3 is then refused by the bin check.
void FrmSpectOptionsTest::refusedOkKeepsTheWindowAndItsText() {
    Loaded t;
    t.rightClick();
    t.type("txtSPOpt", "2.51");
    t.press("cmdOK");
    QVERIFY(t.dialog() && t.dialog()->isVisible());
    QCOMPARE(t.env.services.messageBox.lastText(), std::string("Standard deviation must be between 0.4 and 2.5"));
    QCOMPARE(t.get<QLineEdit>("txtSPOpt")->text(), QString("2.51"));
    t.type("txtSPOpt", "1");
    t.type("txtSPwidth", "-3");
    t.press("cmdOK");
    QVERIFY(t.dialog());
    // rfind at position 0 only matches at the start, so only the opening of the bin message is
    // compared.
    QVERIFY(t.env.services.messageBox.lastText().rfind("Bins are too small.", 0) == 0);
}

// cmdFix keeps the accepted grains as the reference and grows the form to 7350 twips. It shows the
// grain count and the data file name, and disables mnuFileItem(14) while the reference is held.
void FrmSpectOptionsTest::fixAndClearTheReferenceSpectrum() {
    Loaded t;
    t.rightClick();
    QVERIFY(t.env.main().menuItem("mnuFileItem(14)")->isEnabled());
    t.press("cmdFix");
    QVERIFY(t.dialog()->isVisible());
    QCOMPARE(t.heightTwips(), 7350);
    QCOMPARE(t.env.state->fixedSpectrum.Fix_N, t.env.state->grains.N_Accepted);
    QCOMPARE(t.get<QLabel>("Label5")->text(), QString::number(t.env.state->grains.N_Accepted));
    QCOMPARE(t.get<QLabel>("Label7")->text().toStdString(), t.env.state->files.Data_File_Name);
    QVERIFY(!t.env.main().menuItem("mnuFileItem(14)")->isEnabled());
    mainenv::saveScreenshot(*t.dialog(), "frmSpectOptions-fixed.png");

    // The reference shows beside a spectrum of another kernel width.
    const QImage plain = t.spectrum();
    t.type("txtSPOpt", "0.5");
    t.press("cmdOK");
    // With the reference fixed, the spectrum drawn for kernel width 0.5 differs from the one drawn
    // before the change.
    QVERIFY(t.spectrum() != plain);
    mainenv::saveScreenshot(t.env.main(), "frmMain-after-fix-spectrum.png");

    // Reopened: the activation shows the tall form; Clear discards the reference.
    t.rightClick();
    QCOMPARE(t.heightTwips(), 7350);
    // Clear sets Fix_N to 0, shrinks the form back to 5700 twips, shows 0 in Label5 and enables
    // mnuFileItem(14) again.
    t.press("cmdClear");
    QCOMPARE(t.env.state->fixedSpectrum.Fix_N, 0);
    QCOMPARE(t.heightTwips(), 5700);
    QCOMPARE(t.get<QLabel>("Label5")->text(), QString("0"));
    QVERIFY(t.env.main().menuItem("mnuFileItem(14)")->isEnabled());
}

// An older file is written first, so the replace question has existing bytes to keep or overwrite.
void FrmSpectOptionsTest::exportWritesTheSpectrumFile() {
    Loaded t;
    testing_support::TempDir dir;
    const std::filesystem::path target = dir.path() / "export.spe";
    {
        std::ofstream old(target, std::ios::binary);
        old << "an older file\r\n";
    }
    t.rightClick();
    // Asked before replacing: No keeps the old file byte for byte.
    t.env.services.fileDialog.choose(target.string());
    // The scripted No answer is set before the press so the replace question receives it. The
    // window still closes after No.
    t.env.services.messageBox.answer(MsgAnswer::No);
    t.press("cmdSaveSpectrum");
    QCOMPARE(fileText(target), std::string("an older file\r\n"));
    QVERIFY(!t.dialog());

    t.rightClick();
    t.env.services.fileDialog.choose(target.string());
    t.env.services.messageBox.answer(MsgAnswer::Yes);
    t.press("cmdSaveSpectrum");
    // The last dialog call must be a Save As with the spectrum filter second, filter index 2 and
    // the default name sample_a.spe.
    const FileDialogCall& call = t.env.services.fileDialog.calls.back();
    QCOMPARE(call.kind, FileDialogKind::SaveAs);
    QCOMPARE(call.request.filter, std::string("All Files (*.*)|*.*|Spectrum Files (*.spe)|*.spe"));
    QCOMPARE(call.request.filterIndex, 2);
    QCOMPARE(call.request.fileName, std::string("sample_a.spe"));
    // The chosen path is stored in Dlg_File_Name.
    QCOMPARE(t.env.state->files.Dlg_File_Name, target.string());
    const std::string text = fileText(target);
    const std::string axis = t.env.text("lblSpe3");
    // The file must begin with a quoted header holding the crystal count and the lblSpe3 axis text
    // followed by Ma. On failure the first 80 characters are shown.
    QVERIFY2(text.rfind("\"" + std::to_string(t.env.state->grains.N_Crystals) + " data\",\"" + axis + " Ma\"", 0) == 0,
             text.substr(0, 80).c_str());
    int lines = 0;
    // The loop counts CR LF pairs and stops one character short of the end so text[i + 1] stays in
    // range. A bare LF is not counted.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) lines += text[i] == '\r' && text[i + 1] == '\n';
    QCOMPARE(lines, 406);
    QVERIFY(!t.dialog());
}

// A cancelled file dialog keeps the window open and leaves Dlg_File_Name unchanged.
void FrmSpectOptionsTest::cancelledExportWritesNothing() {
    Loaded t;
    testing_support::TempDir dir;
    const std::string before = t.env.state->files.Dlg_File_Name;
    t.rightClick();
    t.env.services.fileDialog.cancel();
    t.press("cmdSaveSpectrum");
    QVERIFY(t.dialog() && t.dialog()->isVisible());
    QCOMPARE(t.env.state->files.Dlg_File_Name, before);
    QVERIFY(std::filesystem::is_empty(dir.path()));
}

void FrmSpectOptionsTest::failedExportKeepsTheOldFile() {
    Loaded t;
    testing_support::TempDir dir;
    const std::filesystem::path target = dir.path() / "kept.spe";
    {
        std::ofstream old(target, std::ios::binary);
        old << "kept\r\n";
    }
    // A cumulative curve without a total cannot give its percentages.
    t.env.state->spectrum.Spe_Cum.fill(0);
    t.env.state->spectrum.Spe_Pct_False = false;
    t.rightClick();
    t.env.services.fileDialog.choose(target.string());
    t.env.services.messageBox.answer(MsgAnswer::Yes);
    t.press("cmdSaveSpectrum");
    // The error appears even though replacing was confirmed with Yes.
    QCOMPARE(t.env.services.messageBox.lastText(),
             std::string("Error occurred while trying to save age-spectrum file, please retry."));
    QCOMPARE(fileText(target), std::string("kept\r\n"));
    // Exactly one entry remains in the directory, the old file, so the failed save leaves no other
    // file beside it.
    QCOMPARE(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);
}

// File > Close only hides the window. The Plots menu then brings back the same widget object with
// its unapplied choices, and its pending Spe_Log_New is 1.
void FrmSpectOptionsTest::plotsMenuOpensItAndAHiddenWindowKeepsItsChoices() {
    Loaded t;
    t.env.click("mnuPlotItem(2)");
    QVERIFY(t.dialog() && t.dialog()->isVisible());
    QWidget* first = t.dialog();
    t.pick("optSPlin(1)");
    t.type("txtSPOpt", "2");
    t.env.click("mnuFileItem(2)");  // File > Close hides it
    QVERIFY(t.dialog() == first && !first->isVisible());
    t.env.services.fileDialog.choose(mainenv::samplePath());
    t.env.click("mnuFileItem(1)");
    t.env.click("mnuPlotItem(2)");
    QVERIFY(t.dialog() == first && first->isVisible());
    QVERIFY(t.get<QRadioButton>("optSPlin(1)")->isChecked());
    QCOMPARE(t.get<QLineEdit>("txtSPOpt")->text(), QString("2"));
    // pending() holds the choices not yet applied. The cast assumes the loaded frmSpectOptions
    // window is a FrmSpectOptions.
    QCOMPARE(static_cast<FrmSpectOptions*>(first)->pending().Spe_Log_New, 1);
}

}  // namespace ft

QTEST_MAIN(ft::FrmSpectOptionsTest)
#include "frm_spectrum_options_test.moc"
