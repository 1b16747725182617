// Pasting a grain table into the editor, saving only the selected grains and the
// crystal selection window.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "editor_env.h"

using namespace ft;
using ft::editorenv::cell;
using ft::editorenv::EditorEnv;

// Each slot builds its own EditorEnv and starts it, so the state, the windows and the scripted
// services of one test never reach another.
class EditorPasteSelectTest : public QObject {
    Q_OBJECT
private slots:
    void pasteATableFromASpreadsheet();
    void aRefusedPasteLeavesTheGridEmpty();
    void aZeroNiInAPastedTableRefusesEveryRow();
    void moreThan300RowsSayWhy();
    void saveSelectedOnly();
    void saveSelectedCancelledDialogKeepsTheModeOpen();
    void crystalSelectionRoundsAndRefuses();
    void crystalSelectionCloseBoxWorksAsOk();
};

void EditorPasteSelectTest::pasteATableFromASpreadsheet() {
    EditorEnv env;
    env.start();
    env.click("mnuFileItem(0)");
    FrmDataIn& ed = env.opened();
    // A header value typed before Paste shows two things: pressing Paste stores it into the state,
    // and the pasted table later starts a fresh sample whose boxes are empty.
    env.setBox(0, "Typed before");
    env.press("frmDATA_IN", "cmdPaste");
    QVERIFY(env.shown("frmPaste"));
    QCOMPARE(env.state->header.Locality, std::string("Typed before"));  // stored by the Paste button
    QCOMPARE(env.windows.window("frmPaste").windowTitle(), QString("Form1"));
    mainenv::saveScreenshot(env.windows.window("frmPaste"), "paste_window.png");
    // In this table the first column sums to 12+8+15=35 and the second to 30+25+33=88 over 3
    // grains, and row 3's third cell holds 50.
    env.services.clipboard.content = "12\t30\t40\r\n8\t25\t36\r\n15\t33\t50";  // no line end after the last row
    env.press("frmPaste", "cmdPaste");
    // A good paste closes the paste window without a message and fills the sums. The editor's own
    // Paste button is then hidden, since the grid now holds rows.
    QVERIFY(!env.shown("frmPaste"));
    QVERIFY(env.services.messageBox.shown.empty());
    QCOMPARE(env.caption("frmDATA_IN", "lblSum(2)"), std::string("3"));
    QCOMPARE(env.caption("frmDATA_IN", "lblSum(0)"), std::string("35"));
    QCOMPARE(env.caption("frmDATA_IN", "lblSum(1)"), std::string("88"));
    QCOMPARE(env.caption("frmDATA_IN", "lblRizsa(15)"), std::string("From Clipboard"));
    QVERIFY(!env.visible("frmDATA_IN", "cmdPaste"));
    QCOMPARE(cell(ed, 3, 3), std::string("50"));
    QCOMPARE(env.box(0), std::string(""));  // the sample was closed: the header is empty again
    // The missing line end after the last row neither drops that row nor adds an empty one.
    QCOMPARE(env.state->editorGrid.N_Rows, short(3));
}

void EditorPasteSelectTest::aRefusedPasteLeavesTheGridEmpty() {
    EditorEnv env;
    env.start();
    env.click("mnuFileItem(0)");
    FrmDataIn& ed = env.opened();
    env.press("frmDATA_IN", "cmdPaste");
    // The second row has only two fields, so its third value is missing and the whole table is
    // refused.
    env.services.clipboard.content = "12\t30\t40\r\n8\t25\r\n";
    env.press("frmPaste", "cmdPaste");
    QCOMPARE(env.services.messageBox.lastText(),
             std::string("One or more of the 'Ni' or 'Area' values are zero or not numeric! These columns must be "
                         "continuous! Check the selection and paste again only numeric data, please."));
    QVERIFY(!env.shown("frmPaste"));
    // Not even the valid first row reaches the grid, and Paste stays offered for another try.
    QCOMPARE(cell(ed, 1, 1), std::string(""));
    QCOMPARE(env.state->editorGrid.N_Rows, short(0));
    QVERIFY(env.visible("frmDATA_IN", "cmdPaste"));
}

// Row 10 of 25 has Ni 0: the editor would count only 9 rows and OK would keep 9 grains.
void EditorPasteSelectTest::aZeroNiInAPastedTableRefusesEveryRow() {
    EditorEnv env;
    env.start();
    env.click("mnuFileItem(0)");
    FrmDataIn& ed = env.opened();
    env.press("frmDATA_IN", "cmdPaste");
    std::string table;
    // Row i carries i, 30+i and 40, except that row 10 has 0 in the second field. For example, row
    // 9 is 9, 39, 40 and row 10 is 10, 0, 40.
    for (int i = 1; i <= 25; ++i) table += std::to_string(i) + "\t" + (i == 10 ? "0" : std::to_string(30 + i)) + "\t40\r\n";
    env.services.clipboard.content = table;
    env.press("frmPaste", "cmdPaste");
    // One message for the whole table, not one for each bad row.
    QCOMPARE(env.services.messageBox.shown.size(), std::size_t(1));
    QCOMPARE(env.services.messageBox.lastText(),
             std::string("One or more of the 'Ni' or 'Area' values are zero or not numeric! These columns must be "
                         "continuous! Check the selection and paste again only numeric data, please."));
    // Rows 1 to 9, which come before the zero, stay blank too.
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 3; ++c) QCOMPARE(cell(ed, r, c), std::string(""));
    QCOMPARE(env.state->editorGrid.N_Rows, short(0));
    // With no grain in the grid, the count label is empty rather than 0.
    QCOMPARE(env.caption("frmDATA_IN", "lblSum(2)"), std::string(""));
    QVERIFY(env.visible("frmDATA_IN", "cmdPaste"));
    mainenv::saveScreenshot(ed, "editor_refused_paste.png");
}

