// Pixel probes on the picture box's back-store: user scales, boxes, draw modes,
// point size, arc direction, clearing, mouse-down and child labels.
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <numbers>

#include "platform/core/color.h"
#include "platform/ui/painter_surface.h"
#include "platform/ui/picture_box.h"

using ft::BoxKind;
using ft::DrawMode;
using ft::LineStyle;
using ft::PictureBox;
using ft::QBColor;
using ft::Rgb;
using ft::ScaleRect;

// Lets ScaleRect values be stored in the QVariants that QTest data columns use.
Q_DECLARE_METATYPE(ScaleRect)

namespace {

// Opaque white and black as QImage::pixel returns them, with alpha 0xFF.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// qRgb gives an opaque colour with alpha 0xFF, the same form in which QImage::pixel returns a
// colour.
QRgb argb(int r, int g, int b) { return qRgb(r, g, b); }

// A box 200 x 100 pixels whose scale is one unit per pixel with y upwards.
constexpr ScaleRect kYUp{0, 100, 200, -100};

// Counts the pixels of exactly this colour inside the area; both edges are included, as
// QRect::right() and bottom() are.
int countPixels(const QImage& im, QRgb colour, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (im.pixel(x, y) == colour) ++n;
    return n;
}

int countNotWhite(const QImage& im, QRect area) {
    // Every pixel in the area minus the white ones.
    return area.width() * area.height() - countPixels(im, kWhite, area);
}

}  // namespace

class PictureBoxTest : public QObject {
    Q_OBJECT
private slots:
    void userPointLandsOnItsPixel_data();
    void userPointLandsOnItsPixel();
    void filledBoxAndOutlineCoverTheirCorners();
    void lineWithoutOwnColourTakesForeColor();
    void dottedLineIsErasedByNotCopyPen();
    void notCopyPenWritesInvertedPenWhateverIsBelow();
    void mergeNotPen_data();
    void mergeNotPen();
    void pointIsAsLargeAsLineWidth_data();
    void pointIsAsLargeAsLineWidth();
    void wideLineCoversWidthAcross();
    void arcRunsCounterClockwiseOnScreen_data();
    void arcRunsCounterClockwiseOnScreen();
    void circleRadiusIsInXUnits();
    void clsClearsToBackground();
    void drawingSurvivesResizeAndRepaint();
    void mouseDownReportsUserUnits_data();
    void mouseDownReportsUserUnits();
    void disabledBoxIgnoresMouse();
    void clickOnChildLabelIsNotABoxClick();
    void labelIsPlacedInUserScale_data();
    void labelIsPlacedInUserScale();
    void labelKeepsHiddenStateWhenAdopted();
    void scaleWithoutUserScaleIsTwips();
    void plotWithLabelsRendersOnScreen();
    void keptPainterDrawsWhatAPainterPerCallDraws();
    void callAfterARasterOperationDrawsAsCopyPen();
    void imageCopyDoesNotFollowLaterDrawing();
    void everyDrawingReachesTheScreen();
};

void PictureBoxTest::userPointLandsOnItsPixel_data() {
    QTest::addColumn<bool>("userScale");
    QTest::addColumn<ScaleRect>("scale");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPoint>("pixel");
    // Box 200 x 100 pixels. Expected pixel = (x - left) / width * 200, (y - top) / height * 100.
    QTest::newRow("y up") << true << kYUp << 50.0 << 25.0 << QPoint(50, 75);
    // (0 + 10) / 20 * 200 = 100 and (110 - 220) / -220 * 100 = 50.
    QTest::newRow("y up, origin inside") << true << ScaleRect{-10, 220, 20, -220} << 0.0 << 110.0 << QPoint(100, 50);
    // A negative width mirrors x: (75 - 100) / -100 * 200 = 50 and (10 - 0) / 50 * 100 = 20.
    QTest::newRow("mirrored width") << true << ScaleRect{100, 0, -100, 50} << 75.0 << 10.0 << QPoint(50, 20);
    // Without a user scale, at 15 twips per pixel: 1500 / 15 = 100 and 300 / 15 = 20.
    QTest::newRow("twips, 15 per pixel") << false << ScaleRect{} << 1500.0 << 300.0 << QPoint(100, 20);
    // 10.4 and 10.6 round to 10 and 11, which shows rounding rather than truncation.
    QTest::newRow("rounds to nearest pixel") << true << ScaleRect{0, 0, 200, 100} << 10.4 << 10.6 << QPoint(10, 11);
}

