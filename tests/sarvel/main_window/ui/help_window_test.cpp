// The Help menu and the help window: which page each item shows, the texts and
// pictures it loads from the program folder, the window's own buttons, and what a
// missing help file does.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <cmath>
#include <memory>

#include "sarvel/sample/core/startup.h"
#include "sarvel/sample/ui/sarvel_context.h"
#include "sarvel/main_window/core/frm_help1_design.h"
#include "sarvel/main_window/core/help_texts.h"
#include "sarvel/main_window/ui/frm_help1.h"
#include "sarvel/main_window/ui/help_menu.h"
#include "sarvel/main_window/ui/svg_picture.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/services.h"
#include "platform/ui/twips.h"
#include "tests/support/look_at.h"
#include "tests/support/test_doubles.h"

namespace ft {
namespace {

// The elements a Help item may show or hide.
const QStringList kPageElements{"cmdThanks", "cmdBugs", "cmdConnect", "Label1", "Label2", "Label3", "Label4",
                                "Label5",    "SSTab1",  "txtREF",     "pictSV", "pictFiles"};

// The exact caption item 0 puts in Label2, checked whole in
// closeHidesAndTheNextItemReusesTheWindow, so any change to the shown points, including the
// doubled "\r" paragraph breaks, must be made here as well.
const std::string kPointsText =
    "1) The start directory (with SARVEL.EXE) must contain the SV-BASE.SET file.\r\r"
    "2) Set 'Region' to UK/US and 'Decimal separator' to dot and 'List Separator' to comma in your Windows "
    "(Start / System / Regional Settings / Numbers).\r\r"
    "3) Do not use very long (>20 chars.) file names.\r\r"
    "4) Recent version is able to calculate results from 2 to 300 grains.\r\r"
    "5) In the EDIT DATA window the data column must be continuous, when an Ni or an Area value is zero, the "
    "program will consider only the data above this gap.\r\r"
    "6) The setting file contains the personal values (zetas, microscope grid size, Nd values of irradiations, "
    "prefered LambdaF and the place of the data files). Before editing your own data files set your default values "
    "in the setting file.\r\r"
    "7) Click on right mouse button shows the option window of the given plot.\r\r"
    "8) Dimensions: track densities are 10^5 tr/cm^2; size of the counting grid is in square micrometer; neutron "
    "fluence in 10^15 n/cm^2; ages in Ma, single error presented; uranium content in ppm.\r\r";

// The exact caption Label5 holds after cmdBugs is clicked, compared byte for byte, so the leading
// "\r\r" and the trailing "\r \r " are part of what is checked.
const std::string kBugsText =
    "\r\rThe most problems occur at printing - as usual.\r\rVery long filenames may not be presented completely\r"
    "on the plots and prints.\r\rReport me if you have any trouble with the program, please.\rI shall try to fix "
    "it.\r\r\r \r ";

// Builds the expected message text for a picture that could not load: the files argument is the
// range text the window reports, for example "sv-equ-1.svg    .....    sv-equ-4.svg", and it is
// framed by "\r\r" on each side between the fixed lead-in and tail.
std::string pictureMessage(const char* files) {
    return std::string("Error occurred while trying to load a help file. Maybe the start directory (where is the "
                       "SARVEL.EXE) does not contain one of the following files: \r\r") +
           files + "\r\rThe program is able to run, just the Help will be incomplete.";
}

// Expected text for a text file that could not load; its wording differs from pictureMessage
// ("where the ... is", "the following file"), so a comparison also tells which of the two reports
// the window gave.
std::string loaderMessage(const char* file) {
    return std::string("Error occurred while trying to load a help file. Maybe the start directory (where the "
                       "SARVEL.EXE is) does not contain the following file: \r\r") +
           file + "\r\rThe program is able to run, just the Help will be incomplete.";
}

// Turns file bytes into what a QPlainTextEdit reports: "\r\n" is replaced first so a Windows line
// end becomes one "\n", and only then are lone "\r" turned into "\n"; in the other order "\r\n"
// would become "\n\n".
QString normalized(QByteArray text) {
    QString t = QString::fromUtf8(text);
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    return t;
}

// One program instance for a test; ctx is declared last, so it is built after and destroyed before
// the state, services and window registry it is made from.
struct Program {
    explicit Program(const QString& folder) {
        state = std::make_unique<Adatok1>();
        // The folder passed here is the one the help window reads its files from; the tests that
        // copy the files into a temporary folder rely on this.
        ADATOK1::Main(*state, folder.toStdString());
        ctx = std::make_unique<SarvelContext>(SarvelContext{*state, services.services, windows});
    }
    std::unique_ptr<Adatok1> state;
    TestServices services;
    WindowRegistry windows;
    std::unique_ptr<SarvelContext> ctx;
    // Returns the help window for this context; closeHidesAndTheNextItemReusesTheWindow relies on
    // repeated calls returning the same object after the window is closed.
    FrmHelp1& help() { return helpWindow(*ctx); }
};

// Only the names in kPageElements are checked. isVisibleTo(&h) makes the result independent of
// whether h itself is on screen, and a name with no child is skipped rather than failing the test.
QSet<QString> visibleElements(FrmHelp1& h) {
    QSet<QString> out;
    for (const QString& name : kPageElements) {
        QWidget* w = h.findChild<QWidget*>(name);
        if (w && w->isVisibleTo(&h)) out.insert(name);
    }
    return out;
}

QSet<QString> setOf(const QString& names) {
    // SkipEmptyParts keeps double or trailing spaces in a row's list from adding an empty name; a
    // repeated name collapses into the set.
    const QStringList l = names.split(' ', Qt::SkipEmptyParts);
    return QSet<QString>(l.begin(), l.end());
}

// Copies the help files of the program folder except the one named.
void copyHelpFiles(const QString& to, const QString& except) {
    // Only files matching the two patterns are copied. A failed copy is recorded by QVERIFY, which
    // returns from this helper only, so the calling test still runs on but is already marked
    // failed.
    const QDir from(FT_PROGRAM_DIR);
    for (const QString& f : from.entryList({"sv-*.txt", "sv-*.svg"}, QDir::Files))
        if (f != except) QVERIFY(QFile::copy(from.filePath(f), QDir(to).filePath(f)));
}

}  // namespace

// Each private slot is one test; Qt Test first calls a slot's _data function to build its rows and
// then runs the slot once per row, where QFETCH reads that row's columns.
class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    void windowIsItsDesign();
    void everyItemShowsItsPage_data();
    void everyItemShowsItsPage();
    void textPagesShowTheHelpFiles_data();
    void textPagesShowTheHelpFiles();
    void missingTextFileIsReportedAndTheHelpGoesOn_data();
    void missingTextFileIsReportedAndTheHelpGoesOn();
    void equationPicturesComeFromTheProgramFolder();
    void missingEquationPictureKeepsTheOnesBefore();
    void fileButtonsShowTheirPictures_data();
    void fileButtonsShowTheirPictures();
    void missingFormatPictureIsReportedOtherButtonsStillWork();
    void generalShowsTheTextAgain();
    void webButtonOpensOurAddress();
    void homepageAddressIsAFileUrl();
    void bugsAndThanksThenAboutRestoresThePage_data();
    void bugsAndThanksThenAboutRestoresThePage();
    void closeHidesAndTheNextItemReusesTheWindow();
    void tabsAndLegend();
    void screenshots();
};

