// File > Export > DXF on the real main window with a loaded sample: the file dialog is
// scripted, the options window's boxes are set by clicks, OK writes the drawing.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/main_window_env.h"
#include "sarvel/dxf/core/dxf_export.h"
#include "sarvel/dxf/ui/frm_dxf_options.h"
#include "platform/core/atomic_file.h"

namespace ft {
namespace {

using mainenv::Env;

// Joins the directory fixed at build time by FT_DXF_OUT_DIR with a file name, so each case reads
// back exactly the file it asked the export to write.
std::string outPath(const std::string& name) { return std::string(FT_DXF_OUT_DIR) + "/" + name; }

// A file that cannot be read gives "<missing>" instead of an empty string, so a file that was
// never written fails the content checks instead of passing as an empty drawing.
std::string readAll(const std::string& path) {
    std::string s;
    if (!readWholeFile(path, s)) return "<missing>";
    return s;
}

// Counts overlapping matches, because each search restarts one character after the last hit; for
// example "aa" in "aaa" is found at 0 and at 1, giving 2.
int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Each fixture starts a fresh main window with a sample already loaded. The DXF windows are
// registered before start, and the open dialog's answer is scripted before the menu click that
// asks for it.
struct Loaded {
    Env env;
    Loaded() {
        registerDxfWindows(env.ctx);
        env.start();
        env.services.fileDialog.choose(mainenv::samplePath());
        env.click("mnuFileItem(1)");
    }
    // Returns null once the options window has been unloaded, which is how the cases see that OK
    // closed it; box(i) then also yields null.
    QWidget* dialog() { return env.windows.loaded("frmDXFOptions"); }
    QCheckBox* box(int i) {
        return dialog() ? dialog()->findChild<QCheckBox*>(QString("chkDXF_put(%1)").arg(i)) : nullptr;
    }
    // File > Export > DXF to path: the dialog and the options window.
    void exportTo(const std::string& path) {
        // The Save As answer must be queued before the export menu item is clicked, because that
        // click shows the file dialog and then the options window.
        env.services.fileDialog.choose(path);
        env.click("mnuExportItem(2)");
    }
    // Dereferences dialog() without a check, so call it only while the options window is loaded.
    void ok() { QTest::mouseClick(dialog()->findChild<QPushButton*>("cmdOK"), Qt::LeftButton); }
};

}  // namespace

class FrmDXFOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void eachOptionThroughTheDialog_data();
    void eachOptionThroughTheDialog();
    void overwriteAnsweredNoLeavesTheOldFile();
    void noXYBoxWithoutAnXYPlot();
};

// Each row gives the wanted state of boxes 0, 1 and 2 as 0 or 1; the row's tag also names its
// output file.
void FrmDXFOptionsTest::eachOptionThroughTheDialog_data() {
    QTest::addColumn<int>("radial");
    QTest::addColumn<int>("spectrum");
    QTest::addColumn<int>("xy");
    QTest::newRow("all") << 1 << 1 << 1;
    QTest::newRow("radial") << 1 << 0 << 0;
    QTest::newRow("spectrum") << 0 << 1 << 0;
    QTest::newRow("xy") << 0 << 0 << 1;
    QTest::newRow("none") << 0 << 0 << 0;
}