void PictureBoxTest::userPointLandsOnItsPixel() {
    QFETCH(bool, userScale);
    QFETCH(ScaleRect, scale);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPoint, pixel);
    PictureBox box;
    box.resize(200, 100);
    if (userScale) box.setScale(scale);
    box.pset(x, y);
    const QImage im = box.image();
    QCOMPARE(im.size(), QSize(200, 100));
    // With no fore colour set, pset draws black.
    QCOMPARE(im.pixel(pixel), kBlack);
    // Exactly one pixel is inked, so a width-1 point covers one pixel and nothing is smoothed.
    QCOMPARE(countNotWhite(im, im.rect()), 1);
}

void PictureBoxTest::filledBoxAndOutlineCoverTheirCorners() {
    PictureBox box;
    box.resize(200, 100);
    box.setScale(kYUp);
    // (20,80)-(60,40) is pixels x 20..60, y 20..60.
    box.line(20, 80, 60, 40, BoxKind::FilledBox, QBColor(12));
    // The outline covers pixels x 100..140 and y 20..60, with nothing inside it.
    box.line(100, 80, 140, 40, BoxKind::Box, QBColor(2));
    const QImage im = box.image();
    const QRgb red = argb(255, 0, 0), green = argb(0, 128, 0);
    for (QPoint p : {QPoint(20, 20), QPoint(60, 60), QPoint(20, 60), QPoint(60, 20), QPoint(40, 40)})
        QCOMPARE(im.pixel(p), red);
    for (QPoint p : {QPoint(19, 40), QPoint(61, 40), QPoint(40, 19), QPoint(40, 61)}) QCOMPARE(im.pixel(p), kWhite);
    // Both corners are included, so 20..60 is 41 pixels each way.
    QCOMPARE(countPixels(im, red, im.rect()), 41 * 41);
    for (QPoint p : {QPoint(100, 40), QPoint(140, 40), QPoint(120, 20), QPoint(120, 60), QPoint(100, 20), QPoint(140, 60)})
        QCOMPARE(im.pixel(p), green);
    // The middle of an outline-only box stays white.
    QCOMPARE(im.pixel(120, 40), kWhite);
    QCOMPARE(im.pixel(99, 40), kWhite);
    QCOMPARE(im.pixel(141, 40), kWhite);
    // The outline is one pixel wide all round: 4 sides of 41 pixels, corners shared.
    QCOMPARE(countPixels(im, green, im.rect()), 4 * 40);
}

void PictureBoxTest::lineWithoutOwnColourTakesForeColor() {
    PictureBox box;
    box.resize(200, 100);
    box.setScale(kYUp);
    box.setForeColor(QBColor(13));
    // lineFore takes the fore colour (13, read back as 255, 0, 255). line keeps its own colour and
    // ignores the fore colour.
    box.lineFore(10, 50, 30, 50, BoxKind::Line);
    box.line(10, 40, 30, 40, BoxKind::Line, QBColor(1));
    const QImage im = box.image();
    QCOMPARE(countPixels(im, argb(255, 0, 255), QRect(0, 50, 200, 1)), 21);  // x 10..30, y 50
    // With y up, user y 40 is pixel row 100 - 40 = 60.
    QCOMPARE(countPixels(im, argb(0, 0, 128), QRect(0, 60, 200, 1)), 21);
    // 21 + 21: the two lines, and nothing else.
    QCOMPARE(countNotWhite(im, im.rect()), 42);
}

void PictureBoxTest::dottedLineIsErasedByNotCopyPen() {
    PictureBox box;
    box.resize(200, 100);
    box.setScale(kYUp);
    box.setDrawStyle(LineStyle::Dotted);
    box.line(10, 50, 190, 50, BoxKind::Line, QBColor(0));
    QImage im = box.image();
    // Three pixels on, three off, from the start point.
    QCOMPARE(im.pixel(10, 50), kBlack);
    QCOMPARE(im.pixel(12, 50), kBlack);
    QCOMPARE(im.pixel(13, 50), kWhite);
    QCOMPARE(im.pixel(15, 50), kWhite);
    QCOMPARE(im.pixel(16, 50), kBlack);
    const int black = countPixels(im, kBlack, im.rect());
    QVERIFY(black > 80 && black < 100);  // about half of 181
    // NOT black is white, so drawing over the same line turns every dot white. The gaps were white
    // already, so nothing is left.
    box.setDrawMode(DrawMode::NotCopyPen);
    box.line(10, 50, 190, 50, BoxKind::Line, QBColor(0));
    im = box.image();
    QCOMPARE(countNotWhite(im, im.rect()), 0);
}

