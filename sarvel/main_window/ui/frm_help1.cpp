/*
 * Builds the help window from its stored design, then fills in what the design leaves out. SVG
 * pictures take the places of the design's images, the first four tabs get their equation
 * pictures, the fifth and sixth tabs are laid out in code with texts from help_texts, and the six
 * file-format buttons are fitted into one row. takeDesignedControls sets the member pointers the
 * later steps use, so it must run first. The button handlers swap captions and pictures in place,
 * and Close only hides the window, which keeps its state for the next showing.
 */
#include "sarvel/main_window/ui/frm_help1.h"

#include <QDir>
#include <QFontMetrics>
#include <array>
#include <QFrame>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <map>
#include <string_view>

#include "sarvel/main_window/core/frm_help1_design.h"
#include "sarvel/main_window/core/help_pages.h"
#include "sarvel/main_window/core/help_texts.h"
#include "sarvel/main_window/ui/svg_picture.h"
#include "platform/core/element_name.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/twips.h"
#include "platform/ui/widget_controls.h"

namespace ft {

namespace {

// The program's picture: a crystal with etched fission tracks.
constexpr const char* kProgramPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 80 80">
<rect width="80" height="80" rx="8" fill="#1f3b63"/>
<polygon points="40,8 68,24 68,56 40,72 12,56 12,24" fill="#e9eef5" stroke="#9fb3cc" stroke-width="2"/>
<g stroke="#1f3b63" stroke-width="2.4" stroke-linecap="round">
<line x1="24" y1="30" x2="33" y2="38"/><line x1="44" y1="21" x2="50" y2="33"/>
<line x1="52" y1="45" x2="61" y2="40"/><line x1="30" y1="51" x2="38" y2="58"/>
<line x1="40" y1="40" x2="45" y2="50"/><line x1="19" y1="45" x2="27" y2="42"/>
</g></svg>)";

// Plain text, wrapped and top-left aligned, so long help texts are not read as markup; callers
// passing an empty name set the object name afterwards.
QLabel* textLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// The design's images show SVG pictures in this window: each picture takes its image's
// name, place and shown state.
SvgPicture* svgInPlaceOf(const std::map<std::string, QWidget*>& made, const std::string& name) {
    // made.at throws std::out_of_range for a name the design lacks. The image is deleted after its
    // name, geometry and shown state are copied, so the map's entry then points to a freed widget;
    // each name must be replaced once and not looked up again.
    QWidget* image = made.at(name);
    auto* svg = new SvgPicture(image->parentWidget());
    svg->setObjectName(image->objectName());
    svg->setGeometry(image->geometry());
    svg->setVisible(!image->isHidden());
    delete image;
    return svg;
}

}  // namespace

void FrmHelp1::setCaption(QLabel* label, const std::string& text) { setControlCaption(*label, text); }

std::string FrmHelp1::caption(const QLabel* label) { return controlCaption(*label); }

// The steps depend on this order: SSTab1 must be taken before its pages are filled, and cmdFiles
// must be adopted before the buttons are sized and connected.
FrmHelp1::FrmHelp1(SarvelContext& ctx, QWidget* parent)
    : QWidget(parent), ctx_(ctx), port_(*this, ctx.services.messages, &ctx.windows) {
    const WindowDesign& design = frmHelp1Design();
    applyWindowDesign(*this, *this, design);
    const auto made = makeControls(design, *this);
    takeDesignedControls(made);
    buildEquationTabs(made);
    fitFileButtons();
    connectButtons();
}

void FrmHelp1::takeDesignedControls(const std::map<std::string, QWidget*>& made) {
    Label1 = designedControl<QLabel>(made, "Label1");
    Label2 = designedControl<QLabel>(made, "Label2");
    Label3 = designedControl<QLabel>(made, "Label3");
    Label4 = designedControl<QLabel>(made, "Label4");
    Label5 = designedControl<QLabel>(made, "Label5");
    txtREF = designedControl<QPlainTextEdit>(made, "txtREF");
    // The reference text can still be selected and copied.
    txtREF->setReadOnly(true);
    pictSV = svgInPlaceOf(made, "pictSV");
    pictSV->loadData(QByteArray(kProgramPicture));
    SSTab1 = designedControl<QTabWidget>(made, "SSTab1");
    pictFiles = designedControl<QGroupBox>(made, "pictFiles");
    // The buttons are taken as cmdFiles(0..5), the indices that cmdFiles_Click receives.
    for (int i = 0; i < 6; ++i) cmdFiles.adopt(i, designedControl<QPushButton>(made, elementName("cmdFiles", i)));
    pictFilesWMF = svgInPlaceOf(made, "pictFilesWMF");
    lblGeneral = designedControl<QLabel>(made, "lblGeneral");
    setCaption(lblGeneral, help::filesGeneralText());
    cmdConnect = designedControl<QPushButton>(made, "cmdConnect");
    cmdThanks = designedControl<QPushButton>(made, "cmdThanks");
    cmdBugs = designedControl<QPushButton>(made, "cmdBugs");
    cmdClose = designedControl<QPushButton>(made, "cmdClose");
}

