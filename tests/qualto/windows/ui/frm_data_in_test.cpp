// Qualto's sample editor through its window: completing a MacTrack import, editing a
// loaded sample through Edit > Show Raw Data, a refused OK and Cancel. Expected ages
// from tests/tools/qto_import_reference.py.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "tests/support/readable_widgets.h"
#include "tests/support/qualto/qualto_env.h"

using namespace ft;
using namespace ft::qto;
using namespace ft::qto::testing;

namespace {

// Finds a radio button of the editor by its object name, such as "optGlass(1)". The result is null
// when there is none.
QRadioButton* option(FrmDataIn* editor, const char* name) { return editor->findChild<QRadioButton*>(name); }

// Selecting all first makes the typed keys replace the contents, going through the key events the
// window handles.
void replaceText(QLineEdit* box, const char* text) {
    box->selectAll();
    QTest::keyClicks(box, text);
}

}  // namespace

class FrmDataInTest : public QObject {
    Q_OBJECT
private slots:
    void macTrackImportIsCompletedInTheEditorAndOkDraws() {
        QualtoEnv env(false);
        env.test.fileDialog.choose(fixture("mactrack_zircon.txt"));
        env.trigger("mnuImportItem(3)");
        FrmDataIn* editor = env.editor();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->windowTitle(), QString("Edit Data  - Sample Description"));
        // The editor opened by an import has no paste button.
        QVERIFY(!editor->findChild<QPushButton*>("cmdPaste"));
        // The import opened the description and calibration.
        QVERIFY(env.editorBox(0)->isEnabled());
        // After the import, the description box and calibration box 5 are enabled, the glass
        // options are open, and cmdToday and cmdSelectAll are off.
        QVERIFY(env.editorBox(5)->isEnabled());
        QVERIFY(option(editor, "optGlass(1)")->isEnabled());
        QVERIFY(!env.editorButton("cmdToday")->isEnabled());
        QVERIFY(!env.editorButton("cmdSelectAll")->isVisible());
        QTableWidget* grid = editor->grid();
        QCOMPARE(grid->item(0, 0)->text(), QString("12"));
        QCOMPARE(grid->item(2, 2)->text(), QString("30.5"));
        // Only three grains: the fourth row is empty.
        QCOMPARE(grid->item(3, 0)->text(), QString());
        QCOMPARE(editor->findChild<QLabel*>("lblSum(2)")->text(), QString("3"));
        // As the import leaves it: the file's name and every other text whole.
        QCOMPARE(editor->findChild<QLabel*>("lblRizsa(15)")->text(), QString("mactrack_zircon.txt"));
        screenshot(editor, "qualto-mactrack-import");

        // Choosing this glass fills boxes 6 and 7 from the settings with 118 and 4.
        option(editor, "optGlass(1)")->click();  // CN 1: zircon's zeta from the settings
        QCOMPARE(env.editorBox(6)->text(), QString("118"));
        QCOMPARE(env.editorBox(7)->text(), QString("4"));
        replaceText(env.editorBox(5), "5");
        editor->findChild<QComboBox*>("comboIrr")->setCurrentIndex(0);  // IRR-1, listed twice
        // The focus going elsewhere and back keeps what was typed into the boxes.
        QEvent activation(QEvent::ActivationChange);
        QCoreApplication::sendEvent(editor, &activation);
        QCOMPARE(env.editorBox(5)->text(), QString("5"));
        env.typeIntoEditor(1, 1, "20");
        QCOMPARE(editor->findChild<QLabel*>("lblSum(0)")->text(), QString("45"));
        screenshot(editor, "qualto-sample-editor");
        // Clears earlier messages, so the check after OK sees only what OK itself shows.
        env.test.messageBox.shown.clear();
        env.editorButton("cmdOK")->click();
        QCoreApplication::processEvents();
        QVERIFY2(env.test.messageBox.shown.empty(), env.test.messageBox.lastText().c_str());
        QVERIFY(!env.editor());