void PictureBoxTest::notCopyPenWritesInvertedPenWhateverIsBelow() {
    PictureBox box;
    box.resize(200, 100);
    box.setScale(kYUp);
    box.line(0, 100, 100, 0, BoxKind::FilledBox, QBColor(12));  // left half light red
    box.setDrawMode(DrawMode::NotCopyPen);
    box.line(50, 50, 150, 50, BoxKind::Line, QBColor(9));  // pen (0,0,255)
    const QImage im = box.image();
    // NOT (0,0,255) = (255,255,0), on red and on white alike.
    QCOMPARE(im.pixel(60, 50), argb(255, 255, 0));
    QCOMPARE(im.pixel(140, 50), argb(255, 255, 0));
    // The row below the line keeps the red fill, because the line is one pixel thick.
    QCOMPARE(im.pixel(60, 51), argb(255, 0, 0));
}

void PictureBoxTest::mergeNotPen_data() {
    QTest::addColumn<Rgb>("below");  // what the pixel holds before
    QTest::addColumn<Rgb>("pen");
    QTest::addColumn<QRgb>("after");
    // after = below OR (NOT pen), worked per channel.
    QTest::newRow("light blue on white vanishes") << QBColor(15) << QBColor(9) << argb(255, 255, 255);
    QTest::newRow("light blue over its own line turns white") << QBColor(9) << QBColor(9) << argb(255, 255, 255);
    // (128,128,128) | (255,255,0) = (255,255,128)
    QTest::newRow("light blue over grey") << QBColor(8) << QBColor(9) << argb(255, 255, 128);
    // (0,0,128) | NOT (128,0,128) = (0,0,128) | (127,255,127) = (127,255,255)
    QTest::newRow("magenta over dark blue") << QBColor(1) << QBColor(5) << argb(127, 255, 255);
    // NOT white is black: nothing changes.
    QTest::newRow("white pen leaves red") << QBColor(12) << QBColor(15) << argb(255, 0, 0);
}

void PictureBoxTest::mergeNotPen() {
    QFETCH(Rgb, below);
    QFETCH(Rgb, pen);
    QFETCH(QRgb, after);
    PictureBox box;
    box.resize(200, 100);
    box.setScale(kYUp);
    // The first line puts the "below" colour down in copy pen mode; the second combines the pen
    // with it.
    box.line(10, 50, 100, 50, BoxKind::Line, below);
    box.setDrawMode(DrawMode::MergeNotPen);
    box.line(10, 50, 100, 50, BoxKind::Line, pen);
    const QImage im = box.image();
    QCOMPARE(im.pixel(10, 50), after);
    QCOMPARE(im.pixel(55, 50), after);
    QCOMPARE(im.pixel(100, 50), after);
    // The row above is untouched.
    QCOMPARE(im.pixel(55, 49), kWhite);
}

void PictureBoxTest::pointIsAsLargeAsLineWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QPoint>>("inked");  // offsets from the point's pixel
    QTest::addColumn<QList<QPoint>>("clear");
    // Pixels whose centres lie within width/2 of the point's centre (the pixel centre
    // for odd widths, its top-left corner for even ones).
    QTest::newRow("1") << 1 << 1 << QList<QPoint>{{0, 0}} << QList<QPoint>{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    QTest::newRow("2: 2 x 2") << 2 << 4 << QList<QPoint>{{-1, -1}, {0, -1}, {-1, 0}, {0, 0}}
                              << QList<QPoint>{{1, 0}, {0, 1}, {-2, 0}};
    QTest::newRow("3: 3 x 3") << 3 << 9 << QList<QPoint>{{-1, -1}, {1, 1}, {-1, 1}} << QList<QPoint>{{2, 0}, {0, -2}};
    // Offsets with dx*dx + dy*dy <= 6.25: 5 + 5 + 5 rows of the middle, 3 + 3 at the ends.
    QTest::newRow("5: disc") << 5 << 21 << QList<QPoint>{{2, 1}, {-2, -1}, {1, 2}, {0, -2}, {2, 0}}
                             << QList<QPoint>{{2, 2}, {-2, -2}, {3, 0}, {0, 3}};
}

void PictureBoxTest::pointIsAsLargeAsLineWidth() {
    QFETCH(int, width);
    QFETCH(int, count);
    QFETCH(QList<QPoint>, inked);
    QFETCH(QList<QPoint>, clear);
    PictureBox box;
    box.resize(200, 100);
    box.setScale(kYUp);
    box.setDrawWidth(width);
    box.setForeColor(QBColor(4));
    // The draw width is in pixels. Fore colour 4 reads back as (128, 0, 0).
    box.pset(50, 50);  // pixel (50, 50)
    const QImage im = box.image();
    const QRgb ink = argb(128, 0, 0);
    QCOMPARE(countPixels(im, ink, im.rect()), count);
    // Both counts are equal, so no other colour appears around the point and nothing is smoothed.
    QCOMPARE(countNotWhite(im, im.rect()), count);
    for (QPoint d : inked) QCOMPARE(im.pixel(QPoint(50, 50) + d), ink);
    for (QPoint d : clear) QCOMPARE(im.pixel(QPoint(50, 50) + d), kWhite);
}