void FrmHelp1::buildEquationTabs(const std::map<std::string, QWidget*>& made) {
    // The equations fill their pages, whatever size the tabs leave them.
    SvgPicture** pictures[] = {&pictAge1, &pictAge2, &pictAge3, &pictAge4};
    // Tabs 0..3 each get one picture in a layout with a 2-pixel margin; the layout reparents the
    // picture to the page, so it resizes with the page.
    for (int i = 0; i < 4; ++i) {
        SvgPicture* pict = svgInPlaceOf(made, "pictAge" + std::to_string(i + 1));
        auto* box = new QVBoxLayout(SSTab1->widget(i));
        box->setContentsMargins(2, 2, 2, 2);
        box->addWidget(pict);
        *pictures[i] = pict;
    }
    connect(pictAge1, &SvgPicture::clicked, this, &FrmHelp1::pictAge1_Click);
    // Tabs 4 and 5 have no design images and are built in code.
    buildSpectrumTab(SSTab1->widget(4));
    buildOthersTab(SSTab1->widget(5));
}

void FrmHelp1::buildSpectrumTab(QWidget* page) {
    auto* outer = new QVBoxLayout(page);
    pictAge10 = new QWidget(page);
    pictAge10->setObjectName("pictAge10");
    outer->addWidget(pictAge10);
    auto* box = new QVBoxLayout(pictAge10);
    // The three texts are stacked 14 pixels apart, and the closing stretch keeps them at the top
    // of a taller page.
    box->setSpacing(14);
    const std::array<std::string, 3> texts = help::spectrumTabTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QLabel* l = textLabel(pictAge10, "");
        l->setObjectName(QString("lblSpectrum(%1)").arg(i));
        setCaption(l, texts[i]);
        box->addWidget(l);
    }
    box->addStretch();
}

void FrmHelp1::buildOthersTab(QWidget* page) {
    auto* outer = new QHBoxLayout(page);
    pictAge5 = new QWidget(page);
    pictAge5->setObjectName("pictAge5");
    outer->addWidget(pictAge5);
    auto* columns = new QHBoxLayout(pictAge5);
    columns->setContentsMargins(0, 0, 0, 0);

    // Left: sample captions of the result labels with their explanation.
    auto* legend = new QGridLayout;
    legend->setVerticalSpacing(6);
    QFont bold = font();
    bold.setBold(true);
    int row = 0;
    // Each legend row puts its bold sample captions side by side in column 0, each made by
    // lblDataName under its index, and its explanation in column 1, the only column that
    // stretches.
    for (const help::LegendRow& r : help::resultLegend()) {
        auto* captions = new QHBoxLayout;
        for (const help::LegendCaption& c : r.captions) {
            QLabel* l = lblDataName.create(c.index, pictAge5);
            l->setTextFormat(Qt::PlainText);
            l->setText(QString::fromUtf8(c.caption));
            l->setFont(bold);
            captions->addWidget(l);
        }
        captions->addStretch();
        legend->addLayout(captions, row, 0, Qt::AlignTop);
        QLabel* explanation = textLabel(pictAge5, "");
        explanation->setObjectName(QString("lblLegend(%1)").arg(row));
        setCaption(explanation, r.explanation);
        legend->addWidget(explanation, row, 1);
        ++row;
    }
    legend->setColumnStretch(1, 1);
    // An empty stretching row after the last keeps the rows packed at the top; the columns then
    // split the width 3 to 2.
    legend->setRowStretch(row, 1);
    columns->addLayout(legend, 3);

    // Right: the radial plot, the mark of the one-to-one age, the unofficial values.
    auto* right = new QVBoxLayout;
    QLabel* radial = textLabel(pictAge5, "lblRadialSource");
    setCaption(radial, help::radialPlotSourceText());
    right->addWidget(radial);
    auto* markRow = new QHBoxLayout;
    auto* mark = new QWidget(pictAge5);
    // A 14 by 22 pixel mark made from two brown frames: a tick 2 pixels wide and 16 high at x 6,
    // and a 14-pixel foot below it at y 16.
    mark->setFixedSize(14, 22);
    auto* line1 = new QFrame(mark);  // the tick
    line1->setObjectName("Line1");
    line1->setGeometry(6, 0, 2, 16);
    auto* line2 = new QFrame(mark);  // its foot on the axis
    line2->setObjectName("Line2");
    line2->setGeometry(0, 16, 14, 2);
    for (QFrame* f : {line1, line2}) {
        // A frame paints its palette's Window colour only with autoFillBackground on.
        f->setAutoFillBackground(true);
        QPalette p = f->palette();
        p.setColor(QPalette::Window, QColor(128, 64, 0));
        f->setPalette(p);
    }
    markRow->addWidget(mark, 0, Qt::AlignTop);
    QLabel* unitAge = textLabel(pictAge5, "lblUnitAge");
    setCaption(unitAge, help::kUnitAgeLineText);
    markRow->addWidget(unitAge, 1);
    right->addLayout(markRow);
    QLabel* unofficial = textLabel(pictAge5, "lblUnofficial");
    setCaption(unofficial, help::kUnofficialValuesText);
    right->addWidget(unofficial);
    right->addStretch();
    columns->addLayout(right, 2);
}

