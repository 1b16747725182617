// The print window on the real main window: the report page of three samples printed to
// PDF files, read back with pdftotext and rendered with pdftoppm; a printer that cannot
// be used; a part that cannot be printed; a cancelled setup; and the page of a 40-grain
// and a 300-grain sample as it prints: the relative-error scale, every text clear of the
// boxes and lines of the page and of the other texts, a space of paper after each
// caption of the statistics.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "platform/core/recording_surface.h"
#include "sarvel/sample/core/data_file.h"
#include "sarvel/printing/core/finite_surface.h"
#include "sarvel/printing/core/print_steps.h"
#include "sarvel/printing/ui/frm_print.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "tests/support/main_window_env.h"
#include "tests/support/sample_presets.h"

namespace ft {
namespace {

QString pdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The first page at 50 dpi (a Letter page is 425 x 550 pixels).
QImage pageImage(const QString& pdf, const QString& dir, const QString& name, int dpi = 50) {
    QProcess p;
    p.start("pdftoppm", {"-png", "-r", QString::number(dpi), "-singlefile", pdf, QDir(dir).filePath(name)});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QImage(QDir(dir).filePath(name + ".png"));
}

int pageCount(const QString& pdf) {
    QProcess p;
    p.start("pdfinfo", {pdf});
    if (!p.waitForFinished(30000)) return -1;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (l.startsWith("Pages:")) return l.mid(6).trimmed().toInt();
    return -1;
}

// Whether every face the page uses is a DejaVu one, as the test configuration has it.
// The words' boxes below are the faces' whole line height: DejaVu's are close to its
// letters, other faces' (the Nimbus ones) reach far above and below them, so that
// neighbouring rows would seem to touch where their letters do not.
bool inDejaVu(const QString& pdf) {
    QProcess p;
    p.start("pdffonts", {pdf});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return false;
    const QStringList rows = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < rows.size(); ++i)
        if (!rows[i].startsWith("DejaVu")) return false;
    return rows.size() > 2;
}

struct WordBox {
    double xMin, yMin, xMax, yMax;
    QString text;
};

// The words of the page with their boxes in points (pdftotext -bbox).
std::vector<WordBox> pdfWords(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-bbox", pdf, "-"});
    p.waitForFinished();
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<WordBox> out;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble(), m.captured(5)});
    }
    return out;
}

// Share of non-white pixels in a part of the page given in hundredths of the sheet.
double inked(const QImage& page, double x1, double y1, double x2, double y2) {
    int dark = 0, all = 0;
    for (int y = int(page.height() * y1 / 100); y < int(page.height() * y2 / 100); ++y)
        for (int x = int(page.width() * x1 / 100); x < int(page.width() * x2 / 100); ++x, ++all)
            if (qGray(page.pixel(x, y)) < 200) ++dark;
    return all ? double(dark) / all : 0;
}

// The Letter page of the tests, twips.
constexpr int kPageWidth = 12240, kPageHeight = 15840;

struct Segment {
    double x1, y1, x2, y2;  // points
};

