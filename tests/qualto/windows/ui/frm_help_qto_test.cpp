// Qualto's help window through the main window's Help menu: every item with the
// program folder's own help files, Close and the title-bar close, and the messages of
// a folder without the help files.
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "qualto/data/core/startup.h"
#include "qualto/windows/ui/frm_help_qto.h"
#include "qualto/windows/ui/frm_qto.h"
#include "platform/ui/twips.h"
#include "tests/support/look_at.h"
#include "tests/support/readable_widgets.h"
#include "tests/support/test_doubles.h"

using namespace ft;
using namespace ft::qto;

namespace {

// The program started in the general mode in a program folder of the test's choice.
struct QualtoEnv {
    std::unique_ptr<QtoData> state = std::make_unique<QtoData>();
    TestServices test;
    WindowRegistry windows;
    QtoContext ctx{*state, test.services, windows, [] {}};

    explicit QualtoEnv(const std::string& programFolder) {
        registerQualtoWindows(ctx);
        startQualto(ctx, programFolder);
        startInGeneralMode(*state, ctx.mainPort());
    }
    FrmQto& main() { return windows.get<FrmQto>("frmQTO"); }
    QWidget* help() { return windows.loaded("frmHelp_QTO"); }
    template <class W>
    W* helpChild(const char* name) {
        return help() ? help()->findChild<W*>(name) : nullptr;
    }
    void item(int index) {
        QAction* a = main().menuItem("mnuHelpItem(" + std::to_string(index) + ")");
        QVERIFY(a && a->isEnabled());
        a->trigger();
    }
    bool shown(const char* part) {
        QWidget* w = helpChild<QWidget>(part);
        return w && !w->isHidden();
    }
    bool hasPicture(const char* image) {
        QLabel* l = helpChild<QLabel>(image);
        return l && !l->pixmap().isNull();
    }
};

const char* const kParts[] = {"pictColors", "pictFilesWMF", "SSTab2", "lblRizsa(19)", "lblRizsa(20)", "txtREF", "lblHEAD"};

}  // namespace