// Freshly loaded, the window is its design table: every control with its name and
// caption, and, outside the tabs whose pages lay their pictures out, its place and font.
void HelpWindowTest::windowIsItsDesign() {
    Program prog(FT_PROGRAM_DIR);
    QWidget& w = prog.help();
    const WindowDesign& design = frmHelp1Design();
    QCOMPARE(w.windowTitle().toStdString(), design.caption);
    for (const ControlDesign& d : design.controls) {
        auto* c = w.findChild<QWidget*>(QString::fromStdString(d.name));
        QVERIFY2(c, d.name.c_str());
        if (auto* b = qobject_cast<QPushButton*>(c)) QCOMPARE(b->text().toStdString(), d.caption);
        // Controls on the tabs and the buttons inside pictFiles are checked only for existence and
        // caption, because their place comes from the page layout rather than the design table.
        if (d.parent == "SSTab1" || (d.parent == "pictFiles" && d.kind == ControlKind::Button)) continue;
        const TwipsRect r = twipsRectOf(c);
        // The tolerance of under 15 twips is about one pixel at 96 dpi (1440 / 96 = 15), so it
        // allows for rounding between twips and pixels.
        QVERIFY2(std::fabs(r.left - d.left) < 15 && std::fabs(r.top - d.top) < 15, d.name.c_str());
        QVERIFY2(std::fabs(r.width - d.width) < 15 && std::fabs(r.height - d.height) < 15, d.name.c_str());
        // Image controls have no font to compare.
        if (d.kind != ControlKind::Image) QVERIFY2(c->font() == designFont(d.font), d.name.c_str());
    }
}