void PictureBoxTest::wideLineCoversWidthAcross() {
    PictureBox box;
    box.resize(200, 100);
    box.setScale(kYUp);
    box.setDrawWidth(5);
    box.line(20, 50, 180, 50, BoxKind::Line, QBColor(0));
    const QImage im = box.image();
    // A width of 5 covers rows 48..52, two pixels either side of row 50.
    for (int y = 48; y <= 52; ++y) QCOMPARE(im.pixel(100, y), kBlack);
    QCOMPARE(im.pixel(100, 47), kWhite);
    QCOMPARE(im.pixel(100, 53), kWhite);
}

void PictureBoxTest::arcRunsCounterClockwiseOnScreen_data() {
    QTest::addColumn<ScaleRect>("scale");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<QList<int>>("quadrants");  // 0 upper right, 1 upper left, 2 lower left, 3 lower right
    constexpr double pi = std::numbers::pi;
    const ScaleRect yDown{0, 0, 200, 100};
    QTest::newRow("0 to pi/2, y up") << kYUp << 0.0 << pi / 2 << QList<int>{0};
    // The upper right quadrant is expected with y down as well, so the arc runs counter-clockwise
    // on the screen whatever the sign of the scale height.
    QTest::newRow("0 to pi/2, y down") << yDown << 0.0 << pi / 2 << QList<int>{0};
    QTest::newRow("pi/2 to pi") << kYUp << pi / 2 << pi << QList<int>{1};
    QTest::newRow("pi to 3pi/2") << kYUp << pi << 3 * pi / 2 << QList<int>{2};
    // A start larger than the end wraps through 0.
    QTest::newRow("3pi/2 through 0 to pi/2") << kYUp << 3 * pi / 2 << pi / 2 << QList<int>{3, 0};
    // A scale mirrored in both axes still gives the screen's upper right quadrant.
    QTest::newRow("mirrored width still on screen") << ScaleRect{200, 100, -200, -100} << 0.0 << pi / 2 << QList<int>{0};
    QTest::newRow("radial age arc 5.755 to 0.525") << kYUp << 5.755 << 0.525 << QList<int>{3, 0};
}

void PictureBoxTest::arcRunsCounterClockwiseOnScreen() {
    QFETCH(ScaleRect, scale);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(QList<int>, quadrants);
    PictureBox box;
    box.resize(200, 100);
    box.setScale(scale);
    box.arc(100, 50, 40, start, end);  // centre pixel (100, 50) in every scale of the table
    const QImage im = box.image();
    // The quadrants around pixel (100, 50), leaving out a band of 4 pixels along the axes
    // where the arcs' ends meet.
    const QRect areas[4] = {QRect(105, 5, 40, 41), QRect(55, 5, 41, 41), QRect(55, 55, 41, 41), QRect(105, 55, 40, 41)};
    for (int q = 0; q < 4; ++q) {
        const bool inked = countNotWhite(im, areas[q]) > 0;
        QVERIFY2(inked == quadrants.contains(q), qPrintable(QStringLiteral("quadrant %1").arg(q)));
    }
    // The centre stays white, so arc draws no radius lines to its ends.
    QCOMPARE(im.pixel(100, 50), kWhite);
}

void PictureBoxTest::circleRadiusIsInXUnits() {
    PictureBox box;
    box.resize(200, 100);
    // 200 / 20 = 10 pixels per x unit and 100 / 10 = 10 per y unit.
    box.setScale({0, 10, 20, -10});  // 10 pixels per unit across and down
    box.circle(10, 5, 3, QBColor(0));  // centre pixel (100, 50), radius 30 pixels
    const QImage im = box.image();
    // The outline runs 30 pixels from the centre, give or take the pen's pixel.
    QCOMPARE(countNotWhite(im, QRect(132, 0, 68, 100)), 0);
    QVERIFY(countNotWhite(im, QRect(128, 48, 4, 5)) > 0);
    QVERIFY(countNotWhite(im, QRect(98, 18, 5, 4)) > 0);  // top, 30 pixels up
    QCOMPARE(countNotWhite(im, QRect(0, 0, 200, 18)), 0);
    // Column 68 is 32 pixels left of the centre, outside the circle.
    QCOMPARE(countNotWhite(im, QRect(68, 0, 1, 100)), 0);
    QCOMPARE(countNotWhite(im, QRect(80, 30, 41, 41)), 0);  // well inside
}

