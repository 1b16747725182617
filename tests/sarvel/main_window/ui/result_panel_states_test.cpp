// The main window in each kind of data it shows, with counts up to 300 grains: a sample
// by the zeta and by the activation method, a grain-age file, a composite grain-age
// file, a second data file and a grain-age file appended to a sample. Every text of the
// window is whole and clear of the others, also with the widest value each label of
// the result panel holds, and with grain-age data the count stands at least a space's
// width after "Crystals:".
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>

#include "sarvel/sample/core/data_file.h"
#include "tests/support/main_window_env.h"
#include "tests/support/sample_presets.h"

namespace ft {
namespace {

using testing_support::GrainRow;

// The first n grains of the 300-grain sample, their counts times factor.
std::vector<GrainRow> grains(int n, int factor = 1) {
    std::vector<GrainRow> rows = testing_support::grains300();
    rows.resize(std::size_t(n));
    for (GrainRow& r : rows) {
        r.ns *= factor;
        r.ni *= factor;
    }
    return rows;
}

bool writeSample(testing_support::SampleBuilder b, int n, int factor, const std::string& path) {
    std::unique_ptr<Adatok1> sample =
        b.header({"Widest Values Range", "WV-300", "granodiorite", "Miocene", "IRR-2023-2", "Obs", "12.05.2003", "Micro"})
            .grains(grains(n, factor))
            .build();
    MainRecordingPort writer;
    return ADATOK1::SaveDataFile(*sample, writer, path);
}

// A grain-age file of n grains; a composite one names its component files and their
// crystal counts in its header.
bool writeGrainAgeFile(const QString& path, int n, const char* crystalList = nullptr, const char* fileList = nullptr) {
    // The first item is the number of grains.
    QString text = QStringLiteral("%1,\"\",\"3.3 SV version\",\"Loc G\",\"G-1\",\"Strat G\",\"Petro G\"\r\n").arg(n);
    if (crystalList) {
        text += "\"Composite\",\"\",\"\",\"\",\"Apatite\",\"Obs K\",\"2 Feb. 11\",\"Leitz\"\r\n";
        text += QStringLiteral("\"Files: \",3,\"\",\"\",\"%1\"\r\n").arg(crystalList);
        text += QStringLiteral("\"\",\"\",\"Nd:\",4800,\"%1\"\r\n").arg(fileList);
    } else {
        text += "\"Zeta:\",350,\"Zeta err.:\",12,\"Apatite\",\"Obs G\",\"1 Jan. 10\",\"Leitz\"\r\n";
        text += "\"Irrad.:\",\"IRR3\",\"RhoD:\",1.2,\"CN_1\"\r\n";
        text += "\"Grid Size:\",64,\"Nd:\",4500\r\n";
    }
    text += "\"Cryst\",\"Ns\",\"Ni\",\"Area\",\"RhoS (e5)\",\"RhoI (e5)\",\"Age (Ma)\",\"+- 1s\",\"U (ppm)\","
            "\"Cl(wt%)\",\"F(wt%)\",\"Dpar\",\"Length\",\"Shape\",\"Colour\",\"Zoning\",\"Goodness\",\"Comment\"\r\n";
    for (int i = 1; i <= n; ++i) {
        const int file = crystalList ? 1 + (i - 1) / 100 : 1;
        const int grain = crystalList ? 1 + (i - 1) % 100 : i;
        const int ns = 5 + i % 40, ni = 20 + i % 23;
        text += QStringLiteral("%1.%2,%3,%4,30,%5,%6,%7,%8,20.5,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n")
                    .arg(file)
                    .arg(grain, 3, 10, QChar('0'))
                    .arg(ns)
                    .arg(ni)
                    .arg(ns / 1.92, 0, 'f', 3)
                    .arg(ni / 1.92, 0, 'f', 3)
                    .arg(40.0 + i % 97 * 1.5)
                    .arg(8.0 + i % 17 * 0.7);
    }
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toLatin1()) == text.size();
}

// The columns of window w where label l puts ink (darker than the paper), in w's
// coordinates: first and last; nullopt when it shows nothing.
std::optional<std::pair<int, int>> inkColumns(QWidget& w, QLabel* l) {
    const QImage img = l->grab().toImage();
    const qreal ratio = img.devicePixelRatio();
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (qGray(img.pixel(x, y)) < 128) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    if (first < 0) return std::nullopt;
    const int origin = l->mapTo(&w, QPoint(0, 0)).x();
    return std::pair{origin + int(first / ratio), origin + int(last / ratio)};
}

struct Program : mainenv::Env {
    QTemporaryDir dir;
    FrmMainWindow& w = start();
    Program() { w.show(); }

    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }
    void open(const std::string& file, const char* item) {
        services.fileDialog.choose(file);
        click(item);
    }
    // Load Another Data File, the comparison window's questions answered Yes.
    void appendDataFile(const std::string& file) {
        open(file, "mnuCompareItem(0)");
        auto* second = windows.loaded("frmSecond");
        QVERIFY(second && second->isVisible());
        for (int k = 0; k < 3; ++k) services.messageBox.answer(MsgAnswer::Yes);
        QTest::mouseClick(second->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    }
    std::string firstMessage() const {
        return services.messageBox.shown.empty() ? std::string() : services.messageBox.shown.front().text;
    }
};

// The data states of the main window. Sample sizes: the loaded part, and the appended
// part where there is one.
enum class Load { ZetaSample, ActivationSample, GrainAgeFile, Composite, SecondDataFile, SecondGrainAgeFile };

void load(Program& p, Load kind, int grainsLoaded, int grainsAppended) {
    using testing_support::activationReference;
    using testing_support::zetaReference;
    switch (kind) {
        case Load::ZetaSample:  // sums of 5 and 6 digits
            QVERIFY(writeSample(zetaReference(), grainsLoaded, 11, p.path("zeta.apa")));
            p.open(p.path("zeta.apa"), "mnuFileItem(1)");
            break;
        case Load::ActivationSample:
            QVERIFY(writeSample(activationReference(), grainsLoaded, 1, p.path("acti.apa")));
            p.open(p.path("acti.apa"), "mnuFileItem(1)");
            break;
        case Load::GrainAgeFile:
            QVERIFY(writeGrainAgeFile(QString::fromStdString(p.path("ages.gra")), grainsLoaded));
            p.open(p.path("ages.gra"), "mnuImportItem(0)");
            break;
        case Load::Composite:
            QVERIFY(writeGrainAgeFile(QString::fromStdString(p.path("composit.gra")), grainsLoaded, "100 + 100 + 100",
                                      "Mecsek_MH-7_apatite_a.apa + Mecsek_MH-7_apatite_b.apa + "
                                      "Mecsek_MH-7_apatite_c.apa"));
            p.open(p.path("composit.gra"), "mnuImportItem(0)");
            break;
        case Load::SecondDataFile:
            QVERIFY(writeSample(testing_support::zetaReference(), grainsLoaded, 1, p.path("first.apa")));
            QVERIFY(writeSample(testing_support::zetaReference(), grainsAppended, 1, p.path("second.apa")));
            p.open(p.path("first.apa"), "mnuFileItem(1)");
            p.appendDataFile(p.path("second.apa"));
            break;
        case Load::SecondGrainAgeFile:
            QVERIFY(writeSample(testing_support::zetaReference(), grainsLoaded, 1, p.path("first.apa")));
            QVERIFY(writeGrainAgeFile(QString::fromStdString(p.path("second.gra")), grainsAppended));
            p.open(p.path("first.apa"), "mnuFileItem(1)");
            p.open(p.path("second.gra"), "mnuCompareItem(3)");
            break;
    }
}

}  // namespace

class ResultPanelStatesTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextWholeInEachDataState_data();
    void everyTextWholeInEachDataState();
    void widestValuesOfTheResultPanel_data();
    void widestValuesOfTheResultPanel();
    void crystalCountASpaceAfterItsCaption_data();
    void crystalCountASpaceAfterItsCaption();
};

void ResultPanelStatesTest::everyTextWholeInEachDataState_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("appended");
    QTest::addColumn<int>("dataState");
    QTest::newRow("zeta_sample_300") << int(Load::ZetaSample) << 300 << 0 << 2;
    QTest::newRow("activation_sample_300") << int(Load::ActivationSample) << 300 << 0 << 2;
    QTest::newRow("grain_age_file_300") << int(Load::GrainAgeFile) << 300 << 0 << 2;
    QTest::newRow("composite_300") << int(Load::Composite) << 300 << 0 << 6;
    QTest::newRow("second_data_file_150_150") << int(Load::SecondDataFile) << 150 << 150 << 3;
    QTest::newRow("second_grain_age_file_200_100") << int(Load::SecondGrainAgeFile) << 200 << 100 << 5;
}

void ResultPanelStatesTest::everyTextWholeInEachDataState() {
    QFETCH(int, kind);
    QFETCH(int, loaded);
    QFETCH(int, appended);
    QFETCH(int, dataState);
    Program p;
    load(p, Load(kind), loaded, appended);
    QVERIFY2(p.services.messageBox.shown.empty(), p.firstMessage().c_str());
    QCOMPARE(p.state->flags.Data_State, dataState);
    QCOMPARE(p.state->grains.N_Crystals, loaded + appended);
    test::lookAt(p.w, qPrintable(QStringLiteral("state_%1.png").arg(QTest::currentDataTag())));
}

