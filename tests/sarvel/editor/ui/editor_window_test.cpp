// The sample editor as a user drives it: a sample typed in from nothing, a loaded one
// edited, OK's refusals, Cancel, the grid's keys and the help window.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>

#include "editor_env.h"
#include "platform/core/number_format.h"
#include "platform/core/today.h"
#include "tests/support/readable_widgets.h"

using namespace ft;
using ft::editorenv::cell;
using ft::editorenv::EditorEnv;
using ft::editorenv::grid;
using ft::editorenv::typeKeys;

namespace {

// A push button shows its caption whole when the text fits inside the style's bevel.
bool captionWhole(QPushButton* b) {
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    // The style option is filled as for painting the button, so the contents rectangle is the room
    // left inside its bevel and padding.
    const QRect inside = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
    // Compared in pixels of the button's own font. A caption exactly as wide as the rectangle
    // still counts as whole.
    return b->fontMetrics().horizontalAdvance(b->text()) <= inside.width();
}

// The click runs the radio button's handlers as a user's would. If the button is missing, QVERIFY2
// fails the test naming it and returns.
void chooseOption(EditorEnv& env, const char* name) {
    auto* o = env.in<QRadioButton>("frmDATA_IN", name);
    QVERIFY2(o, name);
    o->click();
}

}  // namespace

// Each slot starts its own EditorEnv, so flags, grids and message logs set in one test do not
// reach another.
class EditorWindowTest : public QObject {
    Q_OBJECT
private slots:
    void newSampleTypedInShowsItsResults();
    void theFullStopKeyIsTheDecimalPoint();
    void codeAndTextCellsTakeLettersAndTexts();
    void editLoadedSampleDeleteAGrainAndOk();
    void aRefusedOkThenCancelLeavesTheSample();
    void deselectAllThenCancelRestoresTheFlags();
    void doubleQuoteInAHeaderBoxBecomesABlank();
    void optionsSwitchTheCalibrationFields();
    void compositeCoverHidesTheCalibration();
    void helpShowsItsTextOnce();
    void aLoadedLongLocalityIsKeptWhole();
    void typingStopsAt17Characters();
    void todayFillsTheDateOfCounting();
    void theGrainGridShowsTheWidestValueOfEveryColumnWhole();
};