void FrmHelp1::fitFileButtons() {
    // One row across the panel, above the tallest picture: the captions' font gets
    // smaller until the row fits.
    constexpr int kMargin = 4, kGap = 2, kPadding = 14;  // pixels
    // The available width is a fixed width converted from twips, less the two margins and the five
    // gaps between six buttons.
    const int available = twipsToScreenPixels(9132) - 2 * kMargin - 5 * kGap;
    QFont f = font();
    std::array<int, 6> widths{};
    // Each pass measures all six captions plus 14 pixels of padding each. The font shrinks by half
    // a point until the sum fits or the size reaches 6 points, where the row is laid out even if
    // too wide; from 8 pt, at most 7.5, 7, 6.5 and 6 are tried.
    for (;;) {
        const QFontMetrics fm(f);
        int total = 0;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            widths[i] = fm.horizontalAdvance(cmdFiles[static_cast<int>(i)].text()) + kPadding;
            total += widths[i];
        }
        if (total <= available || f.pointSizeF() <= 6) break;
        f.setPointSizeF(f.pointSizeF() - 0.5);
    }
    int left = kMargin;
    for (int i = 0; i < 6; ++i) {
        QPushButton& b = cmdFiles[i];
        b.setFont(f);
        const int w = widths[static_cast<std::size_t>(i)];
        b.setGeometry(left, kMargin, w, twipsToScreenPixels(390));
        left += w + kGap;
        // The clicks are connected here with each button's index captured, so a second call of
        // this method would connect each button twice.
        connect(&b, &QPushButton::clicked, this, [this, i] { cmdFiles_Click(i); });
    }
}

void FrmHelp1::connectButtons() {
    connect(cmdConnect, &QPushButton::clicked, this, &FrmHelp1::cmdConnect_Click);
    connect(cmdThanks, &QPushButton::clicked, this, &FrmHelp1::cmdThanks_Click);
    connect(cmdBugs, &QPushButton::clicked, this, &FrmHelp1::cmdBugs_Click);
    connect(cmdClose, &QPushButton::clicked, this, &FrmHelp1::cmdClose_Click);
}

void FrmHelp1::cmdFiles_Click(int Index) {
    pictFilesWMF->show();
    lblGeneral->hide();
    // Index 0 shows the general text instead of a picture.
    if (Index == 0) {
        pictFilesWMF->hide();
        lblGeneral->show();
        return;
    }
    if (Index < 1 || Index > 5) return;
    // The picture takes its format's size and is centred across the panel, with a top 200 twips
    // below centre. Example: 3000 by 2000 in a 5000 by 4000 panel gives left 1000 and top (4000 −
    // 2000 + 400) / 2 = 1200. A failed load from App_Path shows the format-picture message.
    const TwipsRect panel = twipsRectOf(pictFiles);
    const double w = kFormatPictureSize[Index][0];
    const double h = kFormatPictureSize[Index][1];
    placeInTwips(pictFilesWMF, (panel.width - w) / 2, (panel.height - h + 400) / 2, w, h);
    const QString file = QString::fromUtf8(help::kFormatPictures[static_cast<std::size_t>(Index - 1)]);
    const QString path = QDir(QString::fromStdString(ctx_.state.files.App_Path)).filePath(file);
    if (!pictFilesWMF->loadFile(path)) ctx_.services.messages.show(exclamation(help::formatPictureMessage()));
}

// Label5 takes the bugs text and Label1 and Label3 are hidden, as cmdThanks_Click does with the
// thanks text; neither handler shows the two labels again.
void FrmHelp1::cmdBugs_Click() {
    setCaption(Label5, help::bugsText());
    Label1->hide();
    Label3->hide();
}

void FrmHelp1::cmdThanks_Click() {
    setCaption(Label5, help::thanksText());
    Label1->hide();
    Label3->hide();
}

// Whether the browser opened is not examined.
void FrmHelp1::cmdConnect_Click() { ctx_.services.web.openUrl(sarvelHomepageAddress(ctx_.state.files.App_Path)); }

// Hides rather than closes, so the window object and its current tab and texts remain.
void FrmHelp1::cmdClose_Click() { hide(); }

void FrmHelp1::pictAge1_Click() {}

// A second call is ignored. The factory captures ctx by reference, so the context must outlive
// every window it makes.
void registerHelpWindow(SarvelContext& ctx) {
    if (ctx.windows.isRegistered("frmHelp1")) return;
    ctx.windows.registerWindow("frmHelp1", [&ctx] { return new FrmHelp1(ctx); });
}

// A non-empty homepage constant is returned as it is; otherwise the local help page in the
// application folder becomes an encoded file URL.
std::string sarvelHomepageAddress(const std::string& appPath) {
    if (!std::string_view(help::kSarvelHomepage).empty()) return help::kSarvelHomepage;
    const QDir folder(QString::fromStdString(appPath));
    return QUrl::fromLocalFile(folder.absoluteFilePath(QString::fromUtf8(help::kLocalHelpPage))).toEncoded().toStdString();
}

}  // namespace ft
