#include "qualto/windows/ui/frm_start.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "qualto/windows/core/frm_start_design.h"
#include "platform/core/button_in_blanks.h"
#include "platform/core/palette.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/qt_text_metrics.h"
#include "platform/ui/twips.h"

namespace ft::qto {

FrmStart::FrmStart(QtoContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    const WindowDesign& design = frmStartDesign();
    applyWindowDesign(*this, *this, design);
    const auto controls = makeControls(design, *this);
    picture1_ = designedControl<PictureBox>(controls, "Picture1");
    auto* cmdDefault = designedControl<QPushButton>(controls, "cmdDefault");
    cmdSpecial_ = designedControl<QPushButton>(controls, "cmdSpecial");
    // "default" over its sentence's run of blanks, in the sentence's font as drawn here.
    const ControlBounds b = buttonInBlanks(*design.find("lblRizsa(0)"), kDefaultGap, QtTextMetrics());
    placeInTwips(cmdDefault, b.left, b.top, b.width, b.height);
    onClick(cmdDefault, [this] { cmdDefault_Click(); });
    onClick(cmdSpecial_, [this] { cmdSpecial_Click(); });
    onClick(designedControl<QPushButton>(controls, "Command1"), [this] { Command1_Click(); });
    drawPicture();
    Form_Load();
}

void FrmStart::Form_Load() {
    // Centred on the screen, frame included.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        const QSize outer = frameGeometry().size();
        move(area.width() / 2 - outer.width() / 2, area.height() / 2 - outer.height() / 2);
    }
}

void FrmStart::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!centred_) {  // the frame is known once the window is shown
        centred_ = true;
        Form_Load();
    }
    cmdSpecial_->setFocus();
}

void FrmStart::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Without a choice no window would remain: the program ends rather than run unseen.
    if (!chosen_ && ctx_.endProgram) ctx_.endProgram();
}

// An age spectrum of two components and its sum.
void FrmStart::drawPicture() {
    PictureBox& p = *picture1_;
    p.setBackColor(kPaperWhite);
    p.setScale({0, 0, 100, 100});
    auto component = [](double x, double mean, double sd, double share) {
        return share * std::exp(-0.5 * std::pow((x - mean) / sd, 2));
    };
    p.setDrawWidth(1);
    p.line(8, 90, 92, 90, BoxKind::Line, QBColor(kGrey));  // the age axis
    for (double x = 8; x < 92; x += 1) {
        for (auto [mean, sd, share, colour] : {std::tuple{35.0, 8.0, 60.0, kLightBlue}, std::tuple{65.0, 10.0, 45.0, kLightRed}})
            p.line(x, 90 - component(x, mean, sd, share), x + 1, 90 - component(x + 1, mean, sd, share), BoxKind::Line,
                   QBColor(colour));
    }
    p.setDrawWidth(2);
    auto sum = [&](double x) { return component(x, 35, 8, 60) + component(x, 65, 10, 45); };
    for (double x = 8; x < 92; x += 1) p.line(x, 90 - sum(x), x + 1, 90 - sum(x + 1), BoxKind::Line, kInk);
    p.setDrawWidth(1);
}

void FrmStart::cmdDefault_Click() { finish(startWithDefaultSettings(ctx_.state, ctx_.mainPort())); }

void FrmStart::cmdSpecial_Click() {
    const std::string chosen = ctx_.services.fileDialog.open(settingsDialog(ctx_.state)).value_or(std::string());
    finish(startWithSettingsFrom(ctx_.state, ctx_.mainPort(), chosen));
}

void FrmStart::Command1_Click() { finish(startInGeneralMode(ctx_.state, ctx_.mainPort())); }

void FrmStart::finish(StartOutcome outcome) {
    // A failed read has said why (or the dialog was cancelled): another choice may follow.
    if (outcome != StartOutcome::MainWindowShown) return;
    chosen_ = true;
    unloadWindow(ctx_, this);
}

}  // namespace ft::qto