void EditorWindowTest::newSampleTypedInShowsItsResults() {
    EditorEnv env;
    env.start();
    env.click("mnuFileItem(0)");
    FrmDataIn& ed = env.opened();
    // A new sample opens the editor with Edit_Request set and an empty grid, so Paste is offered
    // and Delete hidden.
    QVERIFY(env.state->flags.Edit_Request);
    QCOMPARE(env.caption("frmDATA_IN", "lblRizsa(15)"), std::string("NEW INPUT"));
    QVERIFY(!env.visible("frmDATA_IN", "lblRizsa(0)"));
    QVERIFY(env.visible("frmDATA_IN", "cmdPaste"));
    auto* paste = env.in<QPushButton>("frmDATA_IN", "cmdPaste");
    QCOMPARE(paste->text(), QString("Paste data table from clipboard"));
    QVERIFY2(captionWhole(paste), qPrintable(QString::number(paste->width())));
    mainenv::saveScreenshot(ed, "editor_new_paste.png");
    QVERIFY(!env.visible("frmDATA_IN", "cmdDelete"));
    QVERIFY(!env.visible("frmDATA_IN", "txtInp(4)"));
    QCOMPARE(env.caption("frmDATA_IN", "lblSum(2)"), std::string(""));
    QCOMPARE(env.box(9), std::string("100"));  // the settings' grid size

    chooseOption(env, "optGlass(3)");  // CN 5
    chooseOption(env, "optMineral(1)");
    env.setBox(5, "10");
    env.setBox(6, "350");
    env.setBox(7, "10");
    env.in<QComboBox>("frmDATA_IN", "comboIrr")->setCurrentIndex(0);
    QWidget* g = grid(ed);
    g->setFocus();
    // Three rows are typed, each ended by Down then Home: 10,20,5 then 15,30,5 then 5,25,4. The
    // first column gives 10+15+5=30 and the second 20+30+25=75.
    typeKeys(g, "10>20>5vh15>30>5vh5>25>4v");
    QCOMPARE(env.caption("frmDATA_IN", "lblSum(0)"), std::string("30"));
    QCOMPARE(env.caption("frmDATA_IN", "lblSum(1)"), std::string("75"));
    QCOMPARE(env.caption("frmDATA_IN", "lblSum(2)"), std::string("3"));
    // Once the grid holds rows, Paste is hidden and Delete shown.
    QVERIFY(!env.visible("frmDATA_IN", "cmdPaste"));
    QVERIFY(env.visible("frmDATA_IN", "cmdDelete"));
    mainenv::saveScreenshot(ed, "editor_new.png");

    // All fields are valid, so OK closes the window without a message and the main window shows
    // the results.
    env.press("frmDATA_IN", "cmdOK");
    QVERIFY(env.services.messageBox.shown.empty());
    QVERIFY(!env.shown("frmDATA_IN"));
    // ln(1 + 0.5 * 1.55125e-10 * 350 * 10e5 * 30 / 75) / 1.55125e-10 / 1e6 = 69.62 Ma
    QCOMPARE(env.text("lblData(0)"), std::string("3"));
    QCOMPARE(env.text("lblData(2)"), std::string("30"));
    QCOMPARE(env.text("lblData(3)"), std::string("75"));
    // The age is shown with one decimal, so 69.62 reads 69.6.
    QCOMPARE(env.text("lblData(20)"), std::string("69.6"));
    QCOMPARE(env.state->calibration.Nd, 5210.0);  // the settings' Nd of IRR-2021-1
    QCOMPARE(env.state->calibration.Glass_Name, std::string("CN_5"));
    QVERIFY(env.state->flags.Data_Changed);
    // A typed sample has no file name yet.
    QCOMPARE(env.state->files.Dlg_File_Name, std::string("Untitled"));
    QVERIFY(env.main().menuItem("mnuFileItem(2)")->isEnabled());
    QVERIFY(env.main().isEnabled("frmZeta.cmdActual"));  // by name, whether that window exists yet or not
    // With a sample held, mnuFileItem(2) is enabled and mnuFileItem(0), which opened this empty
    // editor, is disabled.
    QVERIFY(!env.main().menuItem("mnuFileItem(0)")->isEnabled());
}

void EditorWindowTest::theFullStopKeyIsTheDecimalPoint() {
    EditorEnv env;
    env.start();
    env.click("mnuFileItem(0)");
    FrmDataIn& ed = env.opened();
    QWidget* g = grid(ed);
    g->setFocus();
    // Qt's code of the full stop is 46, the virtual code of Delete: it must not delete.
    typeKeys(g, "12.5");
    QCOMPARE(cell(ed, 1, 1), std::string("12.5"));
    QVERIFY(env.visible("frmDATA_IN", "cmdUndo"));
    // lblAblak echoes the text of the cell being edited.
    QCOMPARE(env.caption("frmDATA_IN", "lblAblak"), std::string("12.5"));
    mainenv::saveScreenshot(ed, "editor_typing.png");  // Undo and the echo of the cell
    typeKeys(g, "x");
    // Delete removes one character, here the leading 1, leaving 2.5.
    QCOMPARE(cell(ed, 1, 1), std::string("2.5"));
    typeKeys(g, "<");  // Backspace once, not twice
    QCOMPARE(cell(ed, 1, 1), std::string("2."));
    // A keypad digit types like a main-row one, turning 2. into 2.8.
    QTest::keyClick(g, Qt::Key_8, Qt::KeypadModifier);
    QCOMPARE(cell(ed, 1, 1), std::string("2.8"));
    typeKeys(g, "e");
    QCOMPARE(cell(ed, 1, 1), std::string("2.8"));
    // currentRow is zero-based, so 1 is the second grain's row.
    QCOMPARE(grid(ed)->currentRow(), 1);  // Enter moved one row down
    // Undo is offered only while a cell is open for editing. Enter closed it and marked the data
    // changed.
    QVERIFY(!env.visible("frmDATA_IN", "cmdUndo"));
    QVERIFY(env.state->flags.Data_Changed);
    // Undo restores the value the cell had when its edit opened.
    typeKeys(g, "7");
    env.press("frmDATA_IN", "cmdUndo");
    QCOMPARE(cell(ed, 2, 1), std::string(""));
}

