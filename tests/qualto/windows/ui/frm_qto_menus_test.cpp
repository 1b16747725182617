// Qualto's main window menu bar: built from the menu tree, switched by the menu state
// table through the window's port exactly as the widget-free replay says.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <memory>

#include "qualto/data/core/menu_states.h"
#include "qualto/data/core/menu_tree.h"
#include "qualto/windows/ui/frm_qto.h"
#include "tests/support/test_doubles.h"

using namespace ft;
using namespace ft::qto;

namespace {

// Each test builds its own MainEnv, so no menu state carries over between tests. The members must
// stay in this order, because ctx is built from the state, services and registry declared above
// it; registering the windows is what lets main() find "frmQTO".
struct MainEnv {
    std::unique_ptr<QtoData> state = std::make_unique<QtoData>();
    TestServices test;
    WindowRegistry windows;
    QtoContext ctx{*state, test.services, windows, [] {}};
    MainEnv() { registerQualtoWindows(ctx); }
    FrmQto& main() { return windows.get<FrmQto>("frmQTO"); }
};

// Every switchable name as the window shows it and as the replay says it should be.
void compareWithReplay(FrmQto& window, const MenuStates& expected) {
    // The cast reads the enabled state through the same port interface that applyMenuSwitches
    // switches it through, and the failure message names the menu that differs.
    for (const std::string& name : switchableMenuNames())
        QVERIFY2(static_cast<QtoWindowPort&>(window).isEnabled(name) == expected.enabled(name), name.c_str());
}

}  // namespace

class FrmQtoMenusTest : public QObject {
    Q_OBJECT
private slots:
    // The bar's actions must match the tree's top-level entries, in tree order, by both caption
    // and object name, so a menu that is not top-level showing on the bar also fails.
    void barHoldsTheTopLevelMenusInOrder() {
        MainEnv env;
        QStringList captions, names;
        for (QAction* a : env.main().menuBar()->actions()) {
            captions << a->text();
            names << a->objectName();
        }
        QStringList expectedCaptions, expectedNames;
        for (const qto::MenuDef& m : qtoMenuTree())
            if (m.topLevel) {
                expectedCaptions << QString::fromStdString(m.caption);
                expectedNames << QString::fromStdString(m.name);
            }
        QCOMPARE(captions, expectedCaptions);
        QCOMPARE(names, expectedNames);
    }

    void everyItemWithItsCaptionAndHiddenItemsHidden() {
        MainEnv env;
        for (const qto::MenuDef& m : qtoMenuTree())
            for (const qto::MenuItemDef& item : m.items) {
                // Separators are skipped; each named item is looked up by object name anywhere
                // under the window.
                if (item.isSeparator()) continue;
                auto* action = env.main().findChild<QAction*>(QString::fromStdString(item.name));
                QVERIFY2(action, item.name.c_str());
                QCOMPARE(action->text(), QString::fromStdString(item.caption));
                QCOMPARE(action->isVisible(), !item.hidden);
            }
    }

    void createdWindowMatchesTheTable() {
        MainEnv env;
        // No switches are applied yet, so this checks the window exactly as constructed.
        compareWithReplay(env.main(), menusAfterWindowCreated());
    }

    void loadAndCloseSwitchTheMenusAsTheTableSays() {
        MainEnv env;
        MenuStates expected = menusAfterWindowCreated();
        // Both sides get the same switches at each moment and are compared after each step, so the
        // states add up, and loading a second time after a close must land where the first load
        // did.
        for (MenuMoment moment : {MenuMoment::DataLoaded, MenuMoment::DataClosed, MenuMoment::DataLoaded}) {
            applyMenuSwitches(env.main(), menuSwitches(moment));
            expected.apply(menuSwitches(moment));
            compareWithReplay(env.main(), expected);
        }
    }
};

QTEST_MAIN(FrmQtoMenusTest)
#include "frm_qto_menus_test.moc"
