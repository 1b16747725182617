// The Help, Print and clipboard items of the main window's menus reach their commands:
// the program as main() builds it, a sample opened through File > Open.
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "sarvel/main_window/core/result_copy.h"
#include "sarvel/main_window/ui/frm_help1.h"
#include "tests/support/main_window_env.h"

namespace ft {

using mainenv::Env;

// Each test slot builds its own Env and starts the program, so no window, clipboard or message box
// state passes from one test to the next.
class MenuHelpPrintCopyTest : public QObject {
    Q_OBJECT
private slots:
    void helpItemsArrangeTheHelpWindow();
    void copyItemsPutTheResultsOnTheClipboard_data();
    void copyItemsPutTheResultsOnTheClipboard();
    void printDataTableItemPrints();
};

// Help items 1 and 3 fill the help window in turn: first the FAQ caption with the reference box
// shown, then the equations caption with that box hidden.
void MenuHelpPrintCopyTest::helpItemsArrangeTheHelpWindow() {
    Env env;
    env.start();
    env.click("mnuHelpItem(1)");
    QVERIFY(env.shown("frmHelp1"));
    // The reference is read again after the second click, so the test expects item 3 to rearrange
    // the window already shown rather than build another.
    auto& help = env.windows.get<FrmHelp1>("frmHelp1");
    QCOMPARE(FrmHelp1::caption(help.Label3), std::string("FAQ"));
    QVERIFY(help.txtREF->isVisible());
    env.click("mnuHelpItem(3)");
    QCOMPARE(FrmHelp1::caption(help.Label3), std::string("Equations used to calculate the results:"));
    QVERIFY(!help.txtREF->isVisible());
    QVERIFY(env.services.messageBox.shown.empty());
}

// Each row names a copy item; all chooses CopyLayout::All over Selected, and heading is passed on
// as resultCopyText's heading flag.
void MenuHelpPrintCopyTest::copyItemsPutTheResultsOnTheClipboard_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("all");
    QTest::addColumn<bool>("heading");
    QTest::newRow("mnuCopySel") << "mnuCopySel" << false << false;
    QTest::newRow("mnuCopySelHEAD") << "mnuCopySelHEAD" << false << true;
    QTest::newRow("mnuCopyNum") << "mnuCopyNum" << true << false;
    QTest::newRow("mnuCopyNumHEAD") << "mnuCopyNumHEAD" << true << true;
}

void MenuHelpPrintCopyTest::copyItemsPutTheResultsOnTheClipboard() {
    QFETCH(QString, item);
    QFETCH(bool, all);
    QFETCH(bool, heading);
    Env env;
    env.start();
    env.services.fileDialog.choose(mainenv::samplePath());
    env.click("mnuFileItem(1)");
    QVERIFY2(env.services.messageBox.shown.empty(), env.services.messageBox.lastText().c_str());
    env.click(item.toUtf8().constData());
    // The expected text comes from the same resultCopyText with a '.' decimal separator, so this
    // checks that each item reaches it with its own layout and heading, not the text format
    // itself.
    const std::string expected =
        resultCopyText(*env.state, all ? CopyLayout::All : CopyLayout::Selected, heading, '.');
    QCOMPARE(env.services.clipboard.content, expected);
    // The fake clipboard must be cleared exactly once for each copy.
    QCOMPARE(env.services.clipboard.clears, 1);
}

void MenuHelpPrintCopyTest::printDataTableItemPrints() {
    Env env;
    env.start();
    env.services.fileDialog.choose(mainenv::samplePath());
    env.click("mnuFileItem(1)");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("table.pdf");
    env.services.printSetup.printer().setOutputFileName(pdf);
    env.click("mnuPrintItem(2)");
    QVERIFY2(env.services.messageBox.shown.empty(), env.services.messageBox.lastText().c_str());
    QVERIFY(QFile::exists(pdf));
    // A size above 1000 bytes is taken to mean the table was drawn, not just an empty page.
    QVERIFY(QFile(pdf).size() > 1000);
}

}  // namespace ft

QTEST_MAIN(ft::MenuHelpPrintCopyTest)
#include "menu_help_print_copy_test.moc"
