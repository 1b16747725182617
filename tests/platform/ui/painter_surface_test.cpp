// The painter surface on images and on a PDF printer: the same drawing as the picture
// box, text placed at the current position, page sizes in twips, draw modes on paper.
#include <QFile>
#include <QFontMetricsF>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <numbers>

#include "platform/core/color.h"
#include "platform/ui/painter_surface.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/print_job.h"

using ft::BoxKind;
using ft::DrawMode;
using ft::LineStyle;
using ft::QBColor;
using ft::ScaleRect;

Q_DECLARE_METATYPE(ScaleRect)

namespace {

// Opaque white as QImage::pixel returns it for Format_RGB32, with alpha 0xFF.
constexpr QRgb kWhite = 0xFFFFFFFF;

// Every kind of call, in every draw mode.
void drawSample(ft::Surface& s) {
    // Left 0, top 100, width 200, height -100: one unit per pixel on a 200 x 100 area, with y
    // running upwards.
    s.setScale({0, 100, 200, -100});
    s.line(10, 90, 60, 60, BoxKind::FilledBox, QBColor(14));
    s.line(10, 90, 60, 60, BoxKind::Box, QBColor(0));
    s.setForeColor(QBColor(9));
    s.lineFore(0, 0, 200, 100, BoxKind::Line);
    s.setDrawStyle(LineStyle::Dotted);
    s.line(0, 50, 200, 50, BoxKind::Line, QBColor(8));
    s.setDrawStyle(LineStyle::Solid);
    s.circle(100, 50, 30, QBColor(12));
    s.arc(100, 50, 40, 0, std::numbers::pi);
    s.setDrawWidth(5);
    s.pset(150, 80);
    s.lineFore(120, 20, 180, 20, BoxKind::Line);
    s.setDrawWidth(1);
    s.setDrawMode(DrawMode::NotCopyPen);
    s.line(10, 75, 60, 75, BoxKind::Line, QBColor(0));
    s.setDrawMode(DrawMode::MergeNotPen);
    s.line(100, 10, 100, 90, BoxKind::Line, QBColor(9));
    s.setDrawMode(DrawMode::CopyPen);
    s.pset(190, 95);
}

QImage whiteImage(int w, int h) {
    QImage im(w, h, QImage::Format_RGB32);
    im.fill(Qt::white);
    return im;
}

// Returns the smallest rectangle that holds every pixel that is not white, or an empty QRect when
// the image has none.
QRect inkBox(const QImage& im) {
    QRect box;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (im.pixel(x, y) != kWhite) box |= QRect(x, y, 1, 1);
    return box;
}

// Rendered PDF colours may be one step off.
bool near(QRgb a, QRgb b) {
    // Each channel may differ by at most 2.
    return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 && std::abs(qBlue(a) - qBlue(b)) <= 2;
}

// Returns the program's standard output. It returns an empty string if the program does not finish
// within 60 seconds or cannot be started.
QString runTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The first page of a PDF as an image of 20 pixels per inch.
QImage renderPdf(const QString& pdf, const QString& dir) {
    // With -singlefile, pdftoppm writes dir/page.png. At 20 pixels per inch, one millimetre is 20
    // / 25.4 pixels.
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("20"),
                                          QStringLiteral("-singlefile"), pdf, dir + QStringLiteral("/page")});
    // If the tool failed, the image is null, which drawModesOnPaper checks before probing.
    return QImage(dir + QStringLiteral("/page.png")).convertToFormat(QImage::Format_RGB32);
}

void makePdfPrinter(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // A4 with 10 mm margins on every side leaves a printable area of 190 x 277 mm. The probe
    // arithmetic in drawModesOnPaper and windowImageIsPrinted relies on these figures.
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

}  // namespace

class PainterSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void sameDrawingAsPictureBox();
    void textStandsBelowAndRightOfCurrentPosition_data();
    void textStandsBelowAndRightOfCurrentPosition();
    void pageSizeInTwips_data();
    void pageSizeInTwips();
    void defaultPrinterScaleIsTwipsOfPrintableArea();
    void printedTextIsInThePdf();
    void drawModesOnPaper();
    void windowImageIsPrinted();
};

// The same drawing is made three ways: on a PictureBox, through an outside painter, and on a plain
// image. All three must match pixel for pixel.
void PainterSurfaceTest::sameDrawingAsPictureBox() {
    ft::PictureBox box;
    box.resize(200, 100);
    drawSample(box);
    const QImage fromBox = box.image();

    QImage viaPainter = whiteImage(200, 100);
    {
        QPainter painter(&viaPainter);
        // The explicit 96 dots per inch gives 1440 / 96 = 15 twips per pixel, which is what the
        // picture box uses on screen.
        ft::PainterSurface surface(&painter, QSize(200, 100), 96);
        drawSample(surface);
    }
    QImage viaImage = whiteImage(200, 100);
    ft::PainterSurface onImage(&viaImage);
    drawSample(onImage);

    // At least 150 of the 200 columns must hold ink, so three blank images cannot pass as equal.
    QVERIFY(inkBox(fromBox).width() > 150);
    QCOMPARE(viaPainter, fromBox);
    QCOMPARE(viaImage, fromBox);
}

