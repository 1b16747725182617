// Text sizes measured by Qt: in twips, so the same text is about as large on a screen
// image as on a printer-resolution image; longer texts are wider, larger fonts higher.
#include <QImage>
#include <QTest>
#include <cmath>

#include "platform/ui/qt_text_metrics.h"

using ft::FontSpec;
using ft::QtTextMetrics;
using ft::TextSize;

namespace {

QImage imageAtDpi(int dpi) {
    QImage im(100, 100, QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    im.setDotsPerMeterX(dotsPerMeter);
    im.setDotsPerMeterY(dotsPerMeter);
    return im;
}

}  // namespace

class QtTextMetricsTest : public QObject {
    Q_OBJECT

private slots:
    void longerTextsAreWiderOnOneLineHeight() {
        const QtTextMetrics metrics;
        const FontSpec font{"Arial", 8};
        const TextSize empty = metrics.size("", font);
        const TextSize one = metrics.size("1", font);
        const TextSize many = metrics.size("1111111111", font);
        QCOMPARE(empty.width, 0.0);
        QVERIFY(one.width > 0);
        QVERIFY(many.width > 5 * one.width);
        QVERIFY(empty.height > 0);
        QCOMPARE(one.height, empty.height);
        QCOMPARE(metrics.height(font), empty.height);
    }

    void largerFontsAreHigher() {
        const QtTextMetrics metrics;
        const double small = metrics.height(FontSpec{"Arial", 8});
        const double large = metrics.height(FontSpec{"Arial", 16});
        QVERIFY2(large > 1.6 * small && large < 2.4 * small, qPrintable(QString::number(large / small)));
    }

    // 8 points are 160 twips whatever the resolution: a printer-resolution image gives
    // about the sizes of a screen image.
    void twipsDoNotDependOnTheResolution() {
        const QImage screen = imageAtDpi(96);
        const QImage printer = imageAtDpi(300);
        const FontSpec font{"Arial", 8};
        const std::string text = "Central age: 123.4 Ma";
        const TextSize a = QtTextMetrics(&screen).size(text, font);
        const TextSize b = QtTextMetrics(&printer).size(text, font);
        QVERIFY(a.width > 0 && b.width > 0);
        QVERIFY2(std::fabs(a.width / b.width - 1) < 0.15, qPrintable(QString::number(a.width / b.width)));
        QVERIFY2(std::fabs(a.height / b.height - 1) < 0.15, qPrintable(QString::number(a.height / b.height)));
        // A line of an 8-point font is a little over 160 twips high.
        QVERIFY2(b.height > 150 && b.height < 260, qPrintable(QString::number(b.height)));
    }
};

QTEST_MAIN(QtTextMetricsTest)
#include "qt_text_metrics_test.moc"
