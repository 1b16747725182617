// The Print menu: the data table and the window image printed to PDF files (a PDF
// file is a printer too), the print setup before the fine drawing, and failing jobs.
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "sarvel/sample/core/startup.h"
#include "sarvel/sample/ui/sarvel_context.h"
#include "sarvel/main_window/core/data_table.h"
#include "sarvel/main_window/ui/print_menu.h"
#include "platform/core/today.h"
#include "platform/ui/services.h"
#include "tests/support/program_env.h"
#include "platform/core/command_failure.h"
#include "tests/support/test_doubles.h"
#include "tests/support/sample_builder.h"

namespace ft {
namespace {

// ProgramEnv with a shortcut to the fake print setup's QPrinter; setting its output file name
// makes each print job here write a PDF file.
struct Program : testing_support::ProgramEnv {
    QPrinter& printer() { return services.printSetup.printer(); }
};

// A sample of n grains with values of every size class (below 1, whole, large).
void fillSample(Adatok1& s, int n) {
    // Grain i gets 1e-7 as its first value when i is a multiple of 7, else i, then 2i+3 and 10 + i
    // % 9; for i = 7 that gives 1e-7, 17 and 17, and for i = 9 it gives 9, 21 and 10.
    testing_support::SampleBuilder b;
    for (int i = 1; i <= n; ++i)
        b.grain(i % 7 == 0 ? 1e-7 : i, 2 * i + 3, static_cast<float>(10 + i % 9)).grainEdit([](Adatok1& a, int k) {
            // The edit fills each grain's derived fields from its index and adds its Ns and Ni to
            // the sample sums, so the totals agree with the grains.
            Grain_Record& g = a.grains;
            g.Gr_RhoS[k] = k / 10.0;
            g.Gr_RhoI[k] = 1 + k / 7.0;
            g.Gr_Age[k] = 50 + k * 0.37;
            g.Gr_Age_Err[k] = 4 + k * 0.013;
            g.Gr_U[k] = 0.5 + k * 0.21;
            a.stats.Sum_Ns += g.Gr_Ns[k];
            a.stats.Sum_Ni += g.Gr_Ni[k];
        });
    // The file name, header and calibration values are applied to s together with the grains.
    b.dataFile("sample.apa")
        .header({"Loc", "Code", "Petro", "Strat", "IRR-07", "", "", ""})
        .mineral("Apatite")
        .glass("CN_5")
        .zeta(350.5, 12.3f)
        .rhoD(10.12, 2345)
        .gridArea(100)
        .applyTo(s);
}

// pdftotext with -layout keeps columns where the page puts them, and "-" sends the text to
// standard output; after a 30 s timeout or a non-zero exit, the text is empty and the comparisons
// fail.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString rightTrimmed(QString s) {
    while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
    return s;
}

// Lines of the extracted text without page breaks and trailing blanks, empty lines dropped.
QStringList textLines(const QString& text) {
    QStringList out;
    for (QString l : text.split('\n')) {
        // Form feeds mark page ends in pdftotext output; removing them lets a page's first line
        // compare like any other line.
        l.remove('\f');
        l = rightTrimmed(l);
        if (!l.isEmpty()) out << l;
    }
    return out;
}

// The table lines as they should read on paper: without their right-hand blanks and
// without the empty lines; pdftotext drops the common left margin, so compare from
// the first non-blank column of the whole table.
QStringList expectedLines(const std::vector<std::string>& lines) {
    QStringList out;
    // 1000 is a ceiling above any real indent; for example, lines indented by 3 and 5 blanks
    // become 0 and 2 once the common 3 are cut.
    int indent = 1000;
    for (const std::string& l : lines) {
        const QString q = rightTrimmed(QString::fromStdString(l));
        if (q.isEmpty()) continue;
        out << q;
        int lead = 0;
        while (lead < q.size() && q[lead] == ' ') ++lead;
        indent = std::min(indent, lead);
    }
    for (QString& q : out) q = q.mid(indent);
    return out;
}

// The same cut of the common leading blanks, applied to the printed lines; an empty list keeps the
// ceiling and comes back unchanged.
QStringList withoutIndent(QStringList lines) {
    int indent = 1000;
    for (const QString& q : lines) {
        int lead = 0;
        while (lead < q.size() && q[lead] == ' ') ++lead;
        indent = std::min(indent, lead);
    }
    for (QString& q : lines) q = q.mid(indent);
    return lines;
}

// Reads the "Pages:" line of pdfinfo; returns -1 when pdfinfo does not finish within 30 s or
// prints no such line.
int pageCount(const QString& pdfPath) {
    QProcess p;
    p.start("pdfinfo", {pdfPath});
    if (!p.waitForFinished(30000)) return -1;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (l.startsWith("Pages:")) return l.mid(6).trimmed().toInt();
    return -1;
}

// Counts how often the registry's factory builds frmPrint, which shows whether the fine drawing
// was handed over.
struct FakePrintWindow {
    int loads = 0;
};

}  // namespace

class PrintMenuTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dataTableIsPrintedLineByLine_data();
    void dataTableIsPrintedLineByLine();
    void dataTableUsesAFixedPitchFont();
    void failingJobIsEndedWithAMessage_data();
    void failingJobIsEndedWithAMessage();
    void windowImageIsPrinted();
    void withAPrinterNoFileIsAsked();
    void withoutPrinterThePdfIsNamed_data();
    void withoutPrinterThePdfIsNamed();
    void withoutPrinterCancelPrintsNothing_data();
    void withoutPrinterCancelPrintsNothing();
    void withoutPrinterAnExistingFileIsKept();
    void fineDrawingSetupAndHandOver_data();
    void fineDrawingSetupAndHandOver();
    void fineDrawingWithoutPrintWindowIsAnError();
    void fineDrawingFailureEndsWithItsMessage_data();
    void fineDrawingFailureEndsWithItsMessage();
    void hiddenSetupItemDoesNothing();
};

// A QSKIP in initTestCase skips every test of the class, because several of them read their PDF
// files through these tools.
void PrintMenuTest::initTestCase() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QSKIP("pdftotext and pdfinfo are needed to read the printed PDF files");
}

void PrintMenuTest::dataTableIsPrintedLineByLine_data() {
    QTest::addColumn<int>("grains");
    // Six grains fit on one page; 300 need several pages, which brings in the page-count checks
    // below.
    QTest::newRow("six grains, one page") << 6;
    QTest::newRow("300 grains, several pages") << 300;
}

