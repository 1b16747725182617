// Qualto's main window from the keyboard right after start: Alt+F opens the File menu
// from whichever parameter box holds the focus, and going to the menus is no leaving of
// the box (no refusal of its empty text).
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "tests/support/qualto/qualto_env.h"

using namespace ft;
using namespace ft::qto;
using ft::qto::testing::QualtoEnv;

namespace {

QMenu* fileMenu(FrmQto& w) {
    for (QAction* a : w.menuBar()->actions())
        if (a->objectName() == "mnuFile") return a->menu();
    return nullptr;
}

}  // namespace

class FrmQtoKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void altFOpensTheFileMenuAfterEitherStart_data() {
        QTest::addColumn<bool>("generalMode");
        QTest::newRow("sample start") << false;
        QTest::newRow("general start") << true;
    }

    void altFOpensTheFileMenuAfterEitherStart() {
        QFETCH(bool, generalMode);
        QualtoEnv env(generalMode);
        FrmQto& w = env.main();
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The focus stands in an empty parameter box, as the start leaves it.
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!edit) {
            edit = qobject_cast<QLineEdit*>(w.control("txtMean2"));
            edit->setFocus(Qt::OtherFocusReason);
        }
        QTRY_VERIFY(edit->hasFocus());
        QVERIFY(edit->text().isEmpty());
        QMenu* file = fileMenu(w);
        QVERIFY(file);
        for (int time = 0; time < 2; ++time) {
            QTest::keyClick(edit, Qt::Key_F, Qt::AltModifier);
            QTRY_VERIFY(file->isVisible());
            QVERIFY2(env.test.messageBox.shown.empty(), env.test.messageBox.lastText().c_str());
            QTest::keyClick(file, Qt::Key_Escape);
            QTRY_VERIFY(!file->isVisible());
            // Escape leaves the menu bar holding the focus; back into the box.
            edit->setFocus(Qt::OtherFocusReason);
        }
        QVERIFY2(env.test.messageBox.shown.empty(), env.test.messageBox.lastText().c_str());
    }
};

QTEST_MAIN(FrmQtoKeyboardTest)
#include "frm_qto_keyboard_test.moc"