void PictureBoxTest::clsClearsToBackground() {
    PictureBox box;
    box.resize(200, 100);
    box.setScale(kYUp);
    box.line(0, 100, 200, 0, BoxKind::FilledBox, QBColor(2));
    // cls clears to the back colour, which is white until one is set.
    box.cls();
    QImage im = box.image();
    QCOMPARE(countNotWhite(im, im.rect()), 0);
    // Setting the back colour alone, with no cls, already leaves all 20000 pixels yellow.
    box.setBackColor(QBColor(14));
    im = box.image();
    QCOMPARE(countPixels(im, argb(255, 255, 0), im.rect()), 200 * 100);
    box.pset(10, 10);
    box.cls();
    im = box.image();
    // cls after a drawing clears to the new back colour, not to white.
    QCOMPARE(countPixels(im, argb(255, 255, 0), im.rect()), 200 * 100);
}

void PictureBoxTest::drawingSurvivesResizeAndRepaint() {
    PictureBox box;
    box.resize(200, 100);
    box.setScale(kYUp);
    box.line(20, 80, 60, 40, BoxKind::FilledBox, QBColor(12));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.repaint();
    // grab reads what the widget painted on the screen, not the back-store that image() returns.
    QCOMPARE(box.grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(40, 40), argb(255, 0, 0));
    box.resize(300, 150);
    const QImage im = box.image();
    QCOMPARE(im.size(), QSize(300, 150));
    // A resize keeps the old drawing at its pixels and fills the new area with the back colour.
    QCOMPARE(im.pixel(40, 40), argb(255, 0, 0));
    QCOMPARE(im.pixel(250, 120), kWhite);
    // The user scale stays and stretches with the box.
    QCOMPARE(box.scale().height, -100.0);
    box.pset(100, 50);
    // After the resize to 300 x 150, user point (100, 50) lands on pixel (150, 75).
    QCOMPARE(box.image().pixel(150, 75), kBlack);
}

void PictureBoxTest::mouseDownReportsUserUnits_data() {
    QTest::addColumn<ScaleRect>("scale");
    QTest::addColumn<bool>("border");
    QTest::addColumn<QPoint>("at");  // widget position
    QTest::addColumn<int>("qtButton");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("shift");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // Button codes are 1 left, 2 right and 4 middle. Shift bits are 1 Shift, 2 Ctrl and 4 Alt, so
    // Shift with Ctrl gives 3.
    QTest::newRow("left, y up") << kYUp << false << QPoint(50, 25) << int(Qt::LeftButton) << 0 << 1 << 0 << 50.0 << 75.0;
    QTest::newRow("right with shift and ctrl")
        << ScaleRect{-10, 220, 20, -220} << false << QPoint(100, 50) << int(Qt::RightButton)
        << int(Qt::ShiftModifier | Qt::ControlModifier) << 2 << 3 << 0.0 << 110.0;
    // Worked: widget (1, 1) with y up is x = 1 and y = 100 - 1 = 99.
    QTest::newRow("middle with alt") << kYUp << false << QPoint(1, 1) << int(Qt::MiddleButton) << int(Qt::AltModifier)
                                     << 4 << 4 << 1.0 << 99.0;
    // A border of 2 pixels moves the drawing area: widget (52, 27) is area pixel (50, 25).
    QTest::newRow("inside a border") << ScaleRect{0, 100, 196, -96} << true << QPoint(52, 27) << int(Qt::LeftButton) << 0
                                     << 1 << 0 << 50.0 << 75.0;
}

void PictureBoxTest::mouseDownReportsUserUnits() {
    QFETCH(ScaleRect, scale);
    QFETCH(bool, border);
    QFETCH(QPoint, at);
    QFETCH(int, qtButton);
    QFETCH(int, modifiers);
    QFETCH(int, button);
    QFETCH(int, shift);
    QFETCH(double, x);
    QFETCH(double, y);
    PictureBox box;
    box.resize(200, 100);
    box.setBorder(border);
    box.setScale(scale);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Each signal carries button, shift, x and y, in that order.
    QSignalSpy spy(&box, &PictureBox::mouseDown);
    // Only a press is sent, and it must give exactly one signal.
    QTest::mousePress(&box, Qt::MouseButton(qtButton), Qt::KeyboardModifiers(modifiers), at);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), button);
    QCOMPARE(spy.at(0).at(1).toInt(), shift);
    QCOMPARE(spy.at(0).at(2).toDouble(), x);
    QCOMPARE(spy.at(0).at(3).toDouble(), y);
}

