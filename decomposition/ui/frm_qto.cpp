#include "decomposition/ui/frm_qto.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>
#include <utility>

#include "decomposition/core/frm_qto_design.h"
#include "decomposition/core/main_window_steps.h"
#include "decomposition/core/menu_states.h"
#include "decomposition/ui/frm_qto_handlers.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

namespace ft::qto {

FrmQto::FrmQto(QtoContext& ctx, QWidget* parent)
    : QMainWindow(parent), Port(*this, ctx.services.messages, &ctx.windows), ctx_(ctx) {
    // The client area is a picture box: the activation draws its tick marks on it.
    client_ = new PictureBox(this);
    client_->setObjectName("client");
    const WindowDesign& design = frmQtoDesign();
    applyWindowDesign(*this, *client_, design);
    client_->setBackColor(design.backColor.value_or(kDesignWhite));
    setCentralWidget(client_);
    controls().adopt(makeControls(design, *client_));

    // The menus as designed, then as the window's creation leaves them.
    buildMenus();
    applyMenuSwitches(*this, designMenuSwitches());
    applyMenuSwitches(*this, menuSwitches(MenuMoment::WindowCreated));

    connectResultButtons(*this);
    connectDiagramClicks(*this);
    connectTypedEntry(*this);

    // A resizable border: nothing moves, the controls below the first client area
    // come into view as the window grows.
    resize(twipsToScreenPixels(kQtoClientWidth), twipsToScreenPixels(kQtoClientHeight) + menuBar()->sizeHint().height());
    Form_Load();
}

void FrmQto::Form_Load() { loadMainWindow(ctx_.state, *this); }

void FrmQto::Form_Activate() { activateMainWindow(ctx_.state, *this); }

void FrmQto::Re_Order_TextBox() { frmQTO::Re_Order_TextBox(ctx_.state, *this); }

// ---- Port extras ----------------------------------------------------------------------

void FrmQto::setChecked(const std::string& item, bool checked) {
    QAction* a = menuItem(item);
    if (!a) throw std::out_of_range("frmQTO has no menu item named '" + item + "'");
    a->setCheckable(true);
    a->setChecked(checked);
}

bool FrmQto::isChecked(const std::string& item) const {
    const QAction* a = menuItem(item);
    if (!a) throw std::out_of_range("frmQTO has no menu item named '" + item + "'");
    return a->isChecked();
}

Surface* FrmQto::surface(const std::string& box) {
    if (box != objectName().toStdString()) return Port::surface(box);
    // The window's own scale: twips of its client area as it stands.
    client_->setScale({0, 0, screenPixelsToTwips(client_->width()), screenPixelsToTwips(client_->height())});
    return client_;
}

// ---- Activation and closing -----------------------------------------------------------

void FrmQto::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (!isActiveWindow()) {
        // Coming back from our own message boxes and file dialogs is no activation of
        // the window: only returning from another window is.
        QTimer::singleShot(0, this, [this] {
            if (QApplication::activeModalWidget()) dialogWasUp_ = true;
        });
        return;
    }
    if (std::exchange(dialogWasUp_, false)) return;
    Form_Activate();
}

// The main window is the program: closing it ends the program, hidden windows and all.
void FrmQto::closeEvent(QCloseEvent* event) {
    event->accept();
    if (ctx_.endProgram) ctx_.endProgram();
}

}  // namespace ft::qto
