/*
 * Builds the start window from its design table, puts each button over the blanks of its sentence
 * and draws the decorative pictures. Centring runs from the constructor and again on the first
 * show, because the frame size is only final then; centred_ keeps it to once. cmdDefault_Click
 * reads the default settings file and opens the main window itself. cmdSpecial_Click lets the user
 * pick a file and leaves showing the main window to the reader. A failed read or a cancelled
 * choice leaves the start window open.
 */
#include "sarvel/sample/ui/frm_start.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <cmath>
#include <tuple>

#include "sarvel/sample/core/frm_start_design.h"
#include "sarvel/sample/core/settings_file.h"
#include "grain_tools/core/file_filters.h"
#include "platform/core/palette.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/qt_text_metrics.h"
#include "platform/ui/twips.h"

namespace ft {

namespace {


// Two Gaussian peaks, at 35% and 70% of the width with heights 1 and 0.6, drawn as a polyline. A
// point with y = 1 lands 4 px below the top (height - 2 - (height - 6)), and y = 0 lands 2 px
// above the bottom.
QPixmap spectrumIcon(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    QPolygonF curve;
    for (int x = 0; x < size.width(); ++x) {
        const double t = double(x) / size.width();
        const double y = std::exp(-std::pow((t - 0.35) / 0.1, 2)) + 0.6 * std::exp(-std::pow((t - 0.7) / 0.08, 2));
        curve << QPointF(x, size.height() - 2 - y * (size.height() - 6));
    }
    p.drawPolyline(curve);
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return pm;
}

// Four rays from a point 3 px inside the left edge at mid-height, at -0.5 to 0.4 radians, and an
// arc of radius width - 8 from -30 to +30 degrees. Qt takes arc angles in sixteenths of a degree,
// hence the factor 16.
QPixmap radialIcon(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    const QPointF origin(3, size.height() / 2.0);
    const double r = size.width() - 8;
    for (double a : {-0.5, -0.2, 0.1, 0.4}) p.drawLine(origin, origin + QPointF(r * std::cos(a), r * std::sin(a)));
    p.drawArc(QRectF(origin.x() - r, origin.y() - r, 2 * r, 2 * r), -30 * 16, 60 * 16);
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return pm;
}

}  // namespace

// Order matters: the design must be applied and the controls made before the buttons can be placed
// and the pictures sized from their labels. Form_Load comes last, so it centres the finished
// window.
FrmStart::FrmStart(SarvelContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    const WindowDesign& design = frmStartDesign();
    applyWindowDesign(*this, *this, design);
    const auto controls = makeControls(design, *this);
    picture1_ = designedControl<PictureBox>(controls, "Picture1");
    cmdDefault_ = designedControl<QPushButton>(controls, "cmdDefault");
    cmdSpecial_ = designedControl<QPushButton>(controls, "cmdSpecial");
    // Each button over its sentence's run of blanks, in the sentence's font as this
    // system draws it.
    const QtTextMetrics metrics;
    // The bounds come from the sentence label's design, the gap constant and the metrics of the
    // running system, so the button follows the blanks as this system's font draws them.
    for (auto [button, sentence, gap] : {std::tuple{cmdDefault_, "Label3", kDefaultGap},
                                         std::tuple{cmdSpecial_, "Label2", kSpecialGap}}) {
        const ControlBounds b = buttonInBlanks(*design.find(sentence), gap, metrics);
        placeInTwips(button, b.left, b.top, b.width, b.height);
    }
    onClick(cmdDefault_, [this] { cmdDefault_Click(); });
    onClick(cmdSpecial_, [this] { cmdSpecial_Click(); });

    // Clicking the pictures does nothing.
    auto* image2 = designedControl<QLabel>(controls, "Image2");
    image2->setPixmap(spectrumIcon(image2->size()));
    auto* image3 = designedControl<QLabel>(controls, "Image3");
    image3->setPixmap(radialIcon(image3->size()));
    drawPicture();
    Form_Load();
}

// Uses the whole screen geometry, not the work area. Example: a 1920x1080 screen and an 800x600
// frame give move(560, 240).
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
    // Runs on every show, so the file-choosing button takes focus each time the window appears.
    cmdSpecial_->setFocus();
}

// A crystal cut by spontaneous fission tracks.
void FrmStart::drawPicture() {
    // The scale makes both axes 0..100. The outline repeats its first point as the seventh, so six
    // segments close the hexagon.
    PictureBox& p = *picture1_;
    p.setBackColor(kPaperWhite);
    p.setScale({0, 0, 100, 100});
    const double hx[] = {50, 88, 88, 50, 12, 12, 50};
    const double hy[] = {8, 28, 72, 92, 72, 28, 8};
    p.setDrawWidth(2);
    for (int i = 0; i < 6; ++i) p.line(hx[i], hy[i], hx[i + 1], hy[i + 1], BoxKind::Line, QBColor(kGrey));  // the crystal's outline
    const double tracks[][4] = {{30, 30, 38, 44}, {55, 25, 49, 40}, {62, 50, 75, 56}, {25, 60, 36, 52},
                                {45, 62, 47, 78}, {60, 70, 70, 80}, {40, 40, 52, 46}, {70, 35, 66, 47},
                                {28, 45, 20, 50}, {52, 52, 58, 63}};
    p.setDrawWidth(2);
    for (const auto& t : tracks) p.line(t[0], t[1], t[2], t[3], BoxKind::Line, kInk);
    p.setDrawWidth(1);
}

void FrmStart::cmdDefault_Click() {
    // The reader reports a missing or broken file itself; the user may then choose another.
    if (!ADATOK1::ReadSettingFile(ctx_.state, ctx_.mainPort())) return;
    // Set only after a successful read, so a failed read leaves the previous file name in place.
    ctx_.state.files.Set_File_Name = "SV-BASE.SET";
    openMainWindow();
}

void FrmStart::cmdSpecial_Click() {
    FileDialogRequest request;
    request.filter = kSettingsFilter;
    // The second entry of kSettingsFilter is preselected, and the dialog opens in the program
    // folder.
    request.filterIndex = 2;
    request.initDir = ctx_.state.files.App_Path;
    const std::optional<std::string> chosen = ctx_.services.fileDialog.open(request);
    if (!chosen) return;  // cancelled: the start window stays
    // Both names are stored before the read, so they hold the chosen path even when the read
    // fails.
    ctx_.state.files.Dlg_File_Name = *chosen;
    ctx_.state.files.Set_File_Name = *chosen;
    // On success the reader shows the main window itself.
    if (!ADATOK1::ReadSettingFileFrom(ctx_.state, ctx_.mainPort(), *chosen)) return;
    unloadWindow(ctx_, this);
}

void FrmStart::openMainWindow() {
    // The main window is shown before this one is unloaded.
    ctx_.mainPort().setVisible("frmMain", true);
    unloadWindow(ctx_, this);
}

}  // namespace ft
