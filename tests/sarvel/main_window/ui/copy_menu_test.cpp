// The four Edit-menu copies put their text on the clipboard in place of what it held.
#include <QtTest>
#include <memory>

#include "sarvel/sample/ui/sarvel_context.h"
#include "sarvel/main_window/ui/copy_menu.h"
#include "platform/ui/services.h"
#include "tests/support/program_env.h"
#include "tests/support/test_doubles.h"

namespace ft {
namespace {

using Handler = void (*)(SarvelContext&);

// Only the fields the copies print are filled. Sum_Ns carries a 1e-7 fraction so the last check
// can show it never reaches the text. Chi_Prob is the string "---" so the text must hold it
// between two tabs.
struct Program : testing_support::ProgramEnv {
    Program() {
        Adatok1& s = *state;
        s.files.Data_File_Name = "a.apa";
        s.header.Locality = "L";
        s.calibration.Glass_Index = 3;
        s.calibration.Glass_Name = "CN_5";
        s.calibration.Zeta = 350;
        s.grains.N_Accepted = 2;
        s.stats.Sum_Ns = 40 + 1e-7;
        s.stats.Sum_Ni = 60;
        s.ages.Chi_Prob = "---";
    }
};

}  // namespace

class CopyMenuTest : public QObject {
    Q_OBJECT
private slots:
    void eachCommandReplacesTheClipboard_data();
    void eachCommandReplacesTheClipboard();
};

void CopyMenuTest::eachCommandReplacesTheClipboard_data() {
    // The handler travels as a quintptr because a test column needs a registered type. The test
    // casts it back to Handler before calling it.
    QTest::addColumn<quintptr>("handler");
    QTest::addColumn<QString>("start");  // the text's beginning
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("crs");
    // The heading line doubles the tab count (17 to 34, 34 to 68) and adds the one CR. Both "all"
    // rows begin with two extra tabs ahead of the file name.
    QTest::newRow("selected") << quintptr(&mnuCopySel_Click) << "a.apa\tL\t" << 17 << 0;
    QTest::newRow("selected with heading") << quintptr(&mnuCopySelHead_Click) << "File name\tLocality\t" << 34 << 1;
    QTest::newRow("all") << quintptr(&mnuCopyNum_Click) << "\t\ta.apa\tL\t" << 34 << 0;
    QTest::newRow("all with heading") << quintptr(&mnuCopyNumHEAD_Click) << "\t\tFile name\tLocality\t" << 68 << 1;
}

void CopyMenuTest::eachCommandReplacesTheClipboard() {
    QFETCH(quintptr, handler);
    QFETCH(QString, start);
    QFETCH(int, tabs);
    QFETCH(int, crs);
    Program prog;
    FakeClipboard& clip = prog.services.clipboard;
    // Seeding the clipboard here is the first of the two expected setText calls. The command must
    // add exactly one clear and one setText.
    clip.setText("old content");
    reinterpret_cast<Handler>(handler)(prog.ctx);
    QCOMPARE(clip.clears, 1);
    QCOMPARE(clip.setTexts.size(), std::size_t{2});
    const QString text = QString::fromStdString(clip.content);
    QVERIFY2(text.startsWith(start), qPrintable(text));
    QCOMPARE(static_cast<int>(text.count('\t')), tabs);
    QCOMPARE(static_cast<int>(text.count('\r')), crs);
    // Rows end with CR alone, never with LF.
    QVERIFY(!text.contains('\n'));
    QVERIFY(text.contains("\t---\t"));
    QVERIFY(!text.contains("0000001"));
}

}  // namespace ft

QTEST_MAIN(ft::CopyMenuTest)
#include "copy_menu_test.moc"