void EditorWindowTest::codeAndTextCellsTakeLettersAndTexts() {
    EditorEnv env;
    env.start();
    env.click("mnuFileItem(0)");
    FrmDataIn& ed = env.opened();
    QTableWidget* g = grid(ed);
    g->setFocus();
    // Column index 7 is the eighth column, S, which takes code letters.
    g->setCurrentCell(0, 7);  // S
    // A lower-case y is stored as Y.
    QTest::keyClick(g, 'y');
    QCOMPARE(cell(ed, 1, 8), std::string("Y"));
    QTest::keyClick(g, 'c', Qt::ControlModifier);  // a shortcut types nothing
    QCOMPARE(cell(ed, 1, 8), std::string("Y"));
    // x is not an accepted code. It empties the cell and raises one message about the column's
    // use.
    QTest::keyClick(g, 'x');
    QCOMPARE(cell(ed, 1, 8), std::string(""));
    QCOMPARE(env.services.messageBox.shown.size(), std::size_t(1));
    QVERIFY(env.services.messageBox.lastText().rfind("This record is for the selection", 0) == 0);
    // Column index 12 is the thirteenth column, which takes free text.
    g->setCurrentCell(0, 12);  // Comment
    QTest::keyClicks(g, "ab");
    QTest::keyClick(g, Qt::Key_Backspace);
    QTest::keyClicks(g, "C.5");
    // Backspace removed the b, then C.5 was appended, giving aC.5.
    QCOMPARE(cell(ed, 1, 13), std::string("aC.5"));
    const QPoint s2 = g->visualItemRect(g->item(1, 7)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, s2);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, s2);
    // A click then a double click on row 2's S cell fills it with N.
    QCOMPARE(cell(ed, 2, 8), std::string("N"));
    // The grid's store outlives the window.
    env.press("frmDATA_IN", "cmdCancel");
    QVERIFY(!env.shown("frmDATA_IN"));
    // Grid_Cells is indexed column first, then row, both from 1: [13][1] is the cell at row 1,
    // column 13 and [8][2] is the one at row 2, column 8.
    QCOMPARE(env.state->editorGrid.Grid_Cells[13][1].toText(), std::string("aC.5"));
    QCOMPARE(env.state->editorGrid.Grid_Cells[8][2].toText(), std::string("N"));
}