void PainterSurfaceTest::textStandsBelowAndRightOfCurrentPosition_data() {
    QTest::addColumn<bool>("yUp");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPoint>("pixel");
    // In twips, at 15 per pixel, (1500, 600) is pixel (1500 / 15, 600 / 15) = (100, 40).
    QTest::newRow("twips") << false << 1500.0 << 600.0 << QPoint(100, 40);
    // Scale 0..200 across, 100 at the top to 0 at the bottom: y 60 is pixel row 40.
    QTest::newRow("y up") << true << 100.0 << 60.0 << QPoint(100, 40);
}

void PainterSurfaceTest::textStandsBelowAndRightOfCurrentPosition() {
    QFETCH(bool, yUp);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPoint, pixel);
    QImage im = whiteImage(200, 100);
    ft::PainterSurface s(&im);
    // Only the "y up" row sets a user scale; the "twips" row keeps the default scale.
    if (yUp) s.setScale({0, 100, 200, -100});
    s.setFont({"Arial", 20, true, false, false});
    s.setCurrentXY(x, y);
    s.printText("HE");
    const QRect ink = inkBox(im);
    QVERIFY(!ink.isEmpty());
    // Four pixels of slack allow for the blank space before the first glyph.
    QVERIFY(ink.left() >= pixel.x() && ink.left() <= pixel.x() + 4);
    QVERIFY(ink.top() >= pixel.y());
    const QFontMetricsF fm(s.qFont(), &im);
    QVERIFY(ink.bottom() <= pixel.y() + fm.height());
    // The line ends: back to the left edge, one text line further down the screen.
    QCOMPARE(s.currentX(), 0.0);
    // In twips y grows downwards, and one text line of fm.height() pixels is fm.height() * 15
    // twips. In the y-up scale one unit is one pixel, so moving down subtracts fm.height().
    const double down = yUp ? -fm.height() : fm.height() * 15;
    QCOMPARE(s.currentY(), y + down);
}

void PainterSurfaceTest::pageSizeInTwips_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // 1440 twips per inch: A4 210 x 297 mm = 11905.5 x 16837.8; Letter 8.5 x 11 in.
    QTest::newRow("A4 portrait") << int(QPageSize::A4) << false << 11906 << 16838;
    // Landscape swaps the two sides.
    QTest::newRow("A4 landscape") << int(QPageSize::A4) << true << 16838 << 11906;
    // 8.5 x 1440 = 12240 and 11 x 1440 = 15840.
    QTest::newRow("Letter portrait") << int(QPageSize::Letter) << false << 12240 << 15840;
}

void PainterSurfaceTest::pageSizeInTwips() {
    QFETCH(int, size);
    QFETCH(bool, landscape);
    QFETCH(int, width);
    QFETCH(int, height);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::PageSizeId(size)));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The job reads the page size from the printer alone; no output file is set and no page is
    // begun.
    ft::PrintJob job(printer);
    QCOMPARE(job.pageWidthTwips(), width);
    QCOMPARE(job.pageHeightTwips(), height);
}

void PainterSurfaceTest::defaultPrinterScaleIsTwipsOfPrintableArea() {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    makePdfPrinter(printer, dir.filePath(QStringLiteral("scale.pdf")));
    ft::PrintJob job(printer);
    QVERIFY(job.begin());
    // The default scale starts at the top left of the printable area, not at the paper's edge.
    const ScaleRect s = job.surface().scale();
    // 190 x 277 mm inside the 10 mm margins: 10771.7 x 15703.9 twips, give or take the
    // whole point (20 twips) to which Qt rounds its page rectangles.
    QCOMPARE(s.left, 0.0);
    QCOMPARE(s.top, 0.0);
    QVERIFY2(std::abs(s.width - 10771.7) <= 20, qPrintable(QString::number(s.width)));
    QVERIFY2(std::abs(s.height - 15703.9) <= 20, qPrintable(QString::number(s.height)));
    job.endDoc();
}