// Each row shows one page right after another, including after itself: 8 pages give 64 rows named
// like "3_after_0". Item 6 is not among them.
void HelpWindowTest::everyItemShowsItsPage_data() {
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("closeLeft");
    struct Page {
        int item;
        const char* visible;
        std::string title;
        int w, h, close;
    };
    // Shared title of items 5, 7 and 8; item 7 shows it with a final period.
    const std::string product = "SARVEL for windows\rversion 4.2.g";
    const Page pages[] = {
        {0, "Label2 Label3 pictSV", "Most important limitations and advices:", 9150, 6800, 7920},
        // The Close button 120 twips from the right edge where it touched it.
        {1, "txtREF Label2 Label3 pictSV", "FAQ", 6588, 5820, 5373},
        {2, "pictFiles Label3 pictSV", "Format of the data and export files:", 9500, 6135, 8285},
        {3, "SSTab1 Label3 pictSV", "Equations used to calculate the results:", 9500, 6135, 8285},
        {4, "txtREF Label2 Label3 pictSV", "References:", 8000, 5820, 6000},
        {5, "cmdConnect Label1 Label3 pictSV", product, 9150, 4000, 7920},
        {7, "Label5 Label3 pictSV", product + ".", 6600, 4800, 5400},
        {8, "cmdThanks cmdBugs Label5 Label1 Label3 pictSV", product, 6600, 6300, 5400},
    };
    // Each page after each other page: nothing of the page before may stay visible.
    for (const Page& before : pages) {
        // The inner loop covers every page after every page, so a layout change left behind by any
        // item is caught.
        for (const Page& p : pages) {
            QTest::addRow("%d_after_%d", p.item, before.item)
                << before.item << p.item << QString(p.visible) << QString::fromStdString(p.title) << p.w << p.h
                << p.close;
        }
    }
}

// The expected width, height and Close position are in twips and are converted with
// twipsToScreenPixels, so the comparison holds at the current screen scale; no message box may
// appear on any page.
void HelpWindowTest::everyItemShowsItsPage() {
    QFETCH(int, previous);
    QFETCH(int, item);
    Program prog(FT_PROGRAM_DIR);
    mnuHelpItem_Click(*prog.ctx, previous);
    mnuHelpItem_Click(*prog.ctx, item);
    FrmHelp1& h = prog.help();
    QVERIFY(h.isVisible());
    QFETCH(QString, visible);
    QCOMPARE(visibleElements(h), setOf(visible));
    QFETCH(QString, title);
    // The title is read through FrmHelp1::caption rather than QLabel::text, because the expected
    // strings keep their "\r" breaks.
    QCOMPARE(QString::fromStdString(FrmHelp1::caption(h.Label3)), title);
    QFETCH(int, width);
    QFETCH(int, height);
    QCOMPARE(h.width(), twipsToScreenPixels(width));
    QCOMPARE(h.height(), twipsToScreenPixels(height));
    QFETCH(int, closeLeft);
    QCOMPARE(h.cmdClose->x(), twipsToScreenPixels(closeLeft));
    QVERIFY(h.cmdClose->isVisible());
    QVERIFY(prog.services.messageBox.shown.empty());
}