void EditorPasteSelectTest::moreThan300RowsSayWhy() {
    EditorEnv env;
    env.start();
    env.click("mnuFileItem(0)");
    FrmDataIn& ed = env.opened();
    env.press("frmDATA_IN", "cmdPaste");
    std::string table;
    // 301 identical rows, one more than the 300 the grid takes.
    for (int i = 1; i <= 301; ++i) table += "5\t7\t20\r\n";
    env.services.clipboard.content = table;
    env.press("frmPaste", "cmdPaste");
    QCOMPARE(env.services.messageBox.lastText(),
             std::string("You have copied more than 300 rows to the clipboard. The data grid takes at most 300 "
                         "crystals, thus the data are not pasted in this program. Repeat the copy with at most 300 "
                         "rows, please."));
    // Nothing is pasted, not even the first 300 rows.
    QCOMPARE(cell(ed, 1, 1), std::string(""));
    QCOMPARE(env.state->editorGrid.N_Rows, short(0));
}

void EditorPasteSelectTest::saveSelectedOnly() {
    EditorEnv env;
    env.start();
    env.openSample(mainenv::samplePath());
    env.click("mnuReject");
    auto* box = env.in<QLineEdit>("frmReject", "txtREre");
    // Entering 2 in the deselect box rejects crystal 2, leaving 5 of the sample's 6 accepted.
    QTest::keyClicks(box, "2");
    QTest::keyClick(box, Qt::Key_Return);
    env.press("frmReject", "cmdOK");
    QCOMPARE(env.state->grains.N_Accepted, 5);
    QTemporaryDir dir;
    // Points the default folder at the temporary directory so the dialog's initial folder can be
    // checked below.
    env.state->files.Default_Path = dir.path().toStdString();

    // With a rejection pending, this menu item opens the editor in its save-selected mode, shown
    // by Save_Selected and cmdSave2.
    env.click("mnuFileItem(3)");
    FrmDataIn& ed = env.opened();
    QVERIFY(env.state->flags.Save_Selected);
    QVERIFY(env.visible("frmDATA_IN", "cmdSave2"));
    QVERIFY(!env.visible("frmDATA_IN", "Frame1"));
    QCOMPARE(env.caption("frmDATA_IN", "lblRizsa(11)"),
             std::string("1 data rejected. You can save now only the remaining 5 data. In the text records of the new "
                         "file you can specify the features of this population (e.g. only euhedral)."));
    // Narrower than 5220 / 15 = 348 pixels in integer arithmetic, with Frame1 hidden in this mode.
    QVERIFY(ed.width() < 5220 / 15);
    mainenv::saveScreenshot(ed, "editor_save_selected.png");
    env.setBox(0, "Only euhedral");
    const QString path = QDir(dir.path()).filePath("selected.apa");
    env.services.fileDialog.choose(path.toStdString());
    env.press("frmDATA_IN", "cmdSave2");
    QVERIFY(!env.shown("frmDATA_IN"));
    QCOMPARE(env.services.fileDialog.calls.back().request.fileName, std::string("selected.apa"));
    QCOMPARE(env.services.fileDialog.calls.back().request.initDir, dir.path().toStdString());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to one character, so the ASCII checks below see the bytes as written.
    const QString text = QString::fromLatin1(f.readAll());
    // The file opens with the count of saved grains, 5, not the 6 held in memory.
    QVERIFY(text.startsWith("5,"));
    QVERIFY(text.contains("\"Only euhedral\""));
    QVERIFY(!text.contains("\r\n8,25,36"));  // grain 2 stays out
    // Rows are written comma-separated after CR LF. Grain 2 (8,25,36) is absent and grain 3
    // (15,33,50) is present.
    QVERIFY(text.contains("\r\n15,33,50"));
    QCOMPARE(env.state->grains.N_Crystals, 6);  // memory keeps every grain
    QCOMPARE(env.state->grains.Reject_Flag[2], 1.0f);
    // The mode ends once the file is written, while Data_Changed stays set.
    QVERIFY(!env.state->flags.Save_Selected);
    QVERIFY(env.state->flags.Data_Changed);
}