void FrmDXFOptionsTest::eachOptionThroughTheDialog() {
    QFETCH(int, radial);
    QFETCH(int, spectrum);
    QFETCH(int, xy);
    Loaded t;
    // The tag gives names such as ui_radial.dxf. The old file is removed first so that a file left
    // by an earlier run cannot satisfy the reads below.
    const std::string path = outPath(std::string("ui_") + QTest::currentDataTag() + ".dxf");
    std::filesystem::remove(path);
    t.exportTo(path);

    // The last recorded dialog call is the Save As from the export. Its default name is the
    // sample's name with .dxf, and its filter has two label|pattern pairs.
    const FileDialogCall& call = t.env.services.fileDialog.calls.back();
    QCOMPARE(call.kind, FileDialogKind::SaveAs);
    QCOMPARE(call.request.fileName, std::string("sample_a.dxf"));
    QCOMPARE(call.request.filter, std::string("All Files (*.*)|*.*|DXF Files (*.dxf)|*.dxf"));
    QCOMPARE(call.request.filterIndex, 2);
    QVERIFY(t.dialog() && t.dialog()->isVisible());
    QCOMPARE(t.dialog()->windowTitle(), QString("DXF-file Export"));
    QCOMPARE(t.box(0)->text(), QString("Radial Plot"));
    QCOMPARE(t.box(1)->text(), QString("Age Spectrum"));
    QCOMPARE(t.box(2)->text(), QString("X-Y Plot"));
    // At start every box is ticked.
    for (int i = 0; i < 3; ++i) QVERIFY(t.box(i)->isChecked());
    QVERIFY(t.box(2)->isVisible());
    // Screenshots are taken only for the "all" row, so each picture is written once per run.
    if (std::string(QTest::currentDataTag()) == "all") {
        mainenv::saveScreenshot(*t.dialog(), "frmDXFOptions.png");
        mainenv::saveScreenshot(t.env.main(), "frmMain-sample_a.png");
    }

    // Every box starts ticked and a click toggles it, so a box is clicked only when it differs
    // from want; for the "radial" row that means boxes 1 and 2.
    const int want[3] = {radial, spectrum, xy};
    for (int i = 0; i < 3; ++i)
        if ((want[i] == 1) != t.box(i)->isChecked()) QTest::mouseClick(t.box(i), Qt::LeftButton, {}, QPoint(5, 5));
    t.ok();
    // After OK the window is gone and no message was shown; the failure text is the last message,
    // if any. The three choices are stored in the state as the row's 0/1 values.
    QVERIFY(!t.dialog());
    QVERIFY2(t.env.services.messageBox.shown.empty(), t.env.services.messageBox.lastText().c_str());
    QCOMPARE(t.env.state->exportOptions.DXF_Put_Radial, radial);
    QCOMPARE(t.env.state->exportOptions.DXF_Put_Spectrum, spectrum);
    QCOMPARE(t.env.state->exportOptions.DXF_Put_XY, xy);

    const std::string dxf = readAll(path);
    // The drawing must start with group code 0 and SECTION and end with EOF, all with CRLF line
    // ends.
    QVERIFY(dxf.rfind("  0\r\nSECTION\r\n", 0) == 0);
    QCOMPARE(dxf.substr(dxf.size() - 7), std::string("\r\nEOF\r\n"));
    // "Rel. error [%]" appears exactly once when the radial plot is written, and not at all
    // otherwise. Spectrum bars appear as SOLID entities.
    QCOMPARE(count(dxf, "Rel. error [%]"), radial);
    QCOMPARE(count(dxf, "\r\nSOLID\r\n") > 0, spectrum == 1);  // histogram bars
    // The x-axis name is read from the main window. It must be non-empty, or the search would be
    // for a bare CRLF pair and could match anywhere.
    const std::string xName = t.env.text("lblXrizsa");
    QVERIFY(!xName.empty());
    QCOMPARE(count(dxf, "\r\n" + xName + "\r\n") > 0, xy == 1);
    // The heading is always there.
    QCOMPARE(count(dxf, "\r\nsample_a.apa\r\n"), 1);

    // The next showing offers the choices of this export.
    t.exportTo(path);
    t.env.services.messageBox.answer(MsgAnswer::No);
    // The reopened window shows the ticks chosen in this export, not the all-ticked start.
    for (int i = 0; i < 3; ++i) QCOMPARE(t.box(i)->isChecked(), want[i] == 1);
}

void FrmDXFOptionsTest::overwriteAnsweredNoLeavesTheOldFile() {
    Loaded t;
    const std::string path = outPath("ui_overwrite.dxf");
    {
        // Writes a small drawing in binary mode so the CRLF pairs stay as written; the temporary
        // stream is closed at the end of the statement, before readAll.
        std::ofstream(path, std::ios::binary) << "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    }
    const std::string old = readAll(path);
    t.exportTo(path);
    t.env.services.messageBox.answer(MsgAnswer::No);
    t.ok();
    // The overwrite question is asked when OK is pressed, and after No no further message follows
    // and the old bytes stay.
    QCOMPARE(t.env.services.messageBox.shown.size(), std::size_t(1));
    QCOMPARE(t.env.services.messageBox.shown[0], overwriteQuestion());
    QCOMPARE(readAll(path), old);

    t.exportTo(path);
    t.env.services.messageBox.answer(MsgAnswer::Yes);
    t.ok();
    // The Yes answer lets the export replace the file. All boxes are still ticked, so the radial
    // text is present.
    QVERIFY(readAll(path) != old);
    QVERIFY(readAll(path).find("Rel. error [%]") != std::string::npos);
}

void FrmDXFOptionsTest::noXYBoxWithoutAnXYPlot() {
    Loaded t;
    // With pictHideXY shown, the X-Y box is hidden but keeps its tick and the stored option stays
    // 1. Even so, the drawing gets no x-axis name.
    t.env.main().setVisible("pictHideXY", true);
    const std::string path = outPath("ui_no_xy.dxf");
    std::filesystem::remove(path);
    t.exportTo(path);
    QVERIFY(!t.box(2)->isVisible());
    QVERIFY(t.box(2)->isChecked());
    t.ok();
    QCOMPARE(t.env.state->exportOptions.DXF_Put_XY, 1);
    const std::string dxf = readAll(path);
    QCOMPARE(count(dxf, "\r\n" + t.env.text("lblXrizsa") + "\r\n"), 0);
}

}  // namespace ft

// QTEST_MAIN creates the application and runs the private slots. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ft::FrmDXFOptionsTest)
#include "frm_dxf_options_test.moc"
