#include "qualto/windows/ui/frm_qto.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPolygonF>
#include <QTimer>
#include <utility>

#include "qualto/diagrams/core/diagram_backgrounds.h"
#include "qualto/windows/core/frm_qto_design.h"
#include "qualto/windows/core/main_window_steps.h"
#include "qualto/data/core/menu_states.h"
#include "qualto/windows/ui/frm_qto_handlers.h"
#include "qualto/windows/ui/trend_arrows.h"
#include "platform/ui/elided_label.h"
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
    drawTrendArrows(*this);
    // The hint's caption pads its words with runs of blanks; shown as rich text they
    // read as single blanks and the sentence wraps as one.
    if (QLabel* hint = label("lblClickHere")) hint->setTextFormat(Qt::RichText);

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

namespace {

// The sample information line (lblWhat(0) to (4)): a text longer than its label, such
// as a BINOMFIT title of up to 100 characters, is shown shortened.
bool isHeaderLabel(const std::string& name) {
    for (const char* n : {"lblWhat(0)", "lblWhat(1)", "lblWhat(2)", "lblWhat(3)", "lblWhat(4)"})
        if (name == n) return true;
    return false;
}

// Polygons in twips of a picture box as its fixed picture, on the grey field.
void setFixedPicture(PictureBox& box, const std::vector<FilledPolygon>& polygons) {
    QImage picture(box.drawingSize(), QImage::Format_RGB32);
    picture.fill(QColor(kDiagramField.red(), kDiagramField.green(), kDiagramField.blue()));
    QPainter p(&picture);
    p.setPen(Qt::black);
    const double pixelsPerTwip = 1.0 / screenPixelsToTwips(1);
    for (const FilledPolygon& polygon : polygons) {
        QPolygonF corners;
        for (const Point& c : polygon.corners) corners << QPointF(c.x * pixelsPerTwip, c.y * pixelsPerTwip);
        p.setBrush(QColor(polygon.fill.red(), polygon.fill.green(), polygon.fill.blue()));
        p.drawPolygon(corners);
    }
    p.end();
    box.setPicture(picture);
}

}  // namespace

void FrmQto::Form_Load() {
    loadMainWindow(ctx_.state, *this);
    setFixedPicture(*pictureBox("pictRhomb"), rhombBackground(ctx_.state.rhomb));
    setFixedPicture(*pictureBox("pictTRIO"), triangleBackground(ctx_.state.triangle));
}

void FrmQto::Form_Activate() { activateMainWindow(ctx_.state, *this); }

void FrmQto::Re_Order_TextBox() { frmQTO::Re_Order_TextBox(ctx_.state, *this); }

// ---- Port extras ----------------------------------------------------------------------

void FrmQto::setCaption(const std::string& c, const std::string& text) {
    Port::setCaption(c, text);
    if (QLabel* l = isHeaderLabel(c) ? label(c) : nullptr) showElided(*l, text);
}

std::string FrmQto::caption(const std::string& c) const {
    if (const QLabel* l = isHeaderLabel(c) ? label(c) : nullptr) return wholeText(*l);
    return Port::caption(c);
}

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