// Each value label of the result panel with the widest text it shows: counts and sums
// of 300 grains, ratios to 10, ages and errors to 9999.9 (old shields' zircons), the
// regression of any two grain parameters, the activation method's calibration with a
// geometry factor other than 0.5 (the labels given are shown).
void ResultPanelStatesTest::widestValuesOfTheResultPanel_data() {
    QTest::addColumn<QStringList>("texts");  // label, text, label, text, ...
    QTest::newRow("counts") << QStringList{"lblData(0)", "297 (300)", "lblData(1)", "99999", "lblData(2)", "999999",
                                           "lblData(3)", "999999", "lblData(4)", "99.999", "lblData(5)", "99.999"};
    QTest::newRow("ratios and ages")
        << QStringList{"lblData(6)",  "10.123", "lblData(7)",  "10.123", "lblData(8)",  "10.123", "lblData(26)", "10.123",
                       "lblData(31)", "10.12",  "lblData(20)", "9999.9", "lblData(21)", "9999.9", "lblData(22)", "9999.9",
                       "lblData(23)", "9999.9", "lblData(24)", "9999.9", "lblData(25)", "9999.9", "lblData(28)", "9999.9",
                       "lblData(30)", "9999.9"};
    QTest::newRow("statistics") << QStringList{"lblData(14)", "1234.56", "lblData(15)", "100.0", "lblData(38)", "12.34",
                                               "lblData(9)",  "-12.333", "lblData(10)", "-1.667", "lblData(11)", "-0.98",
                                               "lblData(39)", "n. d.",   "lblData(27)", "-17.32", "lblData(32)", "-17.32"};
    QTest::newRow("calibration") << QStringList{"lblData(12)", "IRR-2023-2", "lblData(18)", "Activation",
                                                "lblData(19)", "1.23456", "lblData(13)", "0.03456",
                                                "lblData(17)", "0.846  \u00B1  0.012", "lblData(16)",
                                                "144.07     (\u00B1  152 %)", "lblGeomFac", "Geometry factor:",
                                                "lblGeomF", "0.55"};
}

void ResultPanelStatesTest::widestValuesOfTheResultPanel() {
    QFETCH(QStringList, texts);
    Program p;
    load(p, Load::ActivationSample, 300, 0);
    for (qsizetype i = 0; i + 1 < texts.size(); i += 2) {
        QLabel* l = p.w.label(texts[i].toStdString());
        QVERIFY2(l, qPrintable(texts[i]));
        l->setText(texts[i + 1]);
        l->show();
    }
    test::lookAt(p.w, qPrintable(QStringLiteral("widest_%1.png").arg(QString(QTest::currentDataTag()).replace(' ', '_'))));
}

void ResultPanelStatesTest::crystalCountASpaceAfterItsCaption_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("appended");
    for (int n : {5, 40, 300}) {
        QTest::addRow("grain_age_file_%d", n) << int(Load::GrainAgeFile) << n << 0;
        QTest::addRow("composite_%d", n) << int(Load::Composite) << n << 0;
    }
    // The count is the loaded part's: at most 299 beside one appended grain.
    for (int n : {5, 40, 299}) QTest::addRow("second_grain_age_file_%d", n) << int(Load::SecondGrainAgeFile) << n << 1;
}

void ResultPanelStatesTest::crystalCountASpaceAfterItsCaption() {
    QFETCH(int, kind);
    QFETCH(int, loaded);
    QFETCH(int, appended);
    Program p;
    load(p, Load(kind), loaded, appended);
    QVERIFY2(p.services.messageBox.shown.empty(), p.firstMessage().c_str());
    QLabel* caption = p.w.label("lblDataName(25)");
    QLabel* count = p.w.label("lblData(35)");
    QVERIFY(caption->isVisible() && count->isVisible());
    QCOMPARE(caption->text(), QString("Crystals:"));
    QCOMPARE(count->text(), QString::number(loaded));
    test::lookAt(p.w, qPrintable(QStringLiteral("crystals_%1.png").arg(QTest::currentDataTag())));
    const auto colon = inkColumns(p.w, caption);
    const auto number = inkColumns(p.w, count);
    QVERIFY(colon && number);
    const int blank = number->first - colon->second - 1;
    const int space = QFontMetrics(caption->font()).horizontalAdvance(' ');
    QVERIFY2(blank >= space, qPrintable(QStringLiteral("%1 blank pixels, a space is %2").arg(blank).arg(space)));
}

}  // namespace ft

QTEST_MAIN(ft::ResultPanelStatesTest)
#include "result_panel_states_test.moc"