void HelpWindowTest::textPagesShowTheHelpFiles_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("file");
    // x and width are compared in screen pixels after conversion; y is not compared by the test.
    QTest::addColumn<QRect>("box");  // twips
    QTest::newRow("FAQ") << 1 << "sv-faq.txt" << QRect(120, 720, 6252, 4575);
    QTest::newRow("References") << 4 << "sv-ref.txt" << QRect(250, 720, 7350, 4575);
}

void HelpWindowTest::textPagesShowTheHelpFiles() {
    QFETCH(int, item);
    QFETCH(QString, file);
    QFETCH(QRect, box);
    Program prog(FT_PROGRAM_DIR);
    mnuHelpItem_Click(*prog.ctx, 0);  // the points list first: the text page empties Label2
    mnuHelpItem_Click(*prog.ctx, item);
    FrmHelp1& h = prog.help();
    QFile f(QDir(FT_PROGRAM_DIR).filePath(file));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString expected = normalized(f.readAll());
    // Guards against an empty or truncated help file, which would otherwise match an empty edit
    // box and pass.
    QVERIFY(expected.size() > 1000);
    QCOMPARE(h.txtREF->toPlainText(), expected);
    // The text pages reuse Label2 and must clear the points list shown by item 0.
    QCOMPARE(h.Label2->text(), QString());
    const TwipsRect r = twipsRectOf(h.txtREF);
    // Both sides are converted to pixels before comparing, so a difference smaller than one pixel
    // does not fail.
    QCOMPARE(twipsToScreenPixels(r.left), twipsToScreenPixels(box.x()));
    QCOMPARE(twipsToScreenPixels(r.width), twipsToScreenPixels(box.width()));
    QCOMPARE(twipsToScreenPixels(r.height), twipsToScreenPixels(box.height()));
}

// Each row names the other text page, whose file is still present, to show it before and after the
// failing one.
void HelpWindowTest::missingTextFileIsReportedAndTheHelpGoesOn_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<int>("other");
    QTest::newRow("FAQ") << 1 << "sv-faq.txt" << 4;
    QTest::newRow("References") << 4 << "sv-ref.txt" << 1;
}

void HelpWindowTest::missingTextFileIsReportedAndTheHelpGoesOn() {
    QFETCH(int, item);
    QFETCH(QString, missing);
    QFETCH(int, other);
    // The temporary folder and its copies are removed when the test ends.
    QTemporaryDir dir;
    copyHelpFiles(dir.path(), missing);
    Program prog(dir.path());
    // The other text page first: its text must not stay under the new title.
    mnuHelpItem_Click(*prog.ctx, other);
    QVERIFY(!prog.help().txtREF->toPlainText().isEmpty());
    mnuHelpItem_Click(*prog.ctx, item);
    auto& shown = prog.services.messageBox.shown;
    // Exactly one report: choosing the page must not warn twice.
    QCOMPARE(shown.size(), std::size_t{1});
    QCOMPARE(shown[0].text, loaderMessage(missing.toUtf8().constData()));
    // Text-file reports carry an explicit title, while picture reports below leave it empty.
    QCOMPARE(shown[0].title, std::optional<std::string>("SARVEL"));
    QCOMPARE(shown[0].icon, MsgIcon::Exclamation);
    FrmHelp1& h = prog.help();
    QVERIFY(h.isVisible());
    QVERIFY(h.txtREF->isVisible());
    // The edit box is emptied rather than left with the other page's text under the new title.
    QCOMPARE(h.txtREF->toPlainText(), QString());
    // The program goes on: the other pages still work.
    mnuHelpItem_Click(*prog.ctx, other);
    QVERIFY(!h.txtREF->toPlainText().isEmpty());
    // Item 3 loads pictures, so after the missing text file no further message appears and
    // pictAge4 still loads.
    mnuHelpItem_Click(*prog.ctx, 3);
    QCOMPARE(shown.size(), std::size_t{1});
    QVERIFY(h.pictAge4->hasPicture());
}