void PrintMenuTest::dataTableIsPrintedLineByLine() {
    QFETCH(int, grains);
    // Fixes today's date so that the heading printed by item 2 matches the date string given to
    // dataTableLines below.
    const ScopedToday day({2024, 3, 5});
    Program prog;
    fillSample(*prog.state, grains);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("table.pdf");
    prog.printer().setOutputFileName(pdf);
    QWidget window;
    // Item 2 prints the data table; item 1 prints the window image, item 0 opens the fine-drawing
    // setup and item 3 is the hidden setup item, as the other tests use them.
    mnuPrintItem_Click(prog.ctx, window, 2);
    QVERIFY(prog.services.messageBox.shown.empty());
    QVERIFY(QFile::exists(pdf));
    // For a person's look at the pages.
    if (const QByteArray shots = qgetenv("FT_SCREENSHOT_DIR"); !shots.isEmpty())
        QFile::copy(pdf, QDir(QString::fromLocal8Bit(shots)).filePath(QString("data_table_%1.pdf").arg(grains)));
    const std::vector<std::string> lines = dataTableLines(*prog.state, "5 Mar. 24");
    const QString text = pdfText(pdf);
    // Splitting on form feeds gives one text per page; SkipEmptyParts drops empty pieces, such as
    // the one after the final feed.
    const QStringList pageTexts = text.split('\f', Qt::SkipEmptyParts);
    QVERIFY(!pageTexts.isEmpty());
    const QStringList printed = withoutIndent(textLines(text));
    const QStringList expected = expectedLines(lines);
    // Both sides have lost their empty lines and their common indent, so the counts must agree
    // exactly.
    QCOMPARE(printed.size(), expected.size());
    // pdftotext may close up a double blank inside a text and lays out each page on
    // its own: the words and their order must be those of the table, and the grain
    // lines of the first page keep their columns exactly.
    const int firstPage = static_cast<int>(textLines(pageTexts[0]).size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(printed[i].simplified(), expected[i].simplified());
        // Of the 11 lines before the grains, 3 are empty and dropped, so index 8 (11 - 3) is the
        // first grain line; the lines before it are compared by their words only.
        if (i >= 8 && i < firstPage) QCOMPARE(printed[i], expected[i]);
    }
    // Every page but the last is full: as many pages as the lines need at the first
    // page's count (the table has 11 lines before its grain lines, 2 of them empty at
    // the top of the first page and 1 in the middle).
    const int pages = pageCount(pdf);
    QVERIFY(pages >= 1);
    if (grains == 6) QCOMPARE(pages, 1);
    if (pages > 1) {
        // Lines of the first page: its text lines, the two leading empty lines and the
        // empty line before the heading.
        const int perPage = static_cast<int>(textLines(pageTexts[0]).size()) + 3;
        const int total = static_cast<int>(lines.size());
        // Ceiling division: 330 table lines at 60 per page give (330 + 59) / 60 = 6 pages.
        QCOMPARE(pages, (total + perPage - 1) / perPage);
        // A page must hold more than 40 lines, so a very short first page cannot pass the count
        // check.
        QVERIFY(perPage > 40);
    }
}

void PrintMenuTest::dataTableUsesAFixedPitchFont() {
    // QFontInfo reports the font actually matched, so this fails when fixedPitchFamily() names a
    // family that resolves to a proportional font on this system.
    const QFontInfo info{QFont(QString::fromStdString(fixedPitchFamily()))};
    QVERIFY(info.fixedPitch());
}

void PrintMenuTest::failingJobIsEndedWithAMessage_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("message");
    QTest::newRow("data table") << 2 << kDataTablePrintError;
    QTest::newRow("window image") << 1 << kWindowImagePrintError;
}

// A printer that cannot be used: the job ends with a message, nothing stays open and
// the next print works.
void PrintMenuTest::failingJobIsEndedWithAMessage() {
    QFETCH(int, item);
    QFETCH(QString, message);
    Program prog;
    fillSample(*prog.state, 3);
    QTemporaryDir dir;
    // The missing subfolder inside the temporary folder means the PDF cannot be created, so the
    // job must fail.
    prog.printer().setOutputFileName(dir.filePath("no-such-folder/out.pdf"));
    QWidget window;
    window.resize(120, 80);
    mnuPrintItem_Click(prog.ctx, window, item);
    auto& shown = prog.services.messageBox.shown;
    QCOMPARE(shown.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(shown[0].text), message);
    QCOMPARE(shown[0].icon, MsgIcon::Exclamation);
    QVERIFY(!QFile::exists(dir.filePath("no-such-folder/out.pdf")));
    // A depth of 0 means every wait cursor the job began was ended, even on the failing path.
    QCOMPARE(prog.services.waitCursor.depth, 0);

    // A second job to a writable path must work without a new message, showing that the failure
    // left nothing half open.
    const QString good = dir.filePath("out.pdf");
    prog.printer().setOutputFileName(good);
    mnuPrintItem_Click(prog.ctx, window, item);
    QCOMPARE(shown.size(), std::size_t{1});
    QVERIFY(QFile::exists(good));
    QCOMPARE(pageCount(good), 1);
}

