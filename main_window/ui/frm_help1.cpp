/*
 * Builds the Help window: a title picture and labels, a tab widget of equation pictures with an
 * age-spectrum tab and a legend tab, a framed panel of file-format buttons over a picture, and
 * buttons for thanks, bugs, the homepage and closing. The constructor sizes the window in twips
 * and runs the four build steps in order, each storing its widgets in members that the click
 * handlers use later. Several widgets share the same area near the top, so which one shows depends
 * on later hide and show calls. registerHelpWindow and sarvelHomepageAddress connect the window to
 * the window registry and the web service.
 */
#include "main_window/ui/frm_help1.h"

#include <QDir>
#include <QFontMetrics>
#include <array>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <string_view>

#include "main_window/core/help_pages.h"
#include "main_window/core/help_texts.h"
#include "main_window/ui/svg_picture.h"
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

// Makes a child label for plain text, word-wrapped and anchored top-left, so markup characters in
// a caption show as written. The spectrum and legend tabs pass an empty name and set an indexed
// object name afterwards.
QLabel* textLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// The caption is read as UTF-8 and the name becomes the object name.
QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

// Both caption helpers only forward to the shared control-caption procedures, so the Help window's
// labels go through the same caption handling as other windows.
void FrmHelp1::setCaption(QLabel* label, const std::string& text) { setControlCaption(*label, text); }

std::string FrmHelp1::caption(const QLabel* label) { return controlCaption(*label); }

// The build order matters: sibling widgets created later are stacked above earlier ones. The tab
// widget therefore covers the text labels, the file panel covers the tab widget, and the buttons
// sit on top of everything.
FrmHelp1::FrmHelp1(SarvelContext& ctx, QWidget* parent)
    : QWidget(parent), ctx_(ctx), port_(*this, ctx.services.messages, &ctx.windows) {
    setObjectName("frmHelp1");
    setWindowTitle("Help");
    // The size is in twips (1440 per inch), so 9150 by 6135 is about 6.35 by 4.26 inches, whatever
    // the screen's pixel density.
    resizeInTwips(this, 9150, 6135);
    buildTitleAndTexts();
    buildEquationTabs();
    buildFilePanel();
    buildButtons();
}

void FrmHelp1::buildTitleAndTexts() {
    pictSV = new SvgPicture(this);
    pictSV->setObjectName("pictSV");
    // The picture comes from the embedded SVG text, not from a file, and is placed at 120,120
    // twips with a size of 600 by 600 (about 0.42 inch square).
    pictSV->loadData(QByteArray(kProgramPicture));
    placeInTwips(pictSV, 120, 120, 600, 600);

    Label3 = textLabel(this, "Label3");
    // The serif style hint lets Qt choose another serif family if Times New Roman is not
    // installed.
    QFont title(QStringLiteral("Times New Roman"), 12);
    title.setStyleHint(QFont::Serif);
    title.setBold(true);
    Label3->setFont(title);
    placeInTwips(Label3, 840, 120, 7332, 660);

    Label1 = textLabel(this, "Label1");
    // Label2 and Label5 start at the same top (840) as the tab widget and the file panel. Label4
    // is placed there too but starts hidden.
    placeInTwips(Label1, 480, 2880, 5532, 2292);
    Label2 = textLabel(this, "Label2");
    placeInTwips(Label2, 240, 840, 8652, 5500);
    Label4 = textLabel(this, "Label4");
    placeInTwips(Label4, 240, 840, 4000, 400);
    Label4->hide();
    Label5 = textLabel(this, "Label5");
    placeInTwips(Label5, 120, 840, 8652, 4212);

    // A read-only plain-text box at 120,720. It overlaps the area used by the tab widget and the
    // file panel.
    txtREF = new QPlainTextEdit(this);
    txtREF->setObjectName("txtREF");
    txtREF->setReadOnly(true);
    placeInTwips(txtREF, 120, 720, 6252, 4575);
}

void FrmHelp1::buildEquationTabs() {
    // The tab widget gets the same rectangle (120,840, 9132 by 4692) as the file panel, which is
    // created later and so lies on top of it.
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    placeInTwips(SSTab1, 120, 840, 9132, 4692);
    // The array holds pointers to the member pointers, so the loop can write each new picture into
    // its member. The three arrays run in parallel, with four entries each to match the loop
    // bound.
    SvgPicture** pictures[] = {&pictAge1, &pictAge2, &pictAge3, &pictAge4};
    const char* names[] = {"pictAge1", "pictAge2", "pictAge3", "pictAge4"};
    const char* captions[] = {"Age I", "Age II", "Age error", "Zeta"};
    for (int i = 0; i < 4; ++i) {
        // The page is created without a parent; addTab gives it to the tab widget, which then owns
        // it.
        auto* page = new QWidget;
        auto* box = new QVBoxLayout(page);
        box->setContentsMargins(2, 2, 2, 2);
        auto* pict = new SvgPicture(page);
        pict->setObjectName(names[i]);
        box->addWidget(pict);
        *pictures[i] = pict;
        SSTab1->addTab(page, captions[i]);
    }
    connect(pictAge1, &SvgPicture::clicked, this, &FrmHelp1::pictAge1_Click);

    // Tab indices end up as 0 to 3 for the four pictures, 4 for Age Spectrum and 5 for Others.
    auto* spectrum = new QWidget;
    buildSpectrumTab(spectrum);
    SSTab1->addTab(spectrum, "Age Spectrum");
    auto* others = new QWidget;
    buildOthersTab(others);
    SSTab1->addTab(others, "Others");
}