void HelpWindowTest::equationPicturesComeFromTheProgramFolder() {
    Program prog(FT_PROGRAM_DIR);
    mnuHelpItem_Click(*prog.ctx, 3);
    FrmHelp1& h = prog.help();
    SvgPicture* pictures[] = {h.pictAge1, h.pictAge2, h.pictAge3, h.pictAge4};
    // Picture i + 1 is the file sv-equ-(i + 1).svg, and it must come from the folder given to
    // Program, not from another place.
    for (int i = 0; i < 4; ++i) {
        QVERIFY(pictures[i]->hasPicture());
        QCOMPARE(QFileInfo(pictures[i]->pictureFile()).fileName(), QString("sv-equ-%1.svg").arg(i + 1));
        QCOMPARE(QFileInfo(pictures[i]->pictureFile()).absolutePath(), QDir(FT_PROGRAM_DIR).absolutePath());
    }
    const QStringList tabs{"Age I", "Age II", "Age error", "Zeta", "Age Spectrum", "Others"};
    // The six captions must appear in this order, and there may be no extra tab.
    QCOMPARE(h.SSTab1->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i) QCOMPARE(h.SSTab1->tabText(i), tabs[i]);
    QVERIFY(prog.services.messageBox.shown.empty());
}

void HelpWindowTest::missingEquationPictureKeepsTheOnesBefore() {
    QTemporaryDir dir;
    // With the third equation picture absent, the first two load, loading stops there, and a
    // single report names the whole range.
    copyHelpFiles(dir.path(), "sv-equ-3.svg");
    Program prog(dir.path());
    mnuHelpItem_Click(*prog.ctx, 3);
    auto& shown = prog.services.messageBox.shown;
    QCOMPARE(shown.size(), std::size_t{1});
    QCOMPARE(shown[0].text, pictureMessage("sv-equ-1.svg    .....    sv-equ-4.svg"));
    // An empty title, unlike the text-file report above.
    QCOMPARE(shown[0].title, std::optional<std::string>());  // the program's name
    QCOMPARE(shown[0].icon, MsgIcon::Exclamation);
    FrmHelp1& h = prog.help();
    QVERIFY(h.pictAge1->hasPicture());
    QVERIFY(h.pictAge2->hasPicture());
    QVERIFY(!h.pictAge3->hasPicture());
    QVERIFY(!h.pictAge4->hasPicture());  // the command ended at the third
    QVERIFY(h.SSTab1->isVisible());
    QCOMPARE(QString::fromStdString(FrmHelp1::caption(h.Label3)), QString("Equations used to calculate the results:"));
}

void HelpWindowTest::fileButtonsShowTheirPictures_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Each row gives the index into cmdFiles, the picture file it must show and that picture's
    // size in twips; index 5 shows sv-hlp-6.svg.
    QTest::newRow("DATA") << 1 << "sv-hlp-1.svg" << 8800 << 3300;
    QTest::newRow("LENGTH") << 2 << "sv-hlp-2.svg" << 8800 << 2600;
    QTest::newRow("GRAIN-AGE") << 3 << "sv-hlp-3.svg" << 8412 << 2292;
    QTest::newRow("Combined") << 4 << "sv-hlp-4.svg" << 8535 << 3000;
    QTest::newRow("AGE-SPECTRUM") << 5 << "sv-hlp-6.svg" << 6735 << 3975;  // no picture 5
}