void PainterSurfaceTest::printedTextIsInThePdf() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("text.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        makePdfPrinter(printer, pdf);
        ft::PrintJob job(printer);
        ft::PainterSurface& s = job.surface();
        // The test expects the job to be active once its surface has been taken, without a call to
        // begin.
        QVERIFY(job.isActive());
        s.setFont({"Times New Roman", 12, true, false, false});
        s.setCurrentXY(1440, 1440);
        s.printText("SARVEL DATA PRINT");
        s.setFont({"Arial", 10, false, true, true});
        s.setCurrentXY(1440, 2880);
        s.printText("Sum. Ns: 1234");
        QVERIFY(job.newPage());
        s.setCurrentXY(1440, 1440);
        s.printText("second page");
        QVERIFY(job.endDoc());
    }
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A PDF file starts with the five bytes "%PDF-".
    QVERIFY(f.read(5) == "%PDF-");
    // With "-" as the output name, pdftotext writes to standard output and marks each page break
    // with a form feed.
    const QString text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    const auto first = text.indexOf(QStringLiteral("SARVEL DATA PRINT"));
    const auto second = text.indexOf(QStringLiteral("Sum. Ns: 1234"));
    const auto pageBreak = text.indexOf(QLatin1Char('\f'));
    const auto third = text.indexOf(QStringLiteral("second page"));
    QVERIFY2(first >= 0 && second > first, qPrintable(text));
    // The page break must fall after the second text line and before "second page", so newPage
    // really started a second page.
    QVERIFY2(pageBreak > second && third > pageBreak, qPrintable(text));
}

void PainterSurfaceTest::drawModesOnPaper() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("modes.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        makePdfPrinter(printer, pdf);
        ft::PrintJob job(printer);
        ft::PainterSurface& s = job.surface();
        // Left 0, top 0, width 100, height 100, with y down: the boxes 10..40 and 60..90 have
        // their centres at 25 % and 75 % of the printable area each way.
        s.setScale({0, 0, 100, 100});
        s.setDrawMode(DrawMode::NotCopyPen);
        s.line(10, 10, 40, 40, BoxKind::FilledBox, QBColor(15));  // NOT white: black
        s.line(60, 10, 90, 40, BoxKind::FilledBox, QBColor(0));   // NOT black: white
        s.setDrawMode(DrawMode::MergeNotPen);
        s.line(10, 60, 40, 90, BoxKind::FilledBox, QBColor(9));   // white OR anything: white
        s.setDrawMode(DrawMode::CopyPen);
        s.line(60, 60, 90, 90, BoxKind::FilledBox, QBColor(12));
        job.endDoc();
    }
    const QImage page = renderPdf(pdf, dir.path());
    QVERIFY(!page.isNull());
    // Box centres at 25 % and 75 % of the printable area, 10 mm margins around it.
    auto probe = [&](double fx, double fy) {
        // For example, probe(0.25, 0.25) gives mmX = 10 + 47.5 = 57.5, which is 45.3 and so pixel
        // 45. mmY = 10 + 69.25 = 79.25, which is 62.4 and so pixel 62.
        const double mmX = 10 + fx * 190, mmY = 10 + fy * 277;
        return page.pixel(int(mmX / 25.4 * 20), int(mmY / 25.4 * 20));
    };
    QVERIFY(near(probe(0.25, 0.25), qRgb(0, 0, 0)));
    QVERIFY(near(probe(0.75, 0.25), kWhite));
    QVERIFY(near(probe(0.25, 0.75), kWhite));
    // In copy pen mode the box keeps its own colour, red.
    QVERIFY(near(probe(0.75, 0.75), qRgb(255, 0, 0)));
}

void PainterSurfaceTest::windowImageIsPrinted() {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("window.pdf"));
    ft::PictureBox box;
    box.resize(384, 192);  // 4 x 2 inches on the screen
    // The scale is one unit per screen inch, so the box from (0,0) to (2,2) fills the left half.
    box.setScale({0, 0, 4, 2});
    box.line(0, 0, 2, 2, BoxKind::FilledBox, QBColor(2));  // left half green
    {
        QPrinter printer(QPrinter::HighResolution);
        makePdfPrinter(printer, pdf);
        ft::PrintJob job(printer);
        // The widget's image is placed at the top left of the printable area, at its size on the
        // screen.
        QVERIFY(job.printWidgetImage(box));
        job.endDoc();
    }
    const QImage page = renderPdf(pdf, dir.path());
    // At the top left of the printable area (10 mm in), as large as on the screen:
    // green from 0 to 2 inches across, white from 2 to 4.
    const int top = int((10 / 25.4 + 1) * 20);
    QVERIFY(near(page.pixel(int((10 / 25.4 + 1) * 20), top), qRgb(0, 128, 0)));
    QVERIFY(near(page.pixel(int((10 / 25.4 + 3) * 20), top), kWhite));
    // Three inches down is below the 2-inch-high image, so the paper stays white there.
    QVERIFY(near(page.pixel(int((10 / 25.4 + 1) * 20), int((10 / 25.4 + 3) * 20)), kWhite));
}

QTEST_MAIN(PainterSurfaceTest)
#include "painter_surface_test.moc"
