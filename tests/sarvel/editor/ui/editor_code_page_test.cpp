// Texts of a sample file in Windows-1252 as a user meets them: shown as their
// characters in the main window and the editor, kept through Edit Data > OK > Save As
// byte for byte, and a typed or pasted character the file cannot hold refused where it
// is typed.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "editor_env.h"
#include "tests/support/temp_dir.h"

using namespace ft;
using ft::editorenv::EditorEnv;

namespace {

std::string fixturePath() { return std::string(FT_TEST_DATA_DIR) + "/encoding/sample.apa"; }

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "Bükk, ± quarry" from its code points.
const QString kLocality = QStringLiteral("B") + QChar(0x00FC) + QStringLiteral("kk, ") + QChar(0x00B1) +
                          QStringLiteral(" quarry");

void typeText(QWidget* w, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

}  // namespace

class EditorCodePageTest : public QObject {
    Q_OBJECT
private slots:
    void editDataOkSaveAsGivesTheSameBytes();
    void aCharacterTheFileCannotHoldIsRefused();
};

void EditorCodePageTest::editDataOkSaveAsGivesTheSameBytes() {
    EditorEnv env;
    env.start();
    env.openSample(fixturePath());
    QCOMPARE(QString::fromStdString(env.text("lblWhat(1)")), kLocality);
    QCOMPARE(QString::fromStdString(env.text("lblWhat(2)")), QChar(0x00C9) + QStringLiteral("-12 ") + QChar(0x00B5));

    env.click("mnuInput");
    FrmDataIn& ed = env.opened();
    QCOMPARE(env.in<QLineEdit>("frmDATA_IN", "txtInp(0)")->text(), kLocality);
    mainenv::saveScreenshot(ed, "editor_code_page.png");
    env.press("frmDATA_IN", "cmdOK");
    QVERIFY(!env.shown("frmDATA_IN"));
    QCOMPARE(QString::fromStdString(env.text("lblWhat(1)")), kLocality);

    testing_support::TempDir dir;
    const std::string out = dir.file("copy.apa");
    env.services.fileDialog.choose(out);
    env.click("mnuFileItem(3)");
    QCOMPARE(bytesOf(out), bytesOf(fixturePath()));
}

void EditorCodePageTest::aCharacterTheFileCannotHoldIsRefused() {
    EditorEnv env;
    env.start();
    env.click("mnuFileItem(0)");
    env.opened();
    auto* locality = env.in<QLineEdit>("frmDATA_IN", "txtInp(0)");
    locality->setFocus();
    QTest::keyClicks(locality, "ab");
    typeText(locality, QString(QChar(0x20AC)));  // the euro sign is byte 0x80 of the files
    const std::size_t before = env.services.messageBox.shown.size();
    typeText(locality, QString(QChar(0x03A9)));  // Ω is in no byte of them
    QCOMPARE(locality->text(), QStringLiteral("ab") + QChar(0x20AC));
    QCOMPARE(env.services.messageBox.shown.size(), before + 1);
    QCOMPARE(QString::fromStdString(env.services.messageBox.lastText()),
             QStringLiteral("The character \"") + QChar(0x03A9) +
                 QStringLiteral("\" cannot be stored in the file. Type another one, please."));
    // Pasted: the same refusal, the text kept.
    QApplication::clipboard()->setText(QStringLiteral("x") + QChar(0x03A9) + QStringLiteral("y"));
    locality->paste();
    QCOMPARE(locality->text(), QStringLiteral("ab") + QChar(0x20AC));
    QCOMPARE(env.services.messageBox.shown.size(), before + 2);
}

QTEST_MAIN(EditorCodePageTest)
#include "editor_code_page_test.moc"