void EditorWindowTest::editLoadedSampleDeleteAGrainAndOk() {
    EditorEnv env;
    env.start();
    env.openSample(mainenv::samplePath());
    env.click("mnuInput");
    FrmDataIn& ed = env.opened();
    QCOMPARE(env.caption("frmDATA_IN", "lblSum(2)"), std::string("6"));
    QCOMPARE(env.caption("frmDATA_IN", "lblSum(0)"), std::string("70"));
    QCOMPARE(env.caption("frmDATA_IN", "lblRizsa(15)"), std::string("sample_a.apa"));
    QCOMPARE(env.box(0), std::string("Mecsek Hills"));
    QVERIFY(!env.visible("frmDATA_IN", "cmdPaste"));
    // Cleared so the later check shows that the deletion itself sets it.
    env.state->flags.Data_Changed = false;

    env.press("frmDATA_IN", "cmdDelete");
    QVERIFY(env.visible("frmDATA_IN", "txtDelNumber"));
    // OK is disabled while a crystal number is being asked for.
    QVERIFY(!env.in<QPushButton>("frmDATA_IN", "cmdOK")->isEnabled());
    mainenv::saveScreenshot(ed, "editor_delete_mode.png");
    auto* box = env.in<QLineEdit>("frmDATA_IN", "txtDelNumber");
    // 2.5 is refused rather than rounded, unlike in the crystal selection window, and the range
    // message is reused.
    QTest::keyClicks(box, "2.5");
    QTest::keyClick(box, Qt::Key_Return);  // crystal numbers are whole
    QCOMPARE(env.services.messageBox.lastText(), std::string("Crystal number must be between 1 and 6"));
    QTest::keyClicks(box, "2");
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(!env.visible("frmDATA_IN", "txtDelNumber"));
    QCOMPARE(env.caption("frmDATA_IN", "lblSum(2)"), std::string("5"));
    // Grain 2 had 8 in the first column, so the sum falls 70 - 8 = 62, and grain 3's 15 moves up
    // into row 2.
    QCOMPARE(env.caption("frmDATA_IN", "lblSum(0)"), std::string("62"));
    QCOMPARE(cell(ed, 2, 1), std::string("15"));
    QVERIFY(env.state->flags.Data_Changed);
    QCOMPARE(env.state->grains.N_Crystals, 6);  // the model waits for OK

    env.press("frmDATA_IN", "cmdOK");
    QVERIFY(!env.shown("frmDATA_IN"));
    // Only OK copies the deletion into the model.
    QCOMPARE(env.state->grains.N_Crystals, 5);
    QCOMPARE(env.text("lblData(2)"), std::string("62"));
    QCOMPARE(env.text("lblData(3)"), std::string("140"));
    // ln(1 + 0.5 * 1.55125e-10 * 350 * 12.5e5 * 62 / 140) / 1.55125e-10 / 1e6
    const double l = 1.55125e-10;
    const double age = std::log(1 + 0.5 * l * 350 * 12.5e5 * 62.0 / 140.0) / l / 1e6;
    QCOMPARE(env.text("lblData(20)"), formatPattern(age, "0.0"));
    // The formula gives about 96.15, which the 0.0 pattern shows as 96.2. Both the computed and
    // the literal form are checked.
    QCOMPARE(env.text("lblData(20)"), std::string("96.2"));
}

void EditorWindowTest::aRefusedOkThenCancelLeavesTheSample() {
    EditorEnv env;
    env.start();
    env.openSample(mainenv::samplePath());
    env.click("mnuInput");
    FrmDataIn& ed = env.opened();
    env.setBox(0, "Elsewhere");
    // An empty irradiation code makes OK refuse.
    env.in<QComboBox>("frmDATA_IN", "comboIrr")->setEditText("");
    QWidget* g = grid(ed);
    g->setFocus();
    // 99 is typed into grain 1's first cell and committed with Down.
    typeKeys(g, "99v");
    env.press("frmDATA_IN", "cmdOK");
    QCOMPARE(env.services.messageBox.lastText(), std::string("Enter the Irradiation Code!"));
    QCOMPARE(*env.services.messageBox.shown.back().title, std::string());
    QVERIFY(env.shown("frmDATA_IN"));
    QCOMPARE(env.state->header.Locality, std::string("Mecsek Hills"));
    // A refused OK writes nothing back: the locality and grain 1's loaded 12 are unchanged.
    QCOMPARE(env.state->grains.Gr_Ns[1], 12.0);
    env.press("frmDATA_IN", "cmdCancel");
    QVERIFY(!env.shown("frmDATA_IN"));
    QCOMPARE(env.state->header.Locality, std::string("Mecsek Hills"));
    QCOMPARE(env.state->header.Sample_Irr_Code, std::string("IRR-2021-1"));
    QCOMPARE(env.state->grains.Gr_Ns[1], 12.0);
    // Cancel also empties the grid store to zero rows.
    QCOMPARE(env.state->editorGrid.N_Rows, short(0));
}

