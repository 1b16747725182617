#include "platform/ui/menu_bar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace ft {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

const MenuDef* menuNamed(const std::vector<MenuDef>& tree, const std::string& name) {
    for (const MenuDef& m : tree)
        if (m.name == name) return &m;
    return nullptr;
}

// The items of one menu, with the submenus they open built in place.
void fillMenu(QMenu* menu, const MenuDef& def, const std::vector<MenuDef>& tree) {
    for (const MenuItemDef& item : def.items) {
        QAction* action = nullptr;
        if (item.isSeparator()) {
            action = menu->addSeparator();
        } else if (!item.submenu.empty()) {
            QMenu* sub = menu->addMenu(q(item.caption));
            sub->setObjectName(q(item.submenu));
            if (const MenuDef* subDef = menuNamed(tree, item.submenu)) fillMenu(sub, *subDef, tree);
            action = sub->menuAction();
        } else {
            action = menu->addAction(q(item.caption));
        }
        action->setObjectName(q(item.name));
        if (item.hidden) action->setVisible(false);
    }
}

}  // namespace

void buildMenuBar(QMenuBar& bar, const std::vector<MenuDef>& tree) {
    for (const MenuDef& def : tree) {
        if (!def.topLevel) continue;
        QMenu* menu = bar.addMenu(q(def.caption));
        menu->setObjectName(q(def.name));
        menu->menuAction()->setObjectName(q(def.name));
        fillMenu(menu, def, tree);
    }
}

}  // namespace ft