class FrmHelpQtoTest : public QObject {
    Q_OBJECT
private slots:
    void everyItemShowsItsPartWithTheProgramsHelpFiles_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<int>("width");
        QTest::newRow("Scope") << 1 << QStringList{"lblRizsa(19)"} << 7596;
        QTest::newRow("Tips") << 2 << QStringList{"SSTab2"} << 8256;
        QTest::newRow("Color Code") << 3 << QStringList{"pictColors"} << 5988;
        QTest::newRow("File Formats") << 5 << QStringList{"lblRizsa(19)", "lblRizsa(20)", "pictFilesWMF"} << 8596;
        QTest::newRow("References") << 6 << QStringList{"lblHEAD", "txtREF"} << 8000;
        QTest::newRow("About") << 10 << QStringList{"lblHEAD", "lblRizsa(19)"} << 8000;
    }
    void everyItemShowsItsPartWithTheProgramsHelpFiles() {
        QFETCH(int, index);
        QFETCH(QStringList, parts);
        QFETCH(int, width);
        QualtoEnv env(FT_PROGRAM_DIR);
        env.item(3);  // another item first: its part goes
        env.item(index);
        QVERIFY(env.help() && env.help()->isVisible());
        QCOMPARE(env.help()->windowTitle(), QString("Qualto Help"));
        QCOMPARE(env.help()->width(), twipsToScreenPixels(width));
        for (const char* part : kParts) QCOMPARE(env.shown(part), parts.contains(part));
        QVERIFY2(env.test.messageBox.shown.empty(), env.test.messageBox.lastText().c_str());
        QVERIFY(env.hasPicture("pictAge2"));  // loaded with the window
        // Every text of the item reads whole; the tips on each of their tabs.
        const std::string shot = "qto_help_" + std::to_string(index);
        if (auto* tabs = env.helpChild<QTabWidget>("SSTab2"); tabs && tabs->isVisible()) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                test::lookAt(*env.help(), (shot + "_tab" + std::to_string(tab)).c_str());
            }
        } else {
            test::lookAt(*env.help(), shot.c_str());
        }
    }

    void tipsAndFileFormatsShowTheirPicturesAndTexts() {
        QualtoEnv env(FT_PROGRAM_DIR);
        env.item(2);
        QVERIFY(env.hasPicture("pictMap"));
        QVERIFY(env.hasPicture("pictThree"));
        QVERIFY(env.helpChild<QPlainTextEdit>("txtMapping")->toPlainText().startsWith("TWO COMPONENTS - MAPPING"));
        QVERIFY(env.helpChild<QLabel>("lblRizsa(23)")->text().startsWith("(1) Try to identify the break points"));
        QCOMPARE(env.helpChild<QTabWidget>("SSTab2")->count(), 4);
        QCOMPARE(env.helpChild<QTabWidget>("SSTab2")->tabText(2), QString("Two C. - Mapping"));
        env.item(5);
        QVERIFY(env.hasPicture("pictFilesWMF"));
        env.item(6);
        auto* refs = env.helpChild<QPlainTextEdit>("txtREF");
        QVERIFY(refs->toPlainText().contains("Nelder, J.A., Mead, R., 1965."));
        // Each line of the file on one line of the box: no reference breaks a second time.
        QCoreApplication::processEvents();
        for (QTextBlock line = refs->document()->begin(); line.isValid(); line = line.next())
            QVERIFY2(line.layout()->lineCount() <= 1, qPrintable(line.text()));
        QCOMPARE(env.helpChild<QLabel>("lblHEAD")->text(), QString("References:"));
        QVERIFY(!env.main().menuItem("mnuHelpItem(4)")->isEnabled());
    }

    // Close hides the window, which stays loaded; the title-bar close unloads it.
    // The colour code as the user reads it: every caption whole, no
    // caption over another.
    void colourCodeReadsWhole() {
        QualtoEnv env(FT_PROGRAM_DIR);
        env.item(3);
        QWidget* legend = env.helpChild<QWidget>("pictColors");
        QVERIFY(legend);
        test::lookAt(*env.help(), "qto_colour_code");
        std::string faults;
        for (const std::string& c : ft::test::captionsCutOff(*legend)) faults += " " + c;
        std::vector<QWidget*> parts;
        for (QLabel* l : legend->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) parts.push_back(l);
        for (const std::string& pair : ft::test::overlapping(*legend, parts)) faults += " " + pair;
        QVERIFY2(faults.empty(), faults.c_str());
    }

    void closeHidesAndTheCloseBoxUnloads() {
        QualtoEnv env(FT_PROGRAM_DIR);
        env.item(1);
        QPointer<QWidget> first = env.help();
        QTest::mouseClick(env.helpChild<QPushButton>("cmdClose"), Qt::LeftButton);
        QVERIFY(first && !first->isVisible());
        env.item(3);
        QCOMPARE(env.help(), first.data());
        QVERIFY(first->isVisible());
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        env.item(10);
        QVERIFY(env.help() && env.help()->isVisible());
    }

    // Without the help files: the load names its picture, a picture of an item stops
    // the item with the help's message, a text file is named by the text loader.
    void aFolderWithoutHelpFilesSaysWhatIsMissing() {
        QTemporaryDir empty;
        QualtoEnv env(empty.path().toStdString());
        env.item(3);
        QCOMPARE(env.test.messageBox.shown.size(), std::size_t(1));
        QCOMPARE(env.test.messageBox.lastText(),
                 std::string("The file 'qto-hlp3.svg' is not in the start directory of the porogram. The HELP can not "
                             "be presented properly."));
        QVERIFY(env.shown("pictColors"));
        env.item(2);
        QCOMPARE(env.test.messageBox.shown.size(), std::size_t(3));
        QVERIFY(env.test.messageBox.shown[1].text.find("qto-map.txt") != std::string::npos);
        QCOMPARE(env.test.messageBox.shown[2].title, std::optional<std::string>("SARVEL "));
        QCOMPARE(env.helpChild<QLabel>("lblRizsa(23)")->text(), QString("Label1"));
    }
};

QTEST_MAIN(FrmHelpQtoTest)
#include "frm_help_qto_test.moc"