void PictureBoxTest::disabledBoxIgnoresMouse() {
    QWidget window;
    window.resize(300, 200);
    auto* box = new PictureBox(&window);
    box->setGeometry(10, 10, 200, 100);
    box->setScale(kYUp);
    auto* label = new QLabel(QStringLiteral("0.5"), box);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy spy(box, &PictureBox::mouseDown);
    box->setEnabled(false);
    // A disabled box sends no mouseDown signal.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(150, 50));
    QCOMPARE(spy.count(), 0);
    // Its labels keep their text colour while the box is disabled.
    QCOMPARE(label->palette().color(QPalette::Disabled, QPalette::WindowText),
             label->palette().color(QPalette::Active, QPalette::WindowText));
    box->setEnabled(true);
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(150, 50));
    QCOMPARE(spy.count(), 1);
}

void PictureBoxTest::clickOnChildLabelIsNotABoxClick() {
    PictureBox box;
    box.resize(200, 100);
    box.setScale(kYUp);
    auto* label = new QLabel(QStringLiteral("100"), &box);
    // User (0, 100) with y up is the top left corner, so the label covers pixels 0..39 across and
    // 0..19 down. The press at label (5, 5) falls on it.
    box.placeLabel(label, 0, 100, 40, 20);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy spy(&box, &PictureBox::mouseDown);
    // A press on the child label must not become a mouseDown of the box.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(spy.count(), 0);
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(100, 50));
    QCOMPARE(spy.count(), 1);
}

void PictureBoxTest::labelIsPlacedInUserScale_data() {
    QTest::addColumn<ScaleRect>("scale");
    QTest::addColumn<bool>("border");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QRect>("geometry");
    // Box 200 x 100: left = (left - sl) / sw * 200, top = (top - st) / sh * 100,
    // width = |width / sw| * 200, height = |height / sh| * 100 (downwards).
    QTest::newRow("y up") << kYUp << false << 20.0 << 90.0 << 40.0 << 15.0 << QRect(20, 10, 40, 15);
    // Worked: (0 + 10) / 20 * 200 = 100, (110 - 220) / -220 * 100 = 50, 2 / 20 * 200 = 20 and 22 /
    // 220 * 100 = 10.
    QTest::newRow("y up, 10 pixels per x unit") << ScaleRect{-10, 220, 20, -220} << false << 0.0 << 110.0 << 2.0
                                                << 22.0 << QRect(100, 50, 20, 10);
    QTest::newRow("y down") << ScaleRect{0, 0, 400, 200} << false << 100.0 << 50.0 << 40.0 << 20.0
                            << QRect(50, 25, 20, 10);
    // At 15 twips per pixel: 300, 150, 600 and 285 become 20, 10, 40 and 19.
    QTest::newRow("twips") << ScaleRect{} << false << 300.0 << 150.0 << 600.0 << 285.0 << QRect(20, 10, 40, 19);
    // (20 / 196) * 196 + 2 = 22 and (86 - 96) / -96 * 96 + 2 = 12; the border adds 2 pixels to
    // each position.
    QTest::newRow("inside a border") << ScaleRect{0, 96, 196, -96} << true << 20.0 << 86.0 << 40.0 << 15.0
                                     << QRect(22, 12, 40, 15);
}

void PictureBoxTest::labelIsPlacedInUserScale() {
    QFETCH(ScaleRect, scale);
    QFETCH(bool, border);
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QRect, geometry);
    PictureBox box;
    box.resize(200, 100);
    box.setBorder(border);
    // The twips row leaves width 0 and so keeps the default scale.
    if (scale.width != 0) box.setScale(scale);
    auto* label = new QLabel(QStringLiteral("Ma"), &box);
    box.placeLabel(label, left, top, width, height);
    QCOMPARE(label->geometry(), geometry);
    // labelPlace turns the label's geometry back into user units, and must give exactly the values
    // placed.
    const ScaleRect back = box.labelPlace(label);
    QCOMPARE(back.left, left);
    QCOMPARE(back.top, top);
    QCOMPARE(back.width, width);
    QCOMPARE(back.height, height);
}

void PictureBoxTest::labelKeepsHiddenStateWhenAdopted() {
    QWidget window;
    PictureBox box(&window);
    box.resize(200, 100);
    box.setScale(kYUp);
    QLabel hidden(QStringLiteral("warn"), &window);
    hidden.hide();
    QLabel shown(QStringLiteral("axis"), &window);
    box.placeLabel(&hidden, 10, 90, 30, 10);
    box.placeLabel(&shown, 50, 90, 30, 10);
    // Qt's setParent hides a widget, so "shown" still being visible means placeLabel keeps each
    // label's earlier hidden or shown state.
    QCOMPARE(hidden.parentWidget(), &box);
    QVERIFY(hidden.isHidden());
    QVERIFY(!shown.isHidden());
}