// The frame lines of the page in points: every box outline and every solid straight line
// of at least 20 points the job draws (frames, rules, axes, rays), as a recording of the
// same job on a surface of the page's size puts them; short ticks, dotted lines and
// curves drawn in short pieces are left out.
std::vector<Segment> frameLines(Adatok1& state, MainWindowPort& port) {
    RecordingSurface rec(kPageWidth / 15.0, kPageHeight / 15.0);
    FiniteSurface surface(rec);
    PrintWork work(state, port, surface);
    runPrintJob(work, kPageWidth, kPageHeight);
    std::vector<Segment> out;
    ScaleRect scale{0, 0, kPageWidth, kPageHeight};
    bool dotted = false;
    const auto toPoints = [&](double x, double y) {
        return QPointF((x - scale.left) / scale.width * kPageWidth / 20, (y - scale.top) / scale.height * kPageHeight / 20);
    };
    for (const std::string& line : rec.lines()) {
        const QStringList w = QString::fromStdString(line).split(' ');
        if (w[0] == "scale" && w.size() == 5) scale = {w[1].toDouble(), w[2].toDouble(), w[3].toDouble(), w[4].toDouble()};
        if (w[0] == "resetScale") scale = {0, 0, kPageWidth, kPageHeight};
        if (w[0] == "drawstyle") dotted = w[1] == "dotted";
        if (w[0] != "line" || w[5] == "fill") continue;
        const QPointF a = toPoints(w[1].toDouble(), w[2].toDouble()), b = toPoints(w[3].toDouble(), w[4].toDouble());
        if (w[5] == "box") {
            for (const Segment& e : {Segment{a.x(), a.y(), b.x(), a.y()}, Segment{b.x(), a.y(), b.x(), b.y()},
                                     Segment{b.x(), b.y(), a.x(), b.y()}, Segment{a.x(), b.y(), a.x(), a.y()}})
                out.push_back(e);
        } else if (!dotted && QLineF(a, b).length() >= 20) {
            out.push_back({a.x(), a.y(), b.x(), b.y()});
        }
    }
    return out;
}

// Whether the segment crosses or touches the box.
bool crosses(const Segment& s, const QRectF& box) {
    const QLineF line(s.x1, s.y1, s.x2, s.y2);
    if (box.contains(line.p1()) || box.contains(line.p2())) return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()}, {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()}, {box.bottomLeft(), box.topLeft()}};
    for (const QLineF& e : edges)
        if (line.intersects(e, nullptr) == QLineF::BoundedIntersection) return true;
    return false;
}

struct Env : mainenv::Env {
    Env() {
        registerPrintWindow(ctx);
        QPrinter& printer = services.printSetup.printer();
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    }
    void open(const std::string& path, const char* item = "mnuFileItem(1)") {
        services.fileDialog.choose(path);
        click(item);
    }
    std::string firstMessage() const {
        return services.messageBox.shown.empty() ? std::string() : services.messageBox.shown.front().text;
    }
    void print(const QString& pdf) {
        services.printSetup.answer({true, false, pdf.toStdString()});
        click("mnuPrintItem(0)");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QString describe(const WordBox& w) {
    return QStringLiteral("'%1' (%2, %3 to %4, %5)").arg(w.text).arg(w.xMin).arg(w.yMin).arg(w.xMax).arg(w.yMax);
}

// Every word of the page that comes within a point of a frame line, and every two words
// that touch; each is also told as a warning.
QStringList textFaults(const QString& pdf, Adatok1& state, MainWindowPort& port) {
    const std::vector<WordBox> words = pdfWords(pdf);
    const std::vector<Segment> lines = frameLines(state, port);
    QStringList faults;
    if (words.size() < 20 || lines.size() < 10) faults << QStringLiteral("%1 words, %2 lines").arg(words.size()).arg(lines.size());
    for (const WordBox& w : words) {
        const QRectF box = QRectF(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax)).adjusted(-1, -1, 1, 1);
        for (const Segment& s : lines)
            if (crosses(s, box))
                faults << QStringLiteral("%1 on the line (%2, %3)-(%4, %5)").arg(describe(w)).arg(s.x1).arg(s.y1).arg(s.x2).arg(s.y2);
    }
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            const WordBox& a = words[i];
            const WordBox& b = words[j];
            if (a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax)
                faults << describe(a) + " / " + describe(b);
        }
    for (const QString& f : faults) qWarning("%s", qPrintable(f));
    return faults;
}

// The captions of the statistics that have their value beside them.
const QStringList kStatisticsCaptions{"Pooled:", "Mean:", "Central:", "Weigh.I:", "Weigh.II:", "Chi-sq.:", "(%):",
                                      "Dispersion:", "a:", "b:", "r:", "Irr.:", "Glass:", "Nd:", "RhoD:", "Zeta:",
                                      "U.:", "Goodness:", "kurt.:", "skew.:"};

