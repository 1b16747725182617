#include "decomposition/ui/frm_qto.h"

#include "decomposition/core/frm_qto_design.h"
#include "platform/ui/design_controls.h"

namespace ft::qto {

FrmQto::FrmQto(QtoContext& ctx, QWidget* parent)
    : QMainWindow(parent), WidgetControlPort<QtoWindowPort>(*this, ctx.services.messages, &ctx.windows), ctx_(ctx) {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    applyWindowDesign(*this, *client, frmQtoDesign());
    setCentralWidget(client);
    controls().adopt(makeControls(frmQtoDesign(), *client));
}

}  // namespace ft::qto