void EditorWindowTest::deselectAllThenCancelRestoresTheFlags() {
    EditorEnv env;
    env.start();
    env.openSample(mainenv::samplePath());
    // Crystal 3 is rejected straight in the state before the editor opens. Its S cell then shows
    // N.
    env.state->grains.Reject_Flag[3] = 1;
    env.state->grains.N_Accepted = 5;
    env.click("mnuInput");
    FrmDataIn& ed = env.opened();
    QCOMPARE(cell(ed, 3, 8), std::string("N"));
    env.press("frmDATA_IN", "cmdDeselectAll");
    // Deselect All changes the model's count at once, before any OK.
    QCOMPARE(env.state->grains.N_Accepted, 0);
    QCOMPARE(cell(ed, 6, 8), std::string("N"));
    env.press("frmDATA_IN", "cmdCancel");
    // Cancel puts back the flags as they were at opening: only crystal 3 rejected.
    QCOMPARE(env.state->grains.N_Accepted, 5);
    QCOMPARE(env.state->grains.Reject_Flag[3], 1.0f);
    QCOMPARE(env.state->grains.Reject_Flag[4], 0.0f);
    // The close box leaves as Cancel does.
    env.click("mnuInput");
    env.opened();
    env.press("frmDATA_IN", "cmdSelectAll");
    QCOMPARE(env.state->grains.N_Accepted, 6);
    // close() is accepted and restores the flags just as Cancel did.
    QVERIFY(env.editor().close());
    QVERIFY(!env.shown("frmDATA_IN"));
    QCOMPARE(env.state->grains.N_Accepted, 5);
    QCOMPARE(env.state->grains.Reject_Flag[3], 1.0f);
}

void EditorWindowTest::doubleQuoteInAHeaderBoxBecomesABlank() {
    EditorEnv env;
    env.start();
    env.click("mnuFileItem(0)");
    env.opened();
    auto* locality = env.in<QLineEdit>("frmDATA_IN", "txtInp(0)");
    locality->setFocus();
    env.state->flags.Data_Changed = false;
    // The first quote leaves Data_Changed unset.
    QTest::keyClick(locality, '"');
    QVERIFY(!env.state->flags.Data_Changed);  // the refused key is no change
    QTest::keyClicks(locality, "a\"b");
    QVERIFY(env.state->flags.Data_Changed);
    // Each quote became a blank, including the first one, as the leading blank of " a b" shows.
    QCOMPARE(locality->text(), QString(" a b"));
    QCOMPARE(env.services.messageBox.lastText(),
             std::string("Do not use   \"   in these fields. The data files use this character to separate the text "
                         "records."));
    QVERIFY(!env.services.messageBox.shown.back().title.has_value());  // the program's name
    // Pasted text loses its double quotes as well.
    locality->clear();
    env.services.clipboard.content = "x\"y";
    // The system clipboard is set too, since QLineEdit::paste reads it.
    QApplication::clipboard()->setText("x\"y");
    locality->paste();
    QCOMPARE(locality->text().contains('"'), false);
}

