// Qualto's main window from the keyboard right after start: Alt+F opens the File menu
// from whichever parameter box holds the focus, and going to the menus is no leaving of
// the box (no refusal of its empty text).
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "tests/decomposition/ui/qualto_env.h"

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
        QTest::addColumn<QString>("box");
        for (const char* box : {"txtMean2", "txtMean1", "txtSD2", "txtPercent"}) {
            QTest::newRow((std::string("sample ") + box).c_str()) << false << QString(box);
            QTest::newRow((std::string("general ") + box).c_str()) << true << QString(box);
        }
    }

    void altFOpensTheFileMenuAfterEitherStart() {
        QFETCH(bool, generalMode);
        QFETCH(QString, box);
        QualtoEnv env(generalMode);
        FrmQto& w = env.main();
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* edit = qobject_cast<QLineEdit*>(w.control(box.toStdString()));
        QVERIFY(edit);
        edit->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        QMenu* file = fileMenu(w);
        QVERIFY(file);
        for (int time = 0; time < 2; ++time) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
            QTRY_VERIFY(file->isVisible());
            QVERIFY2(env.test.messageBox.shown.empty(), env.test.messageBox.lastText().c_str());
            QTest::keyClick(file, Qt::Key_Escape);
            QTRY_VERIFY(!file->isVisible());
            // Escape leaves the menu bar holding the focus; a click back into the box.
            edit->setFocus(Qt::MouseFocusReason);
        }
        QVERIFY2(env.test.messageBox.shown.empty(), env.test.messageBox.lastText().c_str());
    }

    // Leaving the box for another box still tests it.
    void tabToTheNextBoxStillTestsTheEmptyMean() {
        QualtoEnv env(false);
        FrmQto& w = env.main();
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* mean = qobject_cast<QLineEdit*>(w.control("txtMean2"));
        mean->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(mean->hasFocus());
        mean->clear();
        w.control("txtSD2")->setFocus(Qt::TabFocusReason);
        QCOMPARE(env.test.messageBox.lastText(), std::string("The entered valaue is zero or negative!"));
    }
};

QTEST_MAIN(FrmQtoKeyboardTest)
#include "frm_qto_keyboard_test.moc"
