// The grain-check windows of both programs with the widest values a grain has: counts of
// 99999 tracks, four-digit measured values, a four-digit age, the longest shape name, a
// comment of a few words. Every caption and value stands whole.
#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <string>

#include "grain_tools/core/grain_check.h"
#include "grain_tools/core/grain_check_design.h"
#include "grain_tools/ui/grain_check_window.h"
#include "platform/core/element_name.h"
#include "tests/support/look_at.h"

namespace ft {

namespace {

GrainCheckValues widestGrain() {
    GrainCheckValues g;
    g.id = 300;
    g.ns = 99999;
    g.ni = 99999;
    g.area = 9999.9f;
    g.uranium = 9999.9;
    g.age = 4567.8;
    g.ageError = 999.9;
    for (Value* v : {&g.cl, &g.f, &g.dpar, &g.length}) *v = Value(std::string("9999.99"));
    g.shape = Value(std::string("S"));  // Subhedral
    g.goodness = Value(std::string("good"));
    g.comment = Value(std::string("inclusions"));
    g.zoning = Value(std::string("W"));
    g.colour = Value(std::string("W"));
    return g;
}

struct Case {
    const char* shot;
    const WindowDesign& (*design)();
};

const Case kCases[] = {
    {"grain_check_xy_point.png", &xyPointCheckDesign},
    {"grain_check_crystal.png", &crystalCheckDesign},
    {"grain_check_data.png", &dataCheckDesign},
};

}  // namespace

class GrainCheckWindowTest : public QObject {
    Q_OBJECT
private slots:
    void widestValuesStandWhole_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i) QTest::newRow(kCases[i].shot) << i;
    }

    void widestValuesStandWhole() {
        QFETCH(int, index);
        GrainCheckWindow w(kCases[index].design(), [](QWidget*) {});
        const auto texts = crystalCheckTexts(widestGrain());
        // The general data check shows a comment, a mean and its spread.
        const std::string general[3] = {"sample MH-7, grain 300", "9999.99", "999.99"};
        int filled = 0;
        for (QLabel* l : w.findChildren<QLabel*>()) {
            const std::string name = l->objectName().toStdString();
            for (int k = 0; k < 15; ++k)
                if (name == elementName("lblXYcheck", k)) {
                    l->setText(QString::fromStdString(kCases[index].design == &dataCheckDesign
                                                          ? general[k]
                                                          : texts[static_cast<std::size_t>(k)]));
                    ++filled;
                }
        }
        QVERIFY(filled > 0);
        test::lookAt(w, kCases[index].shot);
    }
};

}  // namespace ft

QTEST_MAIN(ft::GrainCheckWindowTest)
#include "grain_check_window_test.moc"
