#include "common/ui/frm_start.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "common/core/settings_file.h"
#include "platform/core/color.h"
#include "platform/core/program_version.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

namespace ft {

namespace {

// The two sentences have a gap of blanks in which their button sits.
constexpr int kDefaultGap = 20;
constexpr int kSpecialGap = 32;
const char* const kDefaultSentence = "Settings from the                    file (sv-base.set)";
const char* const kSpecialSentence = "or from a                                file?";
const char* const kUserFilter = "All Files (*.*)|*.*|Standard Files (*.set)|*.set";

QLabel* label(QWidget* parent, const char* name, const QString& text, double left, double top, double width,
              double height) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    placeInTwips(l, left, top, width, height);
    return l;
}

// A sentence label with its button placed over the run of blanks.
QPushButton* sentenceButton(QWidget* parent, QLabel* sentence, const char* name, const char* text, int gap) {
    const QString s = sentence->text();
    const int blanksAt = static_cast<int>(s.indexOf(QString(gap, ' ')));
    const QFontMetrics fm(sentence->font());
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    const int x = sentence->x() + fm.horizontalAdvance(s.left(blanksAt)) + fm.horizontalAdvance(' ') / 2;
    const int width = fm.horizontalAdvance(QString(gap - 1, ' '));
    const int height = fm.height() + 10;
    b->setGeometry(x, sentence->y() + sentence->height() / 2 - height / 2, width, height);
    return b;
}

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

FrmStart::FrmStart(SarvelContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName("frmStart");
    setWindowTitle(" ");  // the window has no title text
    resizeInTwips(this, 8520, 4800);

    picture1_ = new PictureBox(this);
    picture1_->setObjectName("Picture1");
    placeInTwips(picture1_, 240, 240, 2280, 2280);

    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    QLabel* l1 = label(this, "Label1", "SARVEL", 2760, 180, 5520, 560);
    l1->setFont(big);
    label(this, "Label4", "Fission-track dating by the external-detector method", 2760, 760, 5640, 280);
    label(this, "Label5", QStringLiteral("Version ") + QString::fromUtf8(kProgramVersion), 2760, 1040, 5520, 280);
    label(this, "Label6", "Grain ages and uranium contents; pooled, mean,", 2760, 1420, 5640, 280);
    label(this, "Label7", "weighted and central ages, dispersion, chi-square;", 2760, 1660, 5640, 280);
    label(this, "Label8", "age spectrum, radial, X-Y and length plots;", 2760, 1900, 5640, 280);
    label(this, "Label9", "grain-age files for the decomposition of ages.", 2760, 2140, 5640, 280);

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName("Frame1");
    placeInTwips(frame1, 240, 2700, 8040, 1500);
    QFont sentenceFont = font();
    sentenceFont.setPointSizeF(sentenceFont.pointSizeF() * 1.25);
    QLabel* label3 = label(frame1, "Label3", kDefaultSentence, 360, 240, 7400, 480);
    QLabel* label2 = label(frame1, "Label2", kSpecialSentence, 360, 840, 7400, 480);
    label3->setFont(sentenceFont);
    label2->setFont(sentenceFont);
    cmdDefault_ = sentenceButton(frame1, label3, "cmdDefault", "default", kDefaultGap);
    cmdSpecial_ = sentenceButton(frame1, label2, "cmdSpecial", "user defined", kSpecialGap);
    cmdSpecial_->setDefault(true);  // Enter chooses the user-defined file
    connect(cmdDefault_, &QPushButton::clicked, this, &FrmStart::cmdDefault_Click);
    connect(cmdSpecial_, &QPushButton::clicked, this, &FrmStart::cmdSpecial_Click);

    // Two small pictures: an age spectrum and a radial plot. Clicking them does nothing.
    auto* image2 = new QLabel(this);
    image2->setObjectName("Image2");
    placeInTwips(image2, 6720, 4260, 720, 420);
    image2->setPixmap(spectrumIcon(image2->size()));
    auto* image3 = new QLabel(this);
    image3->setObjectName("Image3");
    placeInTwips(image3, 7560, 4260, 720, 420);
    image3->setPixmap(radialIcon(image3->size()));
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

// A crystal cut by spontaneous fission tracks.
void FrmStart::drawPicture() {
    PictureBox& p = *picture1_;
    p.setBackColor(Rgb::fromRgb(255, 255, 255));
    p.setScale({0, 0, 100, 100});
    const double hx[] = {50, 88, 88, 50, 12, 12, 50};
    const double hy[] = {8, 28, 72, 92, 72, 28, 8};
    p.setDrawWidth(2);
    for (int i = 0; i < 6; ++i) p.line(hx[i], hy[i], hx[i + 1], hy[i + 1], BoxKind::Line, QBColor(8));
    const double tracks[][4] = {{30, 30, 38, 44}, {55, 25, 49, 40}, {62, 50, 75, 56}, {25, 60, 36, 52},
                                {45, 62, 47, 78}, {60, 70, 70, 80}, {40, 40, 52, 46}, {70, 35, 66, 47},
                                {28, 45, 20, 50}, {52, 52, 58, 63}};
    p.setDrawWidth(2);
    for (const auto& t : tracks) p.line(t[0], t[1], t[2], t[3], BoxKind::Line, QBColor(0));
    p.setDrawWidth(1);
}

void FrmStart::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdSpecial_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrmStart::cmdDefault_Click() {
    // The reader reports a missing or broken file itself; the user may then choose another.
    if (!ADATOK1::ReadSettingFile(ctx_.state, ctx_.mainPort())) return;
    ctx_.state.files.Set_File_Name = "SV-BASE.SET";
    openMainWindow();
}

void FrmStart::cmdSpecial_Click() {
    FileDialogRequest request;
    request.filter = kUserFilter;
    request.filterIndex = 2;
    request.initDir = ctx_.state.files.App_Path;
    const std::optional<std::string> chosen = ctx_.services.fileDialog.open(request);
    if (!chosen) return;  // cancelled: the start window stays
    ctx_.state.files.Dlg_File_Name = *chosen;
    ctx_.state.files.Set_File_Name = *chosen;
    // On success the reader shows the main window itself.
    if (!ADATOK1::ReadSettingFileFrom(ctx_.state, ctx_.mainPort(), *chosen)) return;
    unloadWindow(ctx_, this);
}

void FrmStart::openMainWindow() {
    ctx_.mainPort().setVisible("frmMain", true);
    unloadWindow(ctx_, this);
}

}  // namespace ft