void PrintMenuTest::windowImageIsPrinted() {
    Program prog;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("window.pdf");
    prog.printer().setOutputFileName(pdf);
    QWidget window;
    window.resize(300, 150);
    // The filled red background is what the page image is scanned for.
    window.setAutoFillBackground(true);
    QPalette p = window.palette();
    p.setColor(QPalette::Window, QColor(255, 0, 0));
    window.setPalette(p);
    mnuPrintItem_Click(prog.ctx, window, 1);
    QVERIFY(prog.services.messageBox.shown.empty());
    QCOMPARE(pageCount(pdf), 1);

    // The page as an image at 48 dpi: a red area of the window's size on paper
    // (300 x 150 screen pixels at 96 per inch = 150 x 75 here).
    QProcess render;
    // 48 dpi is half of 96, so the window's 300 x 150 pixels should cover 150 x 75 pixels of the
    // page image; -singlefile writes page.png with no page number.
    render.start("pdftoppm", {"-r", "48", "-png", "-singlefile", pdf, dir.filePath("page")});
    QVERIFY(render.waitForFinished(30000));
    const QImage page(dir.filePath("page.png"));
    QVERIFY(!page.isNull());
    QRect red;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // The bounding box of all strong red pixels grows by union; the loose thresholds allow
            // for shaded edges.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) red |= QRect(x, y, 1, 1);
        }
    QVERIFY(!red.isEmpty());
    QVERIFY2(std::abs(red.width() - 150) <= 2, qPrintable(QString::number(red.width())));
    QVERIFY2(std::abs(red.height() - 75) <= 2, qPrintable(QString::number(red.height())));
    QVERIFY(red.left() < page.width() / 4 && red.top() < page.height() / 4);  // from the top left
}

void PrintMenuTest::withAPrinterNoFileIsAsked() {
    Program prog;
    fillSample(*prog.state, 3);
    QTemporaryDir dir;
    prog.printer().setOutputFileName(dir.filePath("printer.pdf"));
    QWidget window;
    window.resize(120, 80);
    // With systemPrinter left as it is, both print items go to the same printer file and no Save
    // dialog is opened.
    for (int item : {1, 2}) mnuPrintItem_Click(prog.ctx, window, item);
    QVERIFY(prog.services.fileDialog.calls.empty());
    QVERIFY(prog.services.messageBox.shown.empty());
    QVERIFY(QFile::exists(dir.filePath("printer.pdf")));
}

void PrintMenuTest::withoutPrinterThePdfIsNamed_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");   // the name chosen in the dialog
    QTest::addColumn<QString>("written"); // the file written
    QTest::newRow("data table") << 2 << "table.pdf" << "table.pdf";
    QTest::newRow("window image") << 1 << "window.pdf" << "window.pdf";
    // The third row types a name without an extension; the file written must get .pdf added.
    QTest::newRow("name without extension") << 2 << "table" << "table.pdf";
}

// No printer in the system: a Save dialog names the PDF file, and a message says
// where it went.
void PrintMenuTest::withoutPrinterThePdfIsNamed() {
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    Program prog;
    fillSample(*prog.state, 3);
    // Default_Path is checked below as the folder where the first Save dialog opens.
    prog.state->files.Default_Path = "/data/samples";
    prog.services.printSetup.systemPrinter = false;
    QTemporaryDir dir;
    const std::string path = dir.filePath(written).toStdString();
    // The fake dialog returns this path when the print code asks for a file name.
    prog.services.fileDialog.choose(dir.filePath(typed).toStdString());
    QWidget window;
    window.resize(120, 80);
    mnuPrintItem_Click(prog.ctx, window, item);

    const auto& calls = prog.services.fileDialog.calls;
    QCOMPARE(calls.size(), std::size_t{1});
    QCOMPARE(calls[0].kind, FileDialogKind::SaveAs);
    // The filter is made of description|pattern pairs; index 1 picks the first pair, PDF files.
    QCOMPARE(calls[0].request.filter, std::string("PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*"));
    QCOMPARE(calls[0].request.filterIndex, 1);
    // The proposed name is the data file's name, sample.apa, with the .pdf extension.
    QCOMPARE(calls[0].request.fileName, std::string("sample.pdf"));
    QCOMPARE(calls[0].request.initDir, std::string("/data/samples"));
    QVERIFY(QFile::exists(QString::fromStdString(path)));
    QCOMPARE(pageCount(QString::fromStdString(path)), 1);
    const auto& shown = prog.services.messageBox.shown;
    QCOMPARE(shown.size(), std::size_t{1});
    QCOMPARE(shown[0].text, "The printout was saved as PDF file: " + path);
    QCOMPARE(shown[0].icon, MsgIcon::Information);
    QCOMPARE(shown[0].buttons, MsgButtons::OK);
    QCOMPARE(prog.services.waitCursor.depth, 0);

    // The next printout proposes the same file.
    mnuPrintItem_Click(prog.ctx, window, item);
    // The second dialog proposes the name written last and its folder; the QDir comparison ignores
    // spelling differences such as a trailing separator.
    QCOMPARE(calls.size(), std::size_t{2});
    QCOMPARE(calls[1].request.fileName, written.toStdString());
    QCOMPARE(QDir(QString::fromStdString(calls[1].request.initDir)), QDir(dir.path()));
}