// Each caption found with less than 3 points of paper before the word right of it on its
// line, or without such a word; every caption must be found.
QStringList captionFaults(const std::vector<WordBox>& words, const QStringList& captions) {
    QStringList faults;
    QStringList found;
    for (const WordBox& c : words) {
        if (!captions.contains(c.text)) continue;
        found << c.text;
        const WordBox* value = nullptr;
        for (const WordBox& w : words)
            if (std::abs(w.yMin - c.yMin) < 1 && w.xMin > c.xMin && (!value || w.xMin < value->xMin)) value = &w;
        if (!value)
            faults << c.text + " has no value beside it";
        else if (value->xMin - c.xMax < 3)
            faults << describe(c) + " before " + describe(*value);
    }
    for (const QString& c : captions)
        if (!found.contains(c)) faults << c + " is not printed";
    return faults;
}

// A sample of the first grains of the 300-grain one, opened and printed to report.pdf.
struct BuiltPage {
    QTemporaryDir dir;
    Env env;
    QString pdf = dir.filePath("report.pdf");
    // oldFactor multiplies every grain's Ns: 30 makes a sample of the old shields, its
    // ages and errors above 1000 Ma.
    explicit BuiltPage(int grains, int oldFactor = 1) {
        std::vector<testing_support::GrainRow> all = testing_support::grains300();
        for (testing_support::GrainRow& g : all) g.ns *= oldFactor;
        std::unique_ptr<Adatok1> sample =
            testing_support::zetaReference()
                .header({"Built", "B-" + std::to_string(grains), "sandstone", "Triassic", "IRR-2021-1", "Obs",
                         "12.05.2003", "Micro"})
                .grains({all.begin(), all.begin() + grains})
                .build();
        const QString name = QStringLiteral("built%1%2").arg(grains).arg(oldFactor > 1 ? "_old" : "");
        const std::string path = dir.filePath(name + ".apa").toStdString();
        MainRecordingPort writer;
        QVERIFY(ADATOK1::SaveDataFile(*sample, writer, path));
        env.start();
        env.open(path);
        QVERIFY2(env.services.messageBox.shown.empty(), env.firstMessage().c_str());
        env.print(pdf);
        QVERIFY2(env.services.messageBox.shown.empty(), env.firstMessage().c_str());
        if (const char* shots = std::getenv("FT_SCREENSHOT_DIR"))
            pageImage(pdf, dir.path(), "look", 120).save(QDir(shots).filePath(QStringLiteral("print_%1.png").arg(name)));
    }
};

}  // namespace

class FrmPrintTest : public QObject {
    Q_OBJECT
private slots:
    void threeSamplesToPdf_data();
    void threeSamplesToPdf();
    void unusablePrinterIsToldAndNothingPrinted();
    void radialThatCannotBePrintedLeavesTheRestOfThePage();
    void cancelledSetupPrintsNothing();
    void relativeErrorScaleOfBuiltSamples_data();
    void relativeErrorScaleOfBuiltSamples();
    void textsClearOfLinesAndOfEachOther_data() { relativeErrorScaleOfBuiltSamples_data(); }
    void textsClearOfLinesAndOfEachOther();
    void aSpaceOfPaperAfterEveryCaption_data() { relativeErrorScaleOfBuiltSamples_data(); }
    void aSpaceOfPaperAfterEveryCaption();
};

void FrmPrintTest::threeSamplesToPdf_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("counts");  // a sample with counts: statistics and X-Y plot
    const QString data = FT_TEST_DATA_DIR;
    QTest::newRow("sample_a") << data + "/main_window/sample_a.apa" << "mnuFileItem(1)"
                              << QStringList{"sample_a.apa", "SARVEL 4.2.g", "Cryst.:", "Pooled:", "Chi-sq.:",
                                             "Rel. error [%]", "Grain accumulation"}
                              << true;
    QTest::newRow("spectrum_sample") << data + "/main_window/spectrum_sample.apa" << "mnuFileItem(1)"
                                     << QStringList{"spectrum_sample.apa", "Test Range", "TR-12", "granodiorite",
                                                    "Miocene", "A. Counter", "counted: 3 Apr. 23", "Zeiss",
                                                    "Central:", "Dispersion:"}
                                     << true;
    QTest::newRow("grain_ages") << data + "/second/age_sample.gra" << "mnuImportItem(0)"
                                << QStringList{"age_sample.gra", "Crystals:", "Rel. error [%]"} << false;
}

