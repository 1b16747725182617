/*
 * Builds the help window from its design table, with its two text boxes read-only and its numbered
 * bracket pictures drawn in. It then lets loadHelpWindow arrange it through the host calls, which
 * resize the window and put picture files into named labels. Close hides the window, while the
 * title-bar close unloads it.
 */
#include "qualto/windows/ui/frm_help_qto.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>

#include "qualto/windows/core/frm_help_qto_design.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/picture_file.h"
#include "platform/ui/twips.h"

namespace ft::qto {

namespace {

// A control of this window as the help items name it ("frmHelp_QTO.pictMap").
std::string ownName(const std::string& control) {
    const std::string prefix = "frmHelp_QTO.";
    // rfind(prefix, 0) == 0 tests for the prefix: "frmHelp_QTO.pictMap" becomes "pictMap", and any
    // other name is returned unchanged.
    return control.rfind(prefix, 0) == 0 ? control.substr(prefix.size()) : control;
}

}  // namespace

FrmHelpQto::FrmHelpQto(QtoContext& ctx, QWidget* parent)
    : QWidget(parent), Port(*this, ctx.services.messages, &ctx.windows), ctx_(ctx) {
    const WindowDesign& design = frmHelpQtoDesign();
    applyWindowDesign(*this, *this, design);
    const auto made = makeControls(design, *this);
    controls().adopt(made);
    for (const char* box : {"txtREF", "txtMapping"}) designedControl<QPlainTextEdit>(made, box)->setReadOnly(true);
    onClick(designedControl<QPushButton>(made, "cmdClose"), [this] { cmdClose_Click(); });
    // Brackets are drawn at each label's designed size, before loading resizes the window.
    drawClips();
    Form_Load();
}

void FrmHelpQto::Form_Load() { loadHelpWindow(*this, *this); }

// The small brackets beside the steps of the "Two Components" tab.
void FrmHelpQto::drawClips() {
    // Labels pictKapocs(0) to (3) that do not exist are skipped; each drawn one gets the number i
    // + 1.
    for (int i = 0; i < 4; ++i) {
        auto* clip = findChild<QLabel*>(QString("pictKapocs(%1)").arg(i));
        if (!clip) continue;
        QPixmap p(clip->size());
        p.fill(Qt::transparent);
        QPainter painter(&p);
        painter.setPen(QPen(QColor(0, 0, 160), 2));
        const int w = p.width(), h = p.height();
        // The three lines form a bracket that opens to the right: with a width of 40, its upright
        // is at x = 20, and the number is centred in the left half.
        painter.drawLine(w - 4, 3, w / 2, 3);
        painter.drawLine(w / 2, 3, w / 2, h - 4);
        painter.drawLine(w / 2, h - 4, w - 4, h - 4);
        painter.drawText(QRect(0, 0, w / 2, h), Qt::AlignCenter, QString::number(i + 1));
        // Painting is ended before the pixmap is handed to the label.
        painter.end();
        clip->setPixmap(p);
    }
}

void FrmHelpQto::resizeHelpWindow(int width, int height) { resizeInTwips(this, width, height); }

bool FrmHelpQto::loadHelpPicture(const std::string& control, const std::string& file) {
    auto* image = findChild<QLabel*>(QString::fromStdString(ownName(control)));
    // Returns false when no label has that name; otherwise showPictureFile's result is returned
    // for the file under App_Path.
    if (!image) return false;
    const std::filesystem::path path = std::filesystem::path(ctx_.state.files.App_Path) / file;
    return showPictureFile(*image, QString::fromStdString(path.string()));
}

void FrmHelpQto::cmdClose_Click() { hide(); }

// The title-bar close unloads the window: the next Help item loads it again.
void FrmHelpQto::closeEvent(QCloseEvent* event) {
    event->accept();
    unloadWindow(ctx_, this);
}

void registerHelpWindow(QtoContext& ctx) {
    ctx.windows.registerWindow("frmHelp_QTO", [&ctx] { return new FrmHelpQto(ctx); });
}

}  // namespace ft::qto