void PictureBoxTest::scaleWithoutUserScaleIsTwips() {
    PictureBox box;
    box.resize(200, 100);
    ScaleRect s = box.scale();
    // 200 x 100 pixels at 15 twips per pixel give 3000 x 1500.
    QCOMPARE(s.width, 3000.0);
    QCOMPARE(s.height, 1500.0);
    box.setScale(kYUp);
    QCOMPARE(box.scale().top, 100.0);
    // resetScale returns to twips with the origin at the top left.
    box.resetScale();
    s = box.scale();
    QCOMPARE(s.left, 0.0);
    QCOMPARE(s.top, 0.0);
    QCOMPARE(s.width, 3000.0);
}

// A small radial-like plot with labels, as a person would look at it. With
// FT_SCREENSHOT_DIR set, the picture is saved there as picturebox.png.
void PictureBoxTest::plotWithLabelsRendersOnScreen() {
    QWidget window;
    window.resize(460, 360);
    auto* box = new PictureBox(&window);
    box->setGeometry(20, 20, 420, 320);
    box->setBorder(true);
    // x runs from -10 to 120 and y from 110 down to -10, which leaves 10 units of margin around
    // 0..100.
    box->setScale({-10, 110, 130, -120});  // y up, 0..100 inside
    box->cls();
    box->line(0, 0, 0, 100, BoxKind::Line, QBColor(0));
    box->line(0, 0, 86.6, 0, BoxKind::Line, QBColor(0));
    box->line(0, 100, 86.6, 100, BoxKind::Line, QBColor(0));
    // The same wrapping arc as in the radial age row of the arc test.
    box->arc(0, 50, 100, 5.755, 0.525);
    box->line(20, 70, 40, 90, BoxKind::FilledBox, QBColor(14));
    box->line(20, 70, 40, 90, BoxKind::Box, QBColor(4));
    box->circle(60, 30, 8, QBColor(12));
    box->setForeColor(QBColor(2));
    box->arc(60, 30, 12, 0, std::numbers::pi / 2);  // upper right quarter, on screen
    box->setForeColor(QBColor(0));
    box->setDrawStyle(LineStyle::Dotted);
    box->line(0, 50, 100, 50, BoxKind::Line, QBColor(8));
    box->setDrawStyle(LineStyle::Solid);
    box->setDrawWidth(5);
    for (double x : {10.0, 30.0, 50.0, 70.0}) box->pset(x, 20 + x / 4);
    box->setDrawWidth(1);
    box->setDrawMode(DrawMode::MergeNotPen);
    box->line(0, 50, 95, 80, BoxKind::Line, QBColor(9));
    box->setDrawMode(DrawMode::CopyPen);
    auto* top = new QLabel(QStringLiteral("100 (top left at y=100)"), box);
    box->placeLabel(top, 2, 100, 60, 8);
    auto* ma = new QLabel(QStringLiteral("[Ma]"), box);
    box->placeLabel(ma, 101, 60, 20, 8);
    auto* zero = new QLabel(QStringLiteral("0"), box);
    zero->setAlignment(Qt::AlignRight);
    box->placeLabel(zero, -9, 2, 8, 8);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The yellow box stands in the upper left part of the plot, as drawn.
    const QPoint yellow = box->toWidget(30, 80) + box->pos();
    QCOMPARE(shot.pixel(yellow), qRgb(255, 255, 0));
    const QByteArray dir = qgetenv("FT_SCREENSHOT_DIR");
    // The picture is saved only when the variable names a directory.
    if (!dir.isEmpty()) QVERIFY(shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/picturebox.png")));
}

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        // The event is passed on unchanged; the filter only counts paints.
        return QObject::eventFilter(watched, event);
    }
};

// Every kind of drawing call, with raster operations, widths and styles in between.
void drawMixed(ft::Surface& s) {
    s.setScale(kYUp);
    s.line(0, 100, 100, 0, BoxKind::FilledBox, QBColor(12));
    s.setDrawMode(DrawMode::NotCopyPen);
    s.line(10, 90, 190, 10, BoxKind::Line, QBColor(9));
    s.setDrawStyle(LineStyle::Dotted);
    s.line(10, 60, 190, 60, BoxKind::Line, QBColor(0));
    s.setDrawStyle(LineStyle::Solid);
    s.setDrawMode(DrawMode::MergeNotPen);
    s.line(20, 80, 120, 30, BoxKind::Box, QBColor(2));
    s.setDrawMode(DrawMode::CopyPen);
    s.setForeColor(QBColor(13));
    s.circle(150, 50, 30, QBColor(1));
    s.arc(150, 50, 20, 0, std::numbers::pi);
    s.setDrawWidth(4);
    s.pset(60, 20);
    s.lineFore(100, 10, 190, 90, BoxKind::Line);
    s.setDrawWidth(1);
    s.setDrawMode(DrawMode::NotCopyPen);
    s.pset(30, 30);
    s.setDrawMode(DrawMode::CopyPen);
    s.setCurrentXY(120, 95);
    // Text is drawn too, so the two painter paths are also compared on printText.
    s.printText("Ma 12");
}

}  // namespace