void EditorWindowTest::optionsSwitchTheCalibrationFields() {
    EditorEnv env;
    env.start();
    env.click("mnuFileItem(0)");
    env.opened();
    chooseOption(env, "optMineral(1)");
    chooseOption(env, "optGlass(7)");
    // optGlass(7) swaps the labels to fluence and Lambda F. It shows txtInp(4) instead of the
    // irradiation list and fills the disabled txtInp(6) with 8.46.
    QCOMPARE(env.caption("frmDATA_IN", "lblRizsa(18)"), std::string("Fluence      (10^15 n/cm^2)"));
    QCOMPARE(env.caption("frmDATA_IN", "lblRizsa(16)"), std::string("Lambda F"));
    QVERIFY(env.visible("frmDATA_IN", "txtInp(4)"));
    QVERIFY(!env.visible("frmDATA_IN", "comboIrr"));
    QVERIFY(!env.in<QLineEdit>("frmDATA_IN", "txtInp(6)")->isEnabled());
    QCOMPARE(env.box(6), std::string("8.46"));
    mainenv::saveScreenshot(env.editor(), "editor_activation.png");
    chooseOption(env, "optGlass(2)");
    // optGlass(2) brings back the RhoD label and the irradiation list.
    QCOMPARE(env.caption("frmDATA_IN", "lblRizsa(18)"), std::string("RhoD             (10^5 tr/cm^2)"));
    QVERIFY(env.visible("frmDATA_IN", "comboIrr"));
    QVERIFY(!env.visible("frmDATA_IN", "txtInp(4)"));
    chooseOption(env, "optMineral(4)");
    QVERIFY(env.visible("frmDATA_IN", "txtInp(8)"));
    // optMineral(4) shows txtInp(8) and empties txtInp(6).
    QCOMPARE(env.box(6), std::string(""));
    mainenv::saveScreenshot(env.editor(), "editor_other_mineral.png");
    // The irradiation code is only picked from the list.
    auto* combo = env.in<QComboBox>("frmDATA_IN", "comboIrr");
    combo->setEditText("IRR");
    QTest::keyClick(combo, Qt::Key_Down);
    // Text typed in the list is wiped on the next key and a message is shown.
    QCOMPARE(combo->currentText(), QString(""));
    QVERIFY(env.services.messageBox.lastText().rfind("You can not type direct the irradiation code here.", 0) == 0);
}

void EditorWindowTest::compositeCoverHidesTheCalibration() {
    EditorEnv env;
    env.start();
    env.openSample(mainenv::samplePath());
    // Data_State is set to 6 straight in the state before the editor opens.
    env.state->flags.Data_State = 6;
    env.click("mnuInput");
    FrmDataIn& ed = env.opened();
    QVERIFY(env.visible("frmDATA_IN", "pictHideIRR"));
    QVERIFY(env.visible("frmDATA_IN", "pictHideGLASS"));
    QVERIFY(!env.in<QWidget>("frmDATA_IN", "Frame2")->isEnabled());
    // Nothing of the rows it covers peeps out beside it.
    const QRect cover = env.in<QWidget>("frmDATA_IN", "pictHideIRR")->geometry();
    for (const char* covered : {"comboIrr", "txtInp(5)", "txtInp(6)", "txtInp(7)", "txtInp(9)"})
        QVERIFY2(cover.contains(env.in<QWidget>("frmDATA_IN", covered)->geometry()), covered);
    mainenv::saveScreenshot(ed, "editor_composite.png");
    // OK passes without the calibration under the cover.
    env.state->calibration.Glass_Index = 0;
    // Together with Glass_Index 0, the empty code would otherwise be refused, as OK does in the
    // loaded-sample test.
    env.in<QComboBox>("frmDATA_IN", "comboIrr")->setEditText("");
    env.press("frmDATA_IN", "cmdOK");
    QVERIFY(env.services.messageBox.shown.empty());
    QVERIFY(!env.shown("frmDATA_IN"));
}

void EditorWindowTest::helpShowsItsTextOnce() {
    EditorEnv env;
    env.start();
    env.click("mnuFileItem(0)");
    env.opened();
    env.press("frmDATA_IN", "cmdHelp");
    env.press("frmDATA_IN", "cmdHelp");
    QVERIFY(env.shown("frmDATA_HLP"));
    auto* text = env.in<QLabel>("frmDATA_HLP", "lblWas");
    // Help is pressed twice, so a repeated text would double the word's count above 7.
    QCOMPARE(text->text().count("NUMBER"), 7);
    QCOMPARE(text->font().family(), QString("Courier New"));
    mainenv::saveScreenshot(env.windows.window("frmDATA_HLP"), "editor_help.png");
    env.press("frmDATA_HLP", "cmdClose");
    QVERIFY(!env.shown("frmDATA_HLP"));
}

void EditorWindowTest::todayFillsTheDateOfCounting() {
    EditorEnv env;
    env.start();
    env.click("mnuFileItem(0)");
    env.opened();
    env.state->flags.Data_Changed = false;
    // Fixes the day Today reads for as long as this object lives.
    ScopedToday fixed({2007, 3, 5});
    env.press("frmDATA_IN", "cmdToday");
    // Day without a leading zero, abbreviated month with a full stop and a two-digit year.
    QCOMPARE(env.box(12), std::string("5 Mar. 07"));
    // Filling the date does not count as a data change.
    QVERIFY(!env.state->flags.Data_Changed);
}

