#include "decomposition/ui/frm_qto.h"

#include <QMenuBar>

#include "decomposition/core/frm_qto_design.h"
#include "decomposition/core/menu_states.h"
#include "decomposition/core/menu_tree.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/menu_bar.h"

namespace ft::qto {

FrmQto::FrmQto(QtoContext& ctx, QWidget* parent)
    : QMainWindow(parent), WidgetControlPort<QtoWindowPort>(*this, ctx.services.messages, &ctx.windows), ctx_(ctx) {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    applyWindowDesign(*this, *client, frmQtoDesign());
    client->setFixedSize(client->size());  // the design size; the bar adds its height
    setCentralWidget(client);
    controls().adopt(makeControls(frmQtoDesign(), *client));

    // The menus as designed, then as the window's creation leaves them.
    buildMenuBar(*menuBar(), menuBarTree());
    applyMenuSwitches(*this, designMenuSwitches());
    applyMenuSwitches(*this, menuSwitches(MenuMoment::WindowCreated));
}

}  // namespace ft::qto