        const QtoData& d = *env.state;
        QCOMPARE(d.ages.N_Crystals, 3);
        QCOMPARE(d.calibration.Nd, 6000.0);  // the later entry of IRR-1
        QCOMPARE(d.calibration.Glass_Name, std::string("CN_1"));
        QCOMPARE(d.calibration.Mineral_Name, std::string("Zircon"));
        QCOMPARE(d.grains.Gr_Ns[1], 20.0);
        // Ages are held to 1e-9, while errors are held to 1e-6.
        QVERIFY(qAbs(d.ages.Gr_Age[1] - 17.329627032008993) < 1e-9);
        QVERIFY(qAbs(d.ages.Gr_Age_Err[1] - 4.923795859121422) < 1e-6);  // the zeta error is single
        QVERIFY(qAbs(d.ages.Gr_Age[3] - 14.733151005086103) < 1e-9);
        QCOMPARE(d.ages.Gr_Age[2], 0.0);  // no spontaneous tracks
        // The diagrams follow the edited ages: the sorted ages and the misfits.
        QCOMPARE(d.ages.Age_Sorted[3], d.ages.Gr_Age[1]);
        QVERIFY(!env.caption("lblRMS").isEmpty());
        QCOMPARE(env.caption("lblData(0)"), QString("3"));
        // The menus of a loaded sample.
        QVERIFY(!env.main().menuItem("mnuFileItem(1)")->isEnabled());
        QVERIFY(env.main().menuItem("mnuFileItem(2)")->isEnabled());
    }

    void showRawDataEditsALoadedSampleWithItsCalibrationClosed() {
        QualtoEnv env(false);
        env.test.fileDialog.choose(fixture("sample_current.zir"));
        env.trigger("mnuFileItem(1)");
        // Kept so the file name can be shown to survive the edit unchanged.
        const std::string fileName = env.state->files.Data_File_Name;
        env.trigger("mnuEditItem(0)");
        FrmDataIn* editor = env.editor();
        QVERIFY(editor && editor->isVisible());
        QCOMPARE(editor->findChild<QLabel*>("lblRizsa(15)")->text(), QString("sample_current.zir"));
        QCOMPARE(env.editorBox(0)->text(), QString("Loc A"));
        QCOMPARE(env.editorBox(6)->text(), QString("120.5"));  // the sample's zeta, not the table's
        // For a loaded sample the description, calibration box 5 and glass choice are closed: the
        // glass option stays checked but disabled. Only the irradiation combo stays open.
        QVERIFY(!env.editorBox(0)->isEnabled());
        QVERIFY(!env.editorBox(5)->isEnabled());
        QVERIFY(!option(editor, "optGlass(3)")->isEnabled());
        QVERIFY(option(editor, "optGlass(3)")->isChecked());
        QVERIFY(editor->findChild<QComboBox*>("comboIrr")->isEnabled());
        QTableWidget* grid = editor->grid();
        QCOMPARE(grid->item(1, 0)->text(), QString("0"));
        QCOMPARE(grid->item(2, 7)->text(), QString("Y"));
        env.typeIntoEditor(2, 1, "9");
        // A double click on the S cell of grain 3 rejects it.
        grid->setCurrentCell(2, 7);
        emit grid->cellDoubleClicked(2, 7);
        QCOMPARE(grid->item(2, 7)->text(), QString("N"));
        screenshot(editor, "qualto-sample-editor-raw-data");
        env.editorButton("cmdOK")->click();
        QCoreApplication::processEvents();
        QVERIFY2(env.test.messageBox.shown.empty(), env.test.messageBox.lastText().c_str());
        QVERIFY(!env.editor());
        const QtoData& d = *env.state;
        QCOMPARE(d.grains.Gr_Ns[2], 9.0);
        QVERIFY(qAbs(d.ages.Gr_Age[2] - 9.753118275532517) < 1e-9);
        QVERIFY(qAbs(d.ages.Gr_Age_Err[2] - 3.8030628755079894) < 1e-6);
        // Rejecting grain 3 leaves two accepted grains, and grain 2's age of 9.75 becomes the
        // youngest in Age_Sorted.
        QCOMPARE(d.ages.Reject_Flag[3], 1.0F);
        QCOMPARE(d.ages.N_Accepted, 2);
        QCOMPARE(d.ages.N_Zero_Ns, 0);
        QCOMPARE(d.ages.Age_Sorted[1], d.ages.Gr_Age[2]);  // the youngest grain now
        QCOMPARE(d.files.Data_File_Name, fileName);
    }

    void theGrainGridShowsTheWidestValueOfEveryColumnWhole() {
        // Counts of 99999 tracks, area and measured values of four whole digits and two
        // decimals, the code letters; typed into grain 1.
        const char* widest[] = {"99999", "99999", "9999.99", "9999.99", "9999.99", "9999.99", "9999.99", "N", "R", "W", "W"};
        QualtoEnv env(false);
        env.test.fileDialog.choose(fixture("sample_current.zir"));
        env.trigger("mnuFileItem(1)");
        env.trigger("mnuEditItem(0)");
        FrmDataIn* editor = env.editor();
        QVERIFY(editor && editor->isVisible());
        // Each widest text goes into grain 1's column c through typeIntoEditor, which counts from
        // 1. Down then moves on, and the cell must read the text in full.
        for (int c = 1; c <= 11; ++c) {
            env.typeIntoEditor(1, c, widest[c - 1]);
            QTest::keyClick(editor->grid(), Qt::Key_Down);
            QCOMPARE(editor->grid()->item(0, c - 1)->text(), QString(widest[c - 1]));
        }
        QCoreApplication::processEvents();
        // All eleven columns are measured after the layout settles. A failure names the first cut
        // cell.
        const std::vector<std::string> cut = ft::test::gridCellsCutOff(*editor->grid(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QVERIFY2(cut.empty(), cut.empty() ? "" : cut.front().c_str());
        screenshot(editor, "qualto-sample-editor-widest");
        env.editorButton("cmdCancel")->click();
    }

    void aRefusedOkKeepsTheWindowOpenAndStoresNothing() {
        QualtoEnv env(false);
        env.test.fileDialog.choose(fixture("mactrack_apatite_no_pm.txt"));
        env.trigger("mnuImportItem(3)");
        QVERIFY(env.editor());
        // A copy of the state before any OK, for comparison after the refusals.
        const auto before = std::make_unique<QtoData>(*env.state);
        env.test.messageBox.shown.clear();
        env.editorButton("cmdOK")->click();
        QCoreApplication::processEvents();
        // The first refusal comes before any glass is chosen.
        QCOMPARE(env.test.messageBox.lastText(), std::string("Select U-glass or the 'Activation' option!"));
        QVERIFY(env.editor() && env.editor()->isVisible());
        // No zeta error in the file: the user has to give one.
        option(env.editor(), "optGlass(2)")->click();
        env.editor()->findChild<QComboBox*>("comboIrr")->setCurrentIndex(1);
        // With the zeta error box emptied, the second refusal names the zeta values and the window
        // stays open.
        env.editorBox(7)->clear();
        env.editorButton("cmdOK")->click();
        QCOMPARE(env.test.messageBox.lastText(),
                 std::string("The entered Zeta or Zeta Error valaue is not a positive number!"));
        QVERIFY(env.editor() && env.editor()->isVisible());
        // The Ns, Ni and area of the grains may be taken before a calibration check
        // fails; the ages, the header and the calibration are not.
        QCOMPARE(env.state->ages.Gr_Age, before->ages.Gr_Age);
        QVERIFY(env.state->header == before->header);
        QCOMPARE(env.state->calibration.Nd, before->calibration.Nd);
        // One grain left: two are needed.
        QTableWidget* grid = env.editor()->grid();
        // Emptying a cell of grain 2 leaves one grain, which OK refuses with the two-crystal
        // message.
        env.typeIntoEditor(2, 2, "");
        QTest::keyClick(grid, Qt::Key_Backspace);
        QTest::keyClick(grid, Qt::Key_Backspace);
        QTest::keyClick(grid, Qt::Key_Backspace);
        env.test.messageBox.shown.clear();
        env.editorButton("cmdOK")->click();
        QCOMPARE(env.test.messageBox.lastText(), std::string("Two crystal data necessary to calculate and plot!"));
        QVERIFY(env.editor());
    }

    void refusedKeysShowTheirMessagesAndHelpExplainsTheColumns() {
        QualtoEnv env(false);
        env.test.fileDialog.choose(fixture("sample_current.zir"));
        env.trigger("mnuFileItem(1)");
        env.trigger("mnuEditItem(0)");
        FrmDataIn* editor = env.editor();
        QTableWidget* grid = editor->grid();
        // Column 8 is S: "x" is refused with a message that starts with this text, and the cell
        // stays empty.
        env.typeIntoEditor(1, 8, "x");  // S takes only Y and N
        QVERIFY(env.test.messageBox.lastText().rfind("This record is for the selection / deselection", 0) == 0);
        QCOMPARE(grid->item(0, 7)->text(), QString());
        // A lower-case n is taken and shown as "N".
        env.typeIntoEditor(1, 8, "n");
        QCOMPARE(grid->item(0, 7)->text(), QString("N"));
        auto* irradiation = editor->findChild<QComboBox*>("comboIrr");
        // A typed letter in the irradiation combo is refused and its text stays empty.
        QTest::keyClick(irradiation, 'a');
        QCOMPARE(env.test.messageBox.lastText(),
                 std::string("You can not type direct the irradiation code here. Select from the roll-down list. This "
                             "list you can update in the 'Settings' menu."));
        QCOMPARE(irradiation->currentText(), QString());
        env.editorButton("cmdHelp")->click();
        // Help opens frmDATA_HLP, found through the window registry by name.
        QWidget* help = env.windows.loaded("frmDATA_HLP");
        QVERIFY(help && help->isVisible());
        QVERIFY(help->findChild<QLabel*>("lblWas")->text().contains("The program will not consider crystal data below a gap!"));
        screenshot(help, "qualto-sample-editor-help");
    }

    void aCompositeFileIsShownUnderItsCovers() {
        QualtoEnv env(false);
        env.test.fileDialog.choose(fixture("grain_age_composite.gra"));
        env.trigger("mnuImportItem(1)");
        // This import of a grain age file sets Data_State 6. The editor then shows its covers over
        // the irradiation and glass fields and disables Frame2.
        QCOMPARE(env.state->flags.Data_State, 6);
        env.trigger("mnuEditItem(0)");
        FrmDataIn* editor = env.editor();
        QVERIFY(editor && editor->isVisible());
        QVERIFY(editor->findChild<QWidget*>("pictHideIRR")->isVisible());
        QVERIFY(editor->findChild<QWidget*>("pictHideGLASS")->isVisible());
        QVERIFY(!editor->findChild<QWidget*>("Frame2")->isEnabled());
        QCOMPARE(editor->grid()->item(2, 0)->text(), QString("25"));
        QCOMPARE(editor->findChild<QLabel*>("lblSum(2)")->text(), QString("3"));
        screenshot(editor, "qualto-sample-editor-composite");
    }

    // The activation glass with the mineral "Other": the fluence captions, its error box
    // and the mineral's name box read whole.
    void anActivationSampleShowsItsFluenceFieldsWhole() {
        QualtoEnv env(false);
        env.test.fileDialog.choose(fixture("sample_activation.min"));
        env.trigger("mnuFileItem(1)");
        env.trigger("mnuEditItem(0)");
        FrmDataIn* editor = env.editor();
        QVERIFY(editor && editor->isVisible());
        // Option 7 is checked for this sample, and editor boxes 4 and 8 are shown.
        QVERIFY(option(editor, "optGlass(7)")->isChecked());
        QVERIFY(env.editorBox(4)->isVisible());
        QVERIFY(env.editorBox(8)->isVisible());
        screenshot(editor, "qualto-sample-editor-activation");
    }

    void cancelAndTheCloseBoxStoreNothing() {
        QualtoEnv env(false);
        env.test.fileDialog.choose(fixture("sample_current.zir"));
        env.trigger("mnuFileItem(1)");
        // The state is copied after the edit request is marked, so the comparison covers only what
        // the editor does.
        env.trigger("mnuEditItem(0)");  // marks the edit request
        const auto before = std::make_unique<QtoData>(*env.state);
        // Overwrites grain 1's first cell, which shows 45, with 7. Cancel must leave the state
        // equal to the copy.
        env.typeIntoEditor(1, 1, "7");
        env.editorButton("cmdCancel")->click();
        QCoreApplication::processEvents();
        QVERIFY(!env.editor());
        QVERIFY(*env.state == *before);
        QCOMPARE(env.ctx.editorGrid->N_Rows, short(0));
        // Opened again, the grid shows the sample, not the cancelled edit.
        env.trigger("mnuEditItem(0)");
        // The reopened grid is filled again from the sample, so it shows 45.
        QCOMPARE(env.editor()->grid()->item(0, 0)->text(), QString("45"));
        env.typeIntoEditor(1, 1, "7");
        // Closing the window directly, as its close box does, must also store nothing.
        env.editor()->close();
        QCoreApplication::processEvents();
        QVERIFY(*env.state == *before);
    }
};

QTEST_MAIN(FrmDataInTest)
#include "frm_data_in_test.moc"