// The box keeps one painter open between calls; a surface on a plain image opens one
// per call. The pixels must not tell them apart.
void PictureBoxTest::keptPainterDrawsWhatAPainterPerCallDraws() {
    PictureBox box;
    box.resize(200, 100);
    drawMixed(box);
    QImage plain(200, 100, QImage::Format_RGB32);
    plain.fill(Qt::white);
    ft::PainterSurface perCall(&plain);
    drawMixed(perCall);
    // The kept painter and a painter opened for each call must give identical images.
    QCOMPARE(box.image(), plain);
    // More than 1000 inked pixels, so two empty images cannot pass.
    QVERIFY(countNotWhite(plain, plain.rect()) > 1000);
}

// A raster operation of one call must not carry over to the clearing or the text of
// the next, which draw as copy pen.
void PictureBoxTest::callAfterARasterOperationDrawsAsCopyPen() {
    PictureBox box;
    box.resize(200, 100);
    box.setScale(kYUp);
    // A green fill, then a NotCopyPen line, both of which cls must wipe out.
    box.line(0, 100, 200, 0, BoxKind::FilledBox, QBColor(2));
    box.setDrawMode(DrawMode::NotCopyPen);
    box.line(10, 50, 190, 50, BoxKind::Line, QBColor(9));
    box.cls();
    box.setForeColor(QBColor(12));
    box.setFont({"Arial", 20, true, false, false});
    box.setCurrentXY(10, 90);
    box.printText("HE");
    const QImage im = box.image();
    // Red drawn with NotCopyPen still in force would show as (0, 255, 255).
    QCOMPARE(countPixels(im, argb(0, 255, 255), im.rect()), 0);  // no inverted red
    QVERIFY(countPixels(im, argb(255, 0, 0), im.rect()) > 20);
    // Rows 60..99 lie below the text at user y 90, so any ink left there would be green that cls
    // failed to clear.
    QCOMPARE(countNotWhite(im, QRect(0, 60, 200, 40)), 0);
}

void PictureBoxTest::imageCopyDoesNotFollowLaterDrawing() {
    PictureBox box;
    box.resize(200, 100);
    box.setScale(kYUp);
    box.line(10, 90, 50, 50, BoxKind::FilledBox, QBColor(12));
    // The copy must keep showing the picture as it was when it was taken.
    const QImage before = box.image();
    box.line(100, 90, 150, 50, BoxKind::FilledBox, QBColor(9));
    box.pset(180, 20);
    QCOMPARE(before.pixel(120, 30), kWhite);
    QCOMPARE(before.pixel(180, 80), kWhite);
    // Pixel (120, 30) is user (120, 70), inside the blue box 100..150 by 50..90.
    QCOMPARE(box.image().pixel(120, 30), argb(0, 0, 255));
    // User (180, 20) with y up is pixel row 80.
    QCOMPARE(box.image().pixel(180, 80), kBlack);
}

// One repaint serves many drawing calls, and drawing after a repaint asks for the next.
void PictureBoxTest::everyDrawingReachesTheScreen() {
    PictureBox box;
    box.resize(200, 100);
    box.setScale(kYUp);
    PaintCounter paints;
    box.installEventFilter(&paints);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Lets the paints from showing the box finish before the count is taken.
    QCoreApplication::processEvents();
    const int shown = paints.count;
    // Nine boxes are drawn without returning to the event loop. QTRY_VERIFY then runs the loop
    // until at least one more paint arrives.
    for (double x = 10; x < 100; x += 10) box.line(x, 90, x + 5, 60, BoxKind::FilledBox, QBColor(12));
    QTRY_VERIFY(paints.count > shown);
    QCoreApplication::processEvents();
    const int drawn = paints.count;
    // A drawing made after a paint must ask for another paint.
    box.line(150, 40, 190, 10, BoxKind::FilledBox, QBColor(9));
    QTRY_VERIFY(paints.count > drawn);
    // User box 150..190 by 40..10 covers pixel rows 60..90, so (170, 75) is blue.
    QCOMPARE(box.grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(170, 75), argb(0, 0, 255));
    // The last of the nine boxes spans x 90..95 and pixel rows 10..40, so (92, 20) is red.
    QCOMPARE(box.grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(92, 20), argb(255, 0, 0));
}

QTEST_MAIN(PictureBoxTest)
#include "picture_box_test.moc"