void PrintMenuTest::withoutPrinterCancelPrintsNothing_data() {
    QTest::addColumn<int>("item");
    QTest::newRow("data table") << 2;
    QTest::newRow("window image") << 1;
}

void PrintMenuTest::withoutPrinterCancelPrintsNothing() {
    QFETCH(int, item);
    Program prog;
    fillSample(*prog.state, 3);
    prog.services.printSetup.systemPrinter = false;
    // The fake dialog will report Cancel for the next request.
    prog.services.fileDialog.cancel();
    QWidget window;
    window.resize(120, 80);
    mnuPrintItem_Click(prog.ctx, window, item);
    QCOMPARE(prog.services.fileDialog.calls.size(), std::size_t{1});
    QVERIFY(prog.services.messageBox.shown.empty());
    QVERIFY(prog.printer().outputFileName().isEmpty());  // no document was started anywhere
    // No wait cursor was begun either, so the cancel returns before the busy phase.
    QCOMPARE(prog.services.waitCursor.begins, 0);
}

void PrintMenuTest::withoutPrinterAnExistingFileIsKept() {
    Program prog;
    fillSample(*prog.state, 3);
    prog.services.printSetup.systemPrinter = false;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("kept.pdf");
    {
        // Writes a small marker file that must survive when the overwrite is refused.
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    prog.services.fileDialog.choose(pdf.toStdString());
    // No is queued as the answer to the overwrite question, which must be the only message shown.
    prog.services.messageBox.answer(MsgAnswer::No);
    QWidget window;
    mnuPrintItem_Click(prog.ctx, window, 2);
    const auto& shown = prog.services.messageBox.shown;
    QCOMPARE(shown.size(), std::size_t{1});
    QVERIFY(shown[0] == overwriteQuestion());
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old"));
}

void PrintMenuTest::fineDrawingSetupAndHandOver_data() {
    QTest::addColumn<QList<int>>("answers");  // 0 cancel, 1 portrait, 2 landscape
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<bool>("printed");
    QTest::newRow("portrait") << QList<int>{1} << 1 << false << true;
    QTest::newRow("cancel") << QList<int>{0} << 1 << false << false;
    // A landscape choice brings the portrait warning and the dialog again; a second landscape is
    // printed as chosen, while a cancel at any point loads no print window.
    QTest::newRow("landscape, then portrait") << QList<int>{2, 1} << 2 << true << true;
    QTest::newRow("landscape twice: printed as chosen") << QList<int>{2, 2} << 2 << true << true;
    QTest::newRow("landscape, then cancel") << QList<int>{2, 0} << 2 << true << false;
}

void PrintMenuTest::fineDrawingSetupAndHandOver() {
    QFETCH(QList<int>, answers);
    QFETCH(int, dialogs);
    QFETCH(bool, warned);
    QFETCH(bool, printed);
    Program prog;
    FakePrintWindow fake;
    // The factory returns a bare widget and counts loads, so printing is detected only through the
    // print window being loaded.
    prog.windows.registerWindow("frmPrint", [&fake] {
        ++fake.loads;
        return new QWidget;
    });
    // Each queued answer is {accepted, landscape, {}}: code 0 refuses, and code 2 asks for
    // landscape.
    for (int a : answers) prog.services.printSetup.answer({a != 0, a == 2, {}});
    QWidget window;
    mnuPrintItem_Click(prog.ctx, window, 0);
    QCOMPARE(prog.services.printSetup.shown, dialogs);
    auto& shown = prog.services.messageBox.shown;
    QCOMPARE(shown.size(), std::size_t{warned ? 1u : 0u});
    if (warned) {
        QCOMPARE(shown[0].text, std::string("Set always portrait orientation, please.\r\rIf you are printing through "
                                            "network you have to set the printer options not in the coming small "
                                            "'print dialog window', but in the printer settings of your desktop."));
        QCOMPARE(shown[0].icon, MsgIcon::Exclamation);
        QCOMPARE(shown[0].buttons, MsgButtons::OK);
        // The warning has no title of its own.
        QCOMPARE(shown[0].title, std::optional<std::string>());
    }
    QCOMPARE(fake.loads, printed ? 1 : 0);
}

// The print window is part of the program: a registry without it is a fault of the
// program, which reaches the internal-error box instead of ending quietly.
void PrintMenuTest::fineDrawingWithoutPrintWindowIsAnError() {
    Program prog;
    prog.services.printSetup.answer({true, false, {}});
    QWidget window;
    // No frmPrint is registered, so the lookup throws std::out_of_range out of mnuPrintItem_Click,
    // and no message box is shown.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, mnuPrintItem_Click(prog.ctx, window, 0));
    QVERIFY(prog.services.messageBox.shown.empty());
}

void PrintMenuTest::fineDrawingFailureEndsWithItsMessage_data() {
    QTest::addColumn<bool>("runTimeFailure");
    QTest::newRow("a run-time failure: the command's message") << true;
    QTest::newRow("a fault of the program: passed on") << false;
}

void PrintMenuTest::fineDrawingFailureEndsWithItsMessage() {
    QFETCH(bool, runTimeFailure);
    Program prog;
    // The factory throws on every load: a CommandFailure for a run-time failure, a
    // std::logic_error for a fault of the program.
    prog.windows.registerWindow("frmPrint", [runTimeFailure]() -> QWidget* {
        if (runTimeFailure) throw CommandFailure("the page has no size");
        throw std::logic_error("a control the print window lacks");
    });
    prog.services.printSetup.answer({true, false, {}});
    QWidget window;
    // Only logic_error is caught, so passedOn tells whether the fault reached the caller; a
    // run-time failure must instead end in exactly the kFineDrawingError message.
    bool passedOn = false;
    try {
        mnuPrintItem_Click(prog.ctx, window, 0);
    } catch (const std::logic_error&) {
        passedOn = true;
    }
    QCOMPARE(passedOn, !runTimeFailure);
    auto& shown = prog.services.messageBox.shown;
    QCOMPARE(shown.size(), std::size_t{runTimeFailure ? 1u : 0u});
    if (runTimeFailure) QCOMPARE(shown[0].text, std::string(kFineDrawingError));
}

void PrintMenuTest::hiddenSetupItemDoesNothing() {
    Program prog;
    QTemporaryDir dir;
    prog.printer().setOutputFileName(dir.filePath("none.pdf"));
    QWidget window;
    // Item 3 must open no setup dialog, show no message and write no file.
    mnuPrintItem_Click(prog.ctx, window, 3);
    QCOMPARE(prog.services.printSetup.shown, 0);
    QVERIFY(prog.services.messageBox.shown.empty());
    QVERIFY(!QFile::exists(dir.filePath("none.pdf")));
}

}  // namespace ft

QTEST_MAIN(ft::PrintMenuTest)
#include "print_menu_test.moc"