void HelpWindowTest::fileButtonsShowTheirPictures() {
    QFETCH(int, index);
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    Program prog(FT_PROGRAM_DIR);
    mnuHelpItem_Click(*prog.ctx, 2);
    FrmHelp1& h = prog.help();
    // No picture is shown before a file button is pressed.
    QVERIFY(!h.pictFilesWMF->isVisible());
    h.cmdFiles[index].click();
    QVERIFY(h.pictFilesWMF->isVisible());
    QVERIFY(!h.lblGeneral->isVisible());
    QCOMPARE(QFileInfo(h.pictFilesWMF->pictureFile()).fileName(), file);
    // Centred across the panel, 200 twips below its middle.
    const TwipsRect panel = twipsRectOf(h.pictFiles);
    // For example, a 9000 by 4000 twips panel would place the 8800 by 3300 DATA picture at (100,
    // 550) twips: (9000 - 8800) / 2 and (4000 - 3300 + 400) / 2.
    const QRect expected(twipsToScreenPixels((panel.width - width) / 2), twipsToScreenPixels((panel.height - height + 400) / 2),
                         twipsToScreenPixels(width), twipsToScreenPixels(height));
    QCOMPARE(h.pictFilesWMF->geometry(), expected);
    QVERIFY(prog.services.messageBox.shown.empty());
}

void HelpWindowTest::missingFormatPictureIsReportedOtherButtonsStillWork() {
    QTemporaryDir dir;
    copyHelpFiles(dir.path(), "sv-hlp-3.svg");
    Program prog(dir.path());
    mnuHelpItem_Click(*prog.ctx, 2);
    FrmHelp1& h = prog.help();
    // The first click loads sv-hlp-1.svg, so the failing click on button 3 has a previous picture
    // it can keep.
    h.cmdFiles[1].click();
    h.cmdFiles[3].click();
    auto& shown = prog.services.messageBox.shown;
    QCOMPARE(shown.size(), std::size_t{1});
    QCOMPARE(shown[0].text, pictureMessage("sv-hlp-1.svg    .....    sv-hlp-6.svg"));
    QCOMPARE(shown[0].title, std::optional<std::string>());
    QCOMPARE(shown[0].icon, MsgIcon::Exclamation);
    // Visible with the new size and the previous picture; the general text stays hidden.
    QVERIFY(h.pictFilesWMF->isVisible());
    // The widget takes the size of the picture that failed, 8412 twips wide, although it still
    // shows sv-hlp-1.svg.
    QCOMPARE(h.pictFilesWMF->width(), twipsToScreenPixels(8412));
    QCOMPARE(QFileInfo(h.pictFilesWMF->pictureFile()).fileName(), QString("sv-hlp-1.svg"));
    QVERIFY(!h.lblGeneral->isVisible());
    // A later button still loads its picture and raises no new report.
    h.cmdFiles[4].click();
    QCOMPARE(shown.size(), std::size_t{1});
    QCOMPARE(QFileInfo(h.pictFilesWMF->pictureFile()).fileName(), QString("sv-hlp-4.svg"));
}

void HelpWindowTest::generalShowsTheTextAgain() {
    Program prog(FT_PROGRAM_DIR);
    mnuHelpItem_Click(*prog.ctx, 2);
    FrmHelp1& h = prog.help();
    QVERIFY(h.lblGeneral->isVisible());
    // Any picture button hides the general text; cmdFiles[0] brings it back and hides the picture.
    h.cmdFiles[2].click();
    QVERIFY(!h.lblGeneral->isVisible());
    h.cmdFiles[0].click();
    QVERIFY(h.lblGeneral->isVisible());
    QVERIFY(!h.pictFilesWMF->isVisible());
    const std::string general = FrmHelp1::caption(h.lblGeneral);
    // Spot checks that the general text is complete, from the separator rules to the import
    // formats at its end.
    for (const char* part : {"ASCII", "comma", "double-quote", "'comma delimited'", "400", "Import files:",
                             "Vasrad type", "Gaussfit", "MacTrack format"})
        QVERIFY2(general.find(part) != std::string::npos, part);
    const QStringList captions{"General", "DATA file", "LENGTH file", "GRAIN-AGE file", "Combined GRAIN-AGE file",
                               "AGE-SPECTRUM file"};
    // The six buttons are, in order, General and the five file formats used by
    // fileButtonsShowTheirPictures_data.
    for (int i = 0; i < 6; ++i) QCOMPARE(h.cmdFiles[i].text(), captions[i]);
}