void EditorWindowTest::aLoadedLongLocalityIsKeptWhole() {
    EditorEnv env;
    env.start();
    env.openSample(std::string(FT_TEST_DATA_DIR) + "/editor/long_locality.apa");
    // The loaded locality is 19 characters, 2 over what typing allows, and is kept whole.
    QCOMPARE(env.state->header.Locality, std::string("Oracle ds1_single20"));
    env.click("mnuInput");
    FrmDataIn& ed = env.opened();
    QCOMPARE(env.box(0), std::string("Oracle ds1_single20"));
    mainenv::saveScreenshot(ed, "editor_long_locality.png");
    env.press("frmDATA_IN", "cmdOK");
    QVERIFY(!env.shown("frmDATA_IN"));
    QCOMPARE(env.state->header.Locality, std::string("Oracle ds1_single20"));

    // Edited, the text may shrink but never grow again.
    env.click("mnuInput");
    env.opened();
    auto* box = env.in<QLineEdit>("frmDATA_IN", "txtInp(0)");
    box->setFocus();
    box->end(false);
    QTest::keyClick(box, Qt::Key_X);
    // With the caret at the end, X is refused because the text is already over 17 characters.
    QCOMPARE(box->text(), QString("Oracle ds1_single20"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "ab");
    // Two Backspaces bring it to 17 characters. The limit is then reached, so ab is refused as
    // well.
    QCOMPARE(box->text(), QString("Oracle ds1_single"));
    env.press("frmDATA_IN", "cmdOK");
    QCOMPARE(env.state->header.Locality, std::string("Oracle ds1_single"));
}

void EditorWindowTest::typingStopsAt17Characters() {
    EditorEnv env;
    env.start();
    env.click("mnuFileItem(0)");
    env.opened();
    auto* box = env.in<QLineEdit>("frmDATA_IN", "txtInp(0)");
    box->setFocus();
    QTest::keyClicks(box, "Oracle ds1_single20");
    // Oracle ds1_single is 17 characters, so the final 20 is dropped.
    QCOMPARE(box->text(), QString("Oracle ds1_single"));
}

void EditorWindowTest::theGrainGridShowsTheWidestValueOfEveryColumnWhole() {
    // Counts of 99999 tracks, area and measured values of four whole digits and two
    // decimals, the code letters; typed into grain 1.
    const char* widest[] = {"99999", "99999", "9999.99", "9999.99", "9999.99", "9999.99", "9999.99", "N", "R", "W", "W"};
    EditorEnv env;
    env.start();
    env.click("mnuFileItem(0)");
    FrmDataIn& ed = env.opened();
    auto* g = qobject_cast<QTableWidget*>(grid(ed));
    QVERIFY(g);
    g->setFocus();
    for (int c = 1; c <= 11; ++c) {
        // setCurrentCell counts from zero, so c - 1 is column c of the grid.
        g->setCurrentCell(0, c - 1);
        for (const char* k = widest[c - 1]; *k; ++k) QTest::keyClick(g, *k);
        QTest::keyClick(g, Qt::Key_Down);
        // Down commits the typed text before it is read back.
        QCOMPARE(g->item(0, c - 1)->text(), QString(widest[c - 1]));
    }
    // Pending events are handled first so the column widths are settled before they are measured.
    QCoreApplication::processEvents();
    // An empty list means no cell of columns 0 to 10 is shown cut off. Otherwise the first cut
    // cell names the failure.
    const std::vector<std::string> cut = ft::test::gridCellsCutOff(*g, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    QVERIFY2(cut.empty(), cut.empty() ? "" : cut.front().c_str());
    mainenv::saveScreenshot(ed, "editor_widest.png");
}

QTEST_MAIN(EditorWindowTest)
#include "editor_window_test.moc"