void EditorPasteSelectTest::saveSelectedCancelledDialogKeepsTheModeOpen() {
    EditorEnv env;
    env.start();
    env.openSample(mainenv::samplePath());
    // A rejection set straight in the state, without the selection window: crystal 1 is flagged
    // and the accepted count lowered to match, 5 of 6.
    env.state->grains.Reject_Flag[1] = 1;
    env.state->grains.N_Accepted = 5;
    env.click("mnuFileItem(3)");
    FrmDataIn& ed = env.opened();
    // The next file dialog is cancelled. The save then reports an error titled with the program
    // name.
    env.services.fileDialog.cancel();
    env.press("frmDATA_IN", "cmdSave2");
    QCOMPARE(env.services.messageBox.lastText(),
             std::string("Error encountered while trying to save the 'selected' file, please retry."));
    // The title is compared with its trailing blank.
    QCOMPARE(*env.services.messageBox.shown.back().title, std::string("SARVEL "));
    QVERIFY(env.shown("frmDATA_IN"));
    // The flag is cleared after the failed save, yet the window keeps its small layout when
    // activated again.
    QVERIFY(!env.state->flags.Save_Selected);
    ed.Form_Activate();  // coming back from another window: still the small save window
    QVERIFY(env.visible("frmDATA_IN", "cmdSave2"));
    QVERIFY(!env.visible("frmDATA_IN", "Frame1"));
    env.press("frmDATA_IN", "cmdCancel2");
    QVERIFY(!env.shown("frmDATA_IN"));
    QVERIFY(!env.state->flags.Save_Selected);
}

void EditorPasteSelectTest::crystalSelectionRoundsAndRefuses() {
    EditorEnv env;
    env.start();
    env.openSample(mainenv::samplePath());
    env.click("mnuReject");
    QVERIFY(env.shown("frmReject"));
    mainenv::saveScreenshot(env.windows.window("frmReject"), "crystal_selection.png");
    auto* deselect = env.in<QLineEdit>("frmReject", "txtREre");
    auto enter = [&](QLineEdit* box, const char* text) {
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    };
    // 3.5 rounds to crystal 4.
    enter(deselect, "3.5");
    QCOMPARE(env.state->grains.Reject_Flag[4], 1.0f);
    // 2.5 rounds to 2, not 3, so crystal 3 stays accepted. Together with 3.5 giving 4, ties go to
    // the even number.
    enter(deselect, "2.5");
    QCOMPARE(env.state->grains.Reject_Flag[2], 1.0f);
    QCOMPARE(env.state->grains.Reject_Flag[3], 0.0f);
    // 7 is outside 1 to 6, so it is refused and the box is cleared.
    enter(deselect, "7");
    QCOMPARE(env.services.messageBox.lastText(), std::string("Crystal number must be between 1 and 6"));
    QCOMPARE(deselect->text(), QString());
    // The second box takes a crystal back: crystal 4 is accepted again.
    enter(env.in<QLineEdit>("frmReject", "txtREre_re"), "4");
    QCOMPARE(env.state->grains.Reject_Flag[4], 0.0f);
    env.press("frmReject", "cmdRejectAll");
    env.press("frmReject", "cmdOK");
    // With every crystal rejected, OK refuses under a message without a title. The window stays
    // open and N_Accepted stays 0.
    QCOMPARE(env.services.messageBox.lastText(), std::string("Too many crystals are rejected, keep at least two, please."));
    QVERIFY(!env.services.messageBox.shown.back().title.has_value());
    QVERIFY(env.shown("frmReject"));
    QCOMPARE(env.state->grains.N_Accepted, 0);
    // Restore clears all flags, then rejecting crystal 6 leaves 5 accepted, enough for OK.
    env.press("frmReject", "cmdRestore");
    enter(deselect, "6");
    env.press("frmReject", "cmdOK");
    QVERIFY(!env.shown("frmReject"));
    QCOMPARE(env.state->grains.N_Accepted, 5);
    // An accepted selection asks for a recalculation and shows Line3 on the main window.
    QVERIFY(env.state->flags.Recalc_Pending);
    QVERIFY(!env.main().control("Line3")->isHidden());
}

void EditorPasteSelectTest::crystalSelectionCloseBoxWorksAsOk() {
    EditorEnv env;
    env.start();
    env.openSample(mainenv::samplePath());
    env.click("mnuReject");
    env.press("frmReject", "cmdRejectAll");
    QWidget& w = env.windows.window("frmReject");
    // close() returns false while every crystal is rejected, the same refusal as OK.
    QVERIFY(!w.close());
    QVERIFY(env.shown("frmReject"));
    env.press("frmReject", "cmdRestore");
    // After Restore the close box is accepted, and like OK it sets Recalc_Pending with all 6
    // crystals accepted.
    QVERIFY(w.close());
    QVERIFY(env.state->flags.Recalc_Pending);
    QCOMPARE(env.state->grains.N_Accepted, 6);
}

QTEST_MAIN(EditorPasteSelectTest)
#include "editor_paste_select_test.moc"