void HelpWindowTest::webButtonOpensOurAddress() {
    Program prog(FT_PROGRAM_DIR);
    mnuHelpItem_Click(*prog.ctx, 5);
    FrmHelp1& h = prog.help();
    QCOMPARE(h.cmdConnect->text(), QString("Online Connection to Sarvel Homepage"));
    QTest::mouseClick(h.cmdConnect, Qt::LeftButton);
    // No public web page yet: the help page shipped beside the program, as a file URL.
    const QString page = QDir(FT_PROGRAM_DIR).absoluteFilePath("sv-help.html");
    // Exactly one address is opened, and it is encoded through QUrl::fromLocalFile, so spaces in
    // the folder path become %20.
    QCOMPARE(prog.services.web.opened, std::vector<std::string>{QUrl::fromLocalFile(page).toEncoded().toStdString()});
    QVERIFY(prog.services.web.opened[0].rfind("file:///", 0) == 0);
    QFile file(page);
    // The page must exist in the program folder, since the button only opens its address.
    QVERIFY2(file.open(QIODevice::ReadOnly), "the build copies the help page into the program folder");
    const QString html = QString::fromUtf8(file.readAll());
    QVERIFY(html.contains("<title>SARVEL help</title>"));
    QVERIFY(html.contains("Online Connection to Sarvel Homepage"));
    // Label1's caption must end with two "\r" breaks.
    QCOMPARE(FrmHelp1::caption(h.Label1).substr(FrmHelp1::caption(h.Label1).size() - 2), std::string("\r\r"));
}

void HelpWindowTest::homepageAddressIsAFileUrl() {
    // A space in the folder becomes %20, and a trailing slash on the folder does not produce a
    // double slash before the file name.
    QCOMPARE(sarvelHomepageAddress("/opt/my programs/sarvel"),
             std::string("file:///opt/my%20programs/sarvel/sv-help.html"));
    QCOMPARE(sarvelHomepageAddress("/opt/sarvel/"), std::string("file:///opt/sarvel/sv-help.html"));
}

void HelpWindowTest::bugsAndThanksThenAboutRestoresThePage_data() {
    QTest::addColumn<bool>("bugs");
    QTest::newRow("Bugs") << true;
    QTest::newRow("Thanks") << false;
}

void HelpWindowTest::bugsAndThanksThenAboutRestoresThePage() {
    QFETCH(bool, bugs);
    Program prog(FT_PROGRAM_DIR);
    mnuHelpItem_Click(*prog.ctx, 8);
    FrmHelp1& h = prog.help();
    // The history caption is saved so that after Bugs or Thanks it can be compared with what item
    // 8 restores.
    const std::string history = FrmHelp1::caption(h.Label5);
    // The 25 characters cover the leading spaces, the heading and its line break.
    QCOMPARE(history.substr(0, 25), std::string("                History:\r"));
    QTest::mouseClick(bugs ? h.cmdBugs : h.cmdThanks, Qt::LeftButton);
    if (bugs) {
        QCOMPARE(FrmHelp1::caption(h.Label5), kBugsText);
    } else {
        // Our own acknowledgements, laid out like the known problems.
        const std::string thanks = FrmHelp1::caption(h.Label5);
        QVERIFY(thanks.find("thanks") != std::string::npos);
        QCOMPARE(thanks.substr(0, 2), std::string("\r\r"));
        QCOMPARE(thanks.substr(thanks.size() - 4), std::string("\r \r "));
    }
    // Bugs and Thanks hide Label1 and Label3 and reuse Label5 for their text.
    QVERIFY(!h.Label1->isVisible());
    QVERIFY(!h.Label3->isVisible());
    QVERIFY(h.Label5->isVisible());
    // Choosing item 8 again must show both labels again and put the history back into Label5.
    mnuHelpItem_Click(*prog.ctx, 8);
    QVERIFY(h.Label1->isVisible());
    QVERIFY(h.Label3->isVisible());
    QCOMPARE(FrmHelp1::caption(h.Label5), history);
}

