// The numeric-entry test as the settings editor's fields use it: the flag it leaves,
// the beep and the one message for a refused entry.
#include <QLineEdit>
#include <QtTest>

#include "sarvel/sample/ui/check_numeric.h"
#include "tests/support/sarvel_test_env.h"

using namespace ft;

class CheckNumericTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a field text and the expected outcome as 0 or 1; the same number is the
    // expected Check_Failed flag, the beep count and the message count.
    void entries_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("failed");
        QTest::newRow("empty passes") << "" << 0;
        QTest::newRow("decimal with a dot") << "12.5" << 0;
        QTest::newRow("negative with exponent") << "-1.5E-3" << 0;
        QTest::newRow("blanks around") << " 7 " << 0;
        QTest::newRow("trailing letter") << "12a" << 1;
        // Blanks around a number pass, but a decimal comma and a lone point are refused.
        QTest::newRow("decimal comma") << "12,5" << 1;
        QTest::newRow("lone point") << "." << 1;
    }
    void entries() {
        QFETCH(QString, text);
        QFETCH(int, failed);
        testenv::SarvelEnv env(FT_PROGRAM_DIR);
        QLineEdit field(text);
        // Each row uses a fresh environment, so the counters start at zero.
        ADATOK1::CheckNumeric(env.ctx, field);
        QCOMPARE(env.state->flags.Check_Failed, failed);
        QCOMPARE(env.services.messageBox.beeps, failed);
        QCOMPARE(int(env.services.messageBox.shown.size()), failed);
        if (failed) {
            const MessageRequest& box = env.services.messageBox.shown.front();
            // A refused entry produces exactly one box: an OK-only exclamation with this text.
            QCOMPARE(QString::fromStdString(box.text), QString("The entered valaue is not numeric!"));
            // The title is present but empty, which is different from having no title at all.
            QVERIFY(box.title.has_value() && box.title->empty());
            QCOMPARE(box.icon, MsgIcon::Exclamation);
            QCOMPARE(box.buttons, MsgButtons::OK);
        }
        QCOMPARE(field.text(), text);  // emptying the field is the caller's
    }
};

QTEST_MAIN(CheckNumericTest)
#include "check_numeric_test.moc"