void FrmPrintTest::threeSamplesToPdf() {
    QFETCH(QString, file);
    QFETCH(QString, item);
    QFETCH(QStringList, texts);
    QFETCH(bool, counts);
    Env env;
    env.start();
    env.open(file.toStdString(), item.toUtf8().constData());
    QVERIFY2(env.services.messageBox.shown.empty(), env.firstMessage().c_str());
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    env.print(pdf);
    QVERIFY2(env.services.messageBox.shown.empty(), env.firstMessage().c_str());
    QVERIFY(!env.windows.isLoaded("frmPrint"));
    QCOMPARE(pageCount(pdf), 1);
    const QString text = pdfText(pdf);
    for (const QString& t : texts) QVERIFY2(text.contains(t), qPrintable(t + " missing in:\n" + text));
    QCOMPARE(text.contains("Cryst.:"), counts);
    // Every text clear of the lines and of the others; a space after each caption.
    if (inDejaVu(pdf)) {
        QStringList faults = textFaults(pdf, *env.state, env.ctx.mainPort());
        faults << captionFaults(pdfWords(pdf), counts ? kStatisticsCaptions : QStringList{"Crystals:"});
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, the first: %2").arg(faults.size()).arg(faults.value(0))));
    }

    const QImage page = pageImage(pdf, dir.path(), "page");
    QVERIFY(!page.isNull());
    // The main window beside the page, to compare what the screen shows.
    env.main().show();
    mainenv::saveScreenshot(env.main(), qPrintable(QStringLiteral("screen_%1.png").arg(QTest::currentDataTag())));
    // For a person to look at: the page at 120 dpi.
    if (const char* shots = std::getenv("FT_SCREENSHOT_DIR"))
        pageImage(pdf, dir.path(), "look", 120).save(QDir(shots).filePath(QStringLiteral("print_%1.png").arg(QTest::currentDataTag())));
    // Ink where the page has its parts (the spectrum box from 39.5 %, the bars from
    // 55.5 %, the radial box from 39 %), none in the right margin.
    QVERIFY(inked(page, 45, 40, 90, 52) > 0.01);
    QVERIFY(inked(page, 45, 56, 90, 68) > 0.01);
    QVERIFY(inked(page, 5, 40, 40, 72) > 0.005);
    QCOMPARE(inked(page, 30, 12, 60, 40) > 0.005, counts);
    QCOMPARE(inked(page, 95, 0, 100, 100), 0.0);
}

void FrmPrintTest::unusablePrinterIsToldAndNothingPrinted() {
    Env env;
    env.start();
    env.open(std::string(FT_TEST_DATA_DIR) + "/main_window/sample_a.apa");
    env.print("/nonexistent/folder/report.pdf");
    QCOMPARE(env.services.messageBox.shown.size(), std::size_t(1));
    QCOMPARE(env.services.messageBox.shown[0].text, std::string(kNoPrinterMessage));
    QCOMPARE(env.services.messageBox.shown[0].icon, MsgIcon::Exclamation);
    QVERIFY(!env.windows.isLoaded("frmPrint"));
}

void FrmPrintTest::radialThatCannotBePrintedLeavesTheRestOfThePage() {
    Env env;
    env.start();
    env.open(std::string(FT_TEST_DATA_DIR) + "/main_window/sample_a.apa");
    env.state->radial.RAD_X_Max = 0;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    env.print(pdf);
    QCOMPARE(env.services.messageBox.shown.size(), std::size_t(1));
    QCOMPARE(env.services.messageBox.shown[0].text, std::string(kRadialError));
    QVERIFY(!env.windows.isLoaded("frmPrint"));
    QCOMPARE(pageCount(pdf), 1);
    const QString text = pdfText(pdf);
    QVERIFY(text.contains("Grain accumulation"));
    QVERIFY(!text.contains("Rel. error"));
}