void HelpWindowTest::closeHidesAndTheNextItemReusesTheWindow() {
    Program prog(FT_PROGRAM_DIR);
    mnuHelpItem_Click(*prog.ctx, 0);
    FrmHelp1* first = &prog.help();
    QCOMPARE(FrmHelp1::caption(first->Label2), kPointsText);
    // Close only hides the window: the same object stays registered as loaded.
    QTest::mouseClick(first->cmdClose, Qt::LeftButton);
    QVERIFY(!first->isVisible());
    // Lets posted events run before the registry is checked, so a removal queued by Close would
    // already have taken effect.
    QCoreApplication::processEvents();
    QVERIFY(prog.windows.isLoaded("frmHelp1"));
    QCOMPARE(prog.windows.loaded("frmHelp1"), first);
    mnuHelpItem_Click(*prog.ctx, 1);
    // The next item shows the very same window object rather than a new one.
    QCOMPARE(&prog.help(), first);
    QVERIFY(first->isVisible());
}

void HelpWindowTest::tabsAndLegend() {
    Program prog(FT_PROGRAM_DIR);
    mnuHelpItem_Click(*prog.ctx, 3);
    FrmHelp1& h = prog.help();
    QCOMPARE(h.lblDataName[0].text(), QString("Cryst.:"));
    QCOMPARE(h.lblDataName[19].text(), QString("U (ppm):    V.C.:"));
    // lblDataName is indexed by number; these indices must all be present.
    for (int i : {0, 1, 4, 9, 10, 11, 14, 16, 19}) QVERIFY(h.lblDataName.contains(i));
    // The spectrum tab's picture holds exactly three text labels, read in child order.
    const auto spectrum = h.pictAge10->findChildren<QLabel*>();
    QCOMPARE(spectrum.size(), 3);
    QVERIFY(spectrum[0]->text().endsWith("The individual Gauss curves are calculated until 6 sigma."));
    QCOMPARE(spectrum[1]->text(), QString("Data outside the horizontal scale are also calculated. If some grains are "
                                          "outside the plot the 'older end' of the age spectrum is complete, but the "
                                          "cummulative percentage is incorrect. "));
    // Clicking the first equation picture does nothing.
    const QSet<QString> before = visibleElements(h);
    // Clicking the first equation picture must leave the visible elements unchanged and raise no
    // message.
    QTest::mouseClick(h.pictAge1, Qt::LeftButton);
    QCOMPARE(visibleElements(h), before);
    QVERIFY(prog.services.messageBox.shown.empty());
}

// Every page's texts whole, and its picture for a person to look at with
// FT_SCREENSHOT_DIR set.
void HelpWindowTest::screenshots() {
    Program prog(FT_PROGRAM_DIR);
    // Item 6 is left out, as in everyItemShowsItsPage_data.
    for (int item : {0, 1, 2, 3, 4, 5, 7, 8}) {
        mnuHelpItem_Click(*prog.ctx, item);
        test::lookAt(prog.help(), qPrintable(QString("help_item_%1.png").arg(item)));
    }
    // Taken once, because every item reuses the same window.
    FrmHelp1& h = prog.help();
    // The file buttons exist only on page 2, so it is opened before they are clicked.
    mnuHelpItem_Click(*prog.ctx, 2);
    for (int i = 1; i <= 5; ++i) {
        h.cmdFiles[i].click();
        test::lookAt(h, qPrintable(QString("help_files_%1.png").arg(i)));
    }
    // Page 3 is opened first so that its six tabs can be switched one after another.
    mnuHelpItem_Click(*prog.ctx, 3);
    for (int t = 0; t < 6; ++t) {
        h.SSTab1->setCurrentIndex(t);
        test::lookAt(h, qPrintable(QString("help_tab_%1.png").arg(t)));
    }
    // Page 8 carries the Bugs and Thanks buttons.
    mnuHelpItem_Click(*prog.ctx, 8);
    h.cmdBugs->click();
    test::lookAt(h, "help_bugs.png");
    h.cmdThanks->click();
    test::lookAt(h, "help_thanks.png");
}

}  // namespace ft

// Creates the application and runs every slot; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(ft::HelpWindowTest)
#include "help_window_test.moc"