// Stacks the three spectrum texts as labels 14 pixels apart, named lblSpectrum(0) to
// lblSpectrum(2). The trailing stretch keeps them at the top of the page.
void FrmHelp1::buildSpectrumTab(QWidget* page) {
    auto* outer = new QVBoxLayout(page);
    pictAge10 = new QWidget(page);
    pictAge10->setObjectName("pictAge10");
    outer->addWidget(pictAge10);
    auto* box = new QVBoxLayout(pictAge10);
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

// Splits the Others page into two columns inside pictAge5. The layout stretch factors 3 and 2 give
// the legend three fifths of any spare width and the right column two fifths.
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
    // Each legend row shows its captions as bold labels taken from the lblDataName control array
    // at the caption's index, with the row's explanation beside them in column 1.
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
    // Column 1 takes spare width, so explanations wrap less. The stretch on the row after the last
    // one pushes all rows to the top.
    legend->setColumnStretch(1, 1);
    legend->setRowStretch(row, 1);
    columns->addLayout(legend, 3);

    // Right: the radial plot, the mark of the one-to-one age, the unofficial values.
    auto* right = new QVBoxLayout;
    QLabel* radial = textLabel(pictAge5, "lblRadialSource");
    setCaption(radial, help::radialPlotSourceText());
    right->addWidget(radial);
    auto* markRow = new QHBoxLayout;
    auto* mark = new QWidget(pictAge5);
    // A 14 by 22 pixel mark: a 2-pixel-wide vertical tick at x 6 to 8, 16 pixels tall, over a
    // 14-pixel-wide bar at y 16 to 18. A frameless QFrame draws nothing by itself, so both lines
    // are painted by filling their background with the brown Window colour.
    mark->setFixedSize(14, 22);
    auto* line1 = new QFrame(mark);  // the tick
    line1->setObjectName("Line1");
    line1->setGeometry(6, 0, 2, 16);
    auto* line2 = new QFrame(mark);  // its foot on the axis
    line2->setObjectName("Line2");
    line2->setGeometry(0, 16, 14, 2);
    for (QFrame* f : {line1, line2}) {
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

void FrmHelp1::buildFilePanel() {
    // A boxed panel with the same rectangle as the tab widget; it is created later, so it lies
    // over the tabs.
    pictFiles = new QFrame(this);
    pictFiles->setObjectName("pictFiles");
    pictFiles->setFrameShape(QFrame::Box);
    placeInTwips(pictFiles, 120, 840, 9132, 4692);

    const char* captions[] = {"General", "DATA file", "LENGTH file", "GRAIN-AGE file", "Combined GRAIN-AGE file",
                              "AGE-SPECTRUM file"};
    // One row across the panel, above the tallest picture: the captions' font gets
    // smaller until the row fits.
    constexpr int kMargin = 4, kGap = 2, kPadding = 14;  // pixels
    // The space for six buttons is the panel's pixel width minus a margin at each end and the five
    // gaps between buttons. For example, at 15 twips per pixel 9132 twips gives about 608 pixels,
    // leaving 608 - 8 - 10 = 590.
    const int available = twipsToScreenPixels(9132) - 2 * kMargin - 5 * kGap;
    QFont f = font();
    std::array<int, 6> widths{};
    // Measures every caption plus 14 pixels of padding and shrinks the font by 0.5 point until the
    // total fits or the size reaches 6 points. For example, a 640-pixel total at 9 pt is tried
    // again at 8.5 pt. A font sized in pixels reports a point size of -1, so the loop stops after
    // the first pass.
    for (;;) {
        const QFontMetrics fm(f);
        int total = 0;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            widths[i] = fm.horizontalAdvance(QString::fromUtf8(captions[i])) + kPadding;
            total += widths[i];
        }
        if (total <= available || f.pointSizeF() <= 6) break;
        f.setPointSizeF(f.pointSizeF() - 0.5);
    }
    // Buttons run left to right from the margin, each as wide as its measured caption and 390
    // twips tall. The lambda captures i by value, so each button passes its own index.
    int left = kMargin;
    for (int i = 0; i < 6; ++i) {
        QPushButton* b = cmdFiles.create(i, pictFiles);
        b->setText(captions[i]);
        b->setFont(f);
        const int w = widths[static_cast<std::size_t>(i)];
        b->setGeometry(left, kMargin, w, twipsToScreenPixels(390));
        left += w + kGap;
        connect(b, &QPushButton::clicked, this, [this, i] { cmdFiles_Click(i); });
    }

    // The format picture starts hidden, sized from row 1 of the size table; cmdFiles_Click resizes
    // it for each file type.
    pictFilesWMF = new SvgPicture(pictFiles);
    pictFilesWMF->setObjectName("pictFilesWMF");
    placeInTwips(pictFilesWMF, 166, 896, kFormatPictureSize[1][0], kFormatPictureSize[1][1]);
    pictFilesWMF->hide();

    lblGeneral = textLabel(pictFiles, "lblGeneral");
    setCaption(lblGeneral, help::filesGeneralText());
    placeInTwips(lblGeneral, 240, 660, 8640, 3900);
}

void FrmHelp1::buildButtons() {
    cmdConnect = button(this, "cmdConnect", "Online Connection to Sarvel Homepage");
    placeInTwips(cmdConnect, 1200, 2760, 4560, 495);
    cmdThanks = button(this, "cmdThanks", "Thanks");
    placeInTwips(cmdThanks, 5280, 5160, 1095, 375);
    cmdBugs = button(this, "cmdBugs", "Bugs");
    placeInTwips(cmdBugs, 5280, 5640, 1095, 375);
    cmdClose = button(this, "cmdClose", "Close");
    placeInTwips(cmdClose, help::kCommonFrame.closeLeft, help::kCloseTop, help::kCloseWidth, help::kCloseHeight);
    connect(cmdConnect, &QPushButton::clicked, this, &FrmHelp1::cmdConnect_Click);
    connect(cmdThanks, &QPushButton::clicked, this, &FrmHelp1::cmdThanks_Click);
    connect(cmdBugs, &QPushButton::clicked, this, &FrmHelp1::cmdBugs_Click);
    connect(cmdClose, &QPushButton::clicked, this, &FrmHelp1::cmdClose_Click);
}

// Shows the picture and hides the general text first. Index 0 (General) reverses this and returns.
void FrmHelp1::cmdFiles_Click(int Index) {
    pictFilesWMF->show();
    lblGeneral->hide();
    if (Index == 0) {
        pictFilesWMF->hide();
        lblGeneral->show();
        return;
    }
    if (Index < 1 || Index > 5) return;
    const TwipsRect panel = twipsRectOf(pictFiles);
    const double w = kFormatPictureSize[Index][0];
    const double h = kFormatPictureSize[Index][1];
    // Centres the picture in the panel and moves it 200 twips further down to clear the button
    // row. For example, a 9132 by 4692 panel and a 6000 by 3000 picture give left 1566 and top
    // (4692 - 3000 + 400) / 2 = 1046.
    placeInTwips(pictFilesWMF, (panel.width - w) / 2, (panel.height - h + 400) / 2, w, h);
    // The picture files are listed from button 1, hence Index - 1. The path is resolved against
    // the program folder; if loading fails the user gets an exclamation message and the picture
    // stays shown.
    const QString file = QString::fromUtf8(help::kFormatPictures[static_cast<std::size_t>(Index - 1)]);
    const QString path = QDir(QString::fromStdString(ctx_.state.files.App_Path)).filePath(file);
    if (!pictFilesWMF->loadFile(path)) ctx_.services.messages.show(exclamation(help::formatPictureMessage()));
}

// Bugs and Thanks both write into Label5, so the last one pressed wins. Neither handler shows
// Label1 or Label3 again.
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

// Only hides the window, so its widgets and their state remain for the next time it is shown.
void FrmHelp1::cmdClose_Click() { hide(); }

void FrmHelp1::pictAge1_Click() {}

// Registering twice keeps the first factory. The factory captures the context by reference, so the
// context must outlive every window the registry creates.
void registerHelpWindow(SarvelContext& ctx) {
    if (ctx.windows.isRegistered("frmHelp1")) return;
    ctx.windows.registerWindow("frmHelp1", [&ctx] { return new FrmHelp1(ctx); });
}

// A non-empty homepage constant is returned unchanged. Otherwise the result is a percent-encoded
// file URL for the local help page in the program folder, with a relative program path resolved
// against the current directory.
std::string sarvelHomepageAddress(const std::string& appPath) {
    if (!std::string_view(help::kSarvelHomepage).empty()) return help::kSarvelHomepage;
    const QDir folder(QString::fromStdString(appPath));
    return QUrl::fromLocalFile(folder.absoluteFilePath(QString::fromUtf8(help::kLocalHelpPage))).toEncoded().toStdString();
}

}  // namespace ft