void FrmPrintTest::cancelledSetupPrintsNothing() {
    Env env;
    env.start();
    env.open(std::string(FT_TEST_DATA_DIR) + "/main_window/sample_a.apa");
    QTemporaryDir dir;
    env.services.printSetup.printer().setOutputFileName(dir.filePath("report.pdf"));
    env.services.printSetup.answer({false, false, {}});
    env.click("mnuPrintItem(0)");
    QVERIFY(!QFile::exists(dir.filePath("report.pdf")));
    QVERIFY(env.services.messageBox.shown.empty());
}

void FrmPrintTest::relativeErrorScaleOfBuiltSamples_data() {
    QTest::addColumn<int>("grains");
    QTest::addColumn<int>("oldFactor");
    QTest::newRow("40 grains") << 40 << 1;
    QTest::newRow("300 grains") << 300 << 1;
    QTest::newRow("40 grains above 1000 Ma") << 40 << 30;
}

// The radial plot's relative-error scale on the page of a 40-grain and a 300-grain
// sample: its numbers stand in one row, each apart from the next, as the page shows them.
void FrmPrintTest::relativeErrorScaleOfBuiltSamples() {
    QFETCH(int, grains);
    QFETCH(int, oldFactor);
    BuiltPage page(grains, oldFactor);
    if (QTest::currentTestFailed()) return;
    const QString& pdf = page.pdf;
    // The row of relative-error numbers: the most numbers of the scale on one line.
    const std::set<QString> percents{"5", "10", "15", "20", "30", "40", "50", "60", "70", "80"};
    std::map<int, std::vector<WordBox>> rows;
    for (const WordBox& w : pdfWords(pdf))
        if (percents.count(w.text)) rows[int(w.yMin)].push_back(w);
    std::vector<WordBox> scale;
    for (const auto& [y, words] : rows)
        if (words.size() > scale.size()) scale = words;
    QVERIFY2(scale.size() >= 2, qPrintable(QString::number(scale.size())));
    std::sort(scale.begin(), scale.end(), [](const WordBox& a, const WordBox& b) { return a.xMin < b.xMin; });
    for (std::size_t i = 0; i + 1 < scale.size(); ++i)
        QVERIFY2(scale[i].xMax < scale[i + 1].xMin, qPrintable(scale[i].text + " runs into " + scale[i + 1].text));
    // Read from the right the numbers grow, each one once.
    for (std::size_t i = 0; i + 1 < scale.size(); ++i) QVERIFY(scale[i].text.toInt() > scale[i + 1].text.toInt());
}

// No word of the page comes within a point of a frame, rule, axis or ray of the page, nor
// touches another word.
void FrmPrintTest::textsClearOfLinesAndOfEachOther() {
    QFETCH(int, grains);
    QFETCH(int, oldFactor);
    BuiltPage page(grains, oldFactor);
    if (QTest::currentTestFailed()) return;
    if (!inDejaVu(page.pdf)) QSKIP("measured in the DejaVu faces of the test configuration");
    const QStringList faults = textFaults(page.pdf, *page.env.state, page.env.ctx.mainPort());
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, the first: %2").arg(faults.size()).arg(faults.value(0))));
}

// Each caption of the statistics has at least 3 points of blank paper before the value
// beside it.
void FrmPrintTest::aSpaceOfPaperAfterEveryCaption() {
    QFETCH(int, grains);
    QFETCH(int, oldFactor);
    BuiltPage page(grains, oldFactor);
    if (QTest::currentTestFailed()) return;
    if (!inDejaVu(page.pdf)) QSKIP("measured in the DejaVu faces of the test configuration");
    const QStringList faults = captionFaults(pdfWords(page.pdf), kStatisticsCaptions);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, the first: %2").arg(faults.size()).arg(faults.value(0))));
}

}  // namespace ft

QTEST_MAIN(ft::FrmPrintTest)
#include "frm_print_test.moc"
