// The X-Y plot options dialog on the real main window with a ten-grain sample that has
// shapes and colours: opened by a right click on the X-Y plot and from the Plots menu;
// a value and a property distinction change the plot, Cancel keeps it, a refused OK
// shows its message and keeps the dialog open, the outlier tests show their report.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "tests/support/main_window_env.h"
#include "platform/ui/drawn_controls.h"
#include "platform/ui/picture_box.h"
#include "sarvel/plot_options/ui/frm_len_options.h"
#include "sarvel/plot_options/ui/frm_outlier_report.h"
#include "sarvel/plot_options/ui/frm_xy_options.h"

namespace ft {
namespace {

using mainenv::Env;

struct Loaded {
    Env env;
    Loaded() {
        registerPlotOptionWindows(env.ctx);
        env.start();
        env.services.fileDialog.choose(std::string(FT_TEST_DATA_DIR) + "/plot_options/shapes.apa");
        env.click("mnuFileItem(1)");
    }
    PictureBox* pictXY() { return env.main().pictureBox("pictXY"); }
    QImage plot() { return pictXY()->grab().toImage(); }
    void rightClick() { QTest::mouseClick(pictXY(), Qt::RightButton, {}, QPoint(20, 20)); }
    QWidget* dialog() { return env.windows.loaded("frmXYOptions"); }
    template <class W>
    W* child(const QString& name) {
        W* w = dialog()->findChild<W*>(name);
        if (!w) qWarning("no control %s", qPrintable(name));
        return w;
    }
    QRadioButton* option(const char* array, int i) { return child<QRadioButton>(QString("%1(%2)").arg(array).arg(i)); }
    void tick(const char* array, int i) { QTest::mouseClick(option(array, i), Qt::LeftButton, {}, QPoint(5, 5)); }
    void press(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    // Chooses a list item as the user does, from the drop-down list.
    void choose(const char* combo, const QString& item) {
        QComboBox* c = child<QComboBox>(combo);
        const int index = c->findText(item);
        QVERIFY2(index >= 0, qPrintable(item));
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    std::string lastMessage() { return env.services.messageBox.lastText(); }
};

}  // namespace

class FrmXYOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void rightClickShowsTheStoredOptions();
    void valueDistinctionChangesThePlot();
    void propertyDistinctionDeselectsTheRest();
    void cancelKeepsOptionsAndPlot();
    void refusedOkKeepsTheDialogOpen();
    void typingIntoAListIsRefused();
    void realKeysOnTheListsAreRefused_data();
    void realKeysOnTheListsAreRefused();
    void ownMessageBoxKeepsTheChoices();
    void distinctionShowsItsSymbols();
    void plotsMenuOpensIt();
    void outlierTestsShowACopyableReport();
};

void FrmXYOptionsTest::rightClickShowsTheStoredOptions() {
    Loaded t;
    QCOMPARE(t.env.state->grains.N_Crystals, 10);
    t.rightClick();
    QVERIFY(t.dialog() && t.dialog()->isVisible());
    QCOMPARE(t.dialog()->windowTitle(), QString("X-Y PLOT OPTIONS"));
    QVERIFY(t.option("optVER", 3)->isChecked());
    QVERIFY(t.option("optHOR", 4)->isChecked());
    QCOMPARE(t.option("optHOR", 7)->text(), QString::fromUtf8("Dpar (\xC2\xB5m)"));
    // Two grains hold a Dpar; none a chlorine value.
    QVERIFY(t.option("optHOR", 7)->isEnabled());
    QVERIFY(!t.option("optHOR", 5)->isEnabled());
    QVERIFY(!t.option("optVER", 5)->isEnabled());
    QVERIFY(t.child<QCheckBox>("Check2")->isChecked());
    QVERIFY(t.child<QCheckBox>("Check3")->isChecked());
    QVERIFY(!t.child<QCheckBox>("Check1")->isVisible());
    QVERIFY(t.option("optDistinction", 0)->isChecked());
    QVERIFY(!t.child<QComboBox>("comboVal")->isEnabled());
    QCOMPARE(t.child<QComboBox>("comboVal")->count(), 12);
    QCOMPARE(t.child<QComboBox>("comboVal")->itemText(5), QString("-"));
    QCOMPARE(t.child<QComboBox>("comboProp")->itemText(0), QString("Shape    7"));
    QCOMPARE(t.child<QComboBox>("comboProp")->itemText(1), QString("Colour    4"));
}

void FrmXYOptionsTest::valueDistinctionChangesThePlot() {
    Loaded t;
    const QImage before = t.plot();
    t.rightClick();
    t.tick("optDistinction", 1);
    QVERIFY(t.child<QComboBox>("comboVal")->isEnabled());
    QCOMPARE(t.child<QComboBox>("comboVal")->palette().color(QPalette::Base), QColor(255, 255, 0));
    QCOMPARE(t.child<QComboBox>("comboProp")->palette().color(QPalette::Base), QColor(255, 255, 255));
    t.choose("comboVal", "Ns");
    t.child<QLineEdit>("txtCutValue")->setText("25");
    mainenv::saveScreenshot(*t.dialog(), "frmXYOptions-value.png");
    t.press("cmdOK");
    QVERIFY(!t.dialog());
    QCOMPARE(t.env.state->xyRule.XY_Distinction, 1);
    QCOMPARE(t.env.state->xyRule.XY_Cut_Value, 25.0);
    QVERIFY(t.plot() != before);
    QVERIFY(t.env.main().findChild<QWidget*>("frameDist")->isVisibleTo(&t.env.main()));
    mainenv::saveScreenshot(t.env.main(), "frmMain-after-xy-value.png");

    // Reopened: the stored cut is shown with a point.
    t.rightClick();
    QCOMPARE(t.child<QLineEdit>("txtCutValue")->text(), QString("25"));
    QVERIFY(t.option("optDistinction", 1)->isChecked());
}

void FrmXYOptionsTest::propertyDistinctionDeselectsTheRest() {
    Loaded t;
    const QImage before = t.plot();
    t.rightClick();
    t.tick("optDistinction", 2);
    QVERIFY(t.child<QComboBox>("comboProp")->isEnabled());
    t.choose("comboProp", "Shape    7");
    QCOMPARE(t.child<QComboBox>("comboPara")->count(), 2);
    QCOMPARE(t.child<QComboBox>("comboPara")->itemText(0), QString("E    4"));
    QCOMPARE(t.child<QComboBox>("comboPara")->itemText(1), QString("S    3"));
    t.choose("comboPara", "E    4");
    t.tick("optRest", 0);
    mainenv::saveScreenshot(*t.dialog(), "frmXYOptions-property.png");
    t.press("cmdOK");
    QVERIFY(!t.dialog());
    QCOMPARE(t.env.state->xyRule.XY_Distinct_Value, std::string("E"));
    QCOMPARE(t.env.state->grains.N_Accepted, 4);
    QCOMPARE(t.env.text("lblXYwarn3"), std::string("     6 crystals rejected:  2  3  6  7  9  10"));
    QVERIFY(t.plot() != before);
    mainenv::saveScreenshot(t.env.main(), "frmMain-after-xy-property.png");
}

void FrmXYOptionsTest::cancelKeepsOptionsAndPlot() {
    Loaded t;
    const QImage before = t.plot();
    t.rightClick();
    t.tick("optDistinction", 1);
    t.child<QLineEdit>("txtCutValue")->setText("25");
    QTest::mouseClick(t.child<QCheckBox>("Check3"), Qt::LeftButton, {}, QPoint(5, 5));
    t.press("cmdCancel");
    QVERIFY(!t.dialog());
    QCOMPARE(t.env.state->xyRule.XY_Distinction, 0);
    QCOMPARE(t.env.state->xyOptions.XY_Regr_Line, 1);
    QCOMPARE(t.plot(), before);
}

void FrmXYOptionsTest::refusedOkKeepsTheDialogOpen() {
    Loaded t;
    t.rightClick();
    t.tick("optDistinction", 1);
    t.child<QLineEdit>("txtCutValue")->setText("-3");
    t.press("cmdOK");
    QCOMPARE(t.lastMessage(), std::string("Enter a positive number!"));
    QVERIFY(t.dialog() && t.dialog()->isVisible());
    QCOMPARE(t.child<QLineEdit>("txtCutValue")->text(), QString());
    // What OK stored before its check stays stored.
    QCOMPARE(t.env.state->xyRule.XY_Distinction, 1);
    t.press("cmdCancel");
    QCOMPARE(t.env.state->xyRule.XY_Distinction, 1);
}

void FrmXYOptionsTest::typingIntoAListIsRefused() {
    Loaded t;
    t.rightClick();
    t.tick("optDistinction", 2);
    QComboBox* prop = t.child<QComboBox>("comboProp");
    prop->setFocus();
    QTest::keyClick(prop->lineEdit(), Qt::Key_A);
    QCOMPARE(t.lastMessage(), std::string("You can not type directly here. Select from the roll-down list, please."));
    QCOMPARE(prop->currentText(), QString());
}

// Keys sent to the list itself, as the keyboard sends them: the arrows, a letter and
// Home; each is refused with the message, and none moves the list to another item (the
// refusal leaves the list empty).
void FrmXYOptionsTest::realKeysOnTheListsAreRefused_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("key");
    for (const char* combo : {"comboVal", "comboProp", "comboPara"}) {
        for (const auto& [name, key] : {std::pair{"Down", Qt::Key_Down}, std::pair{"Up", Qt::Key_Up},
                                        std::pair{"letter", Qt::Key_A}, std::pair{"Home", Qt::Key_Home}})
            QTest::newRow((std::string(combo) + " " + name).c_str()) << QString(combo) << int(key);
    }
}

void FrmXYOptionsTest::realKeysOnTheListsAreRefused() {
    QFETCH(QString, combo);
    QFETCH(int, key);
    Loaded t;
    t.rightClick();
    QApplication::setActiveWindow(t.dialog());
    if (combo == "comboVal") {
        t.tick("optDistinction", 1);
        t.choose("comboVal", "Area");
    } else {
        t.tick("optDistinction", 2);
        t.choose("comboProp", "Shape    7");
        t.choose("comboPara", "E    4");
    }
    QComboBox* c = t.child<QComboBox>(combo);
    const QString before = c->currentText();
    const int shownBefore = int(t.env.services.messageBox.shown.size());
    c->setFocus();
    QTest::keyClick(c, Qt::Key(key));
    QCOMPARE(int(t.env.services.messageBox.shown.size()), shownBefore + 1);
    QCOMPARE(t.lastMessage(), std::string("You can not type directly here. Select from the roll-down list, please."));
    QCOMPARE(t.env.services.messageBox.shown.back().icon, MsgIcon::Exclamation);
    QVERIFY2(c->currentText().isEmpty(), qPrintable(c->currentText() + " after " + before));
    // No other list moved.
    if (combo == "comboPara") QCOMPARE(t.child<QComboBox>("comboProp")->currentText(), QString("Shape    7"));
}

// Back from its own message box the dialog keeps the choices made; back from the main
// window it shows the stored options again.
void FrmXYOptionsTest::ownMessageBoxKeepsTheChoices() {
    Loaded t;
    t.rightClick();
    QWidget* dialog = t.dialog();
    QApplication::setActiveWindow(dialog);
    QTRY_VERIFY(dialog->isActiveWindow());
    t.tick("optHOR", 9);
    QMessageBox box(dialog);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QApplication::setActiveWindow(&box);
    QApplication::setActiveWindow(dialog);
    QVERIFY(t.option("optHOR", 9)->isChecked());
    box.hide();
    QApplication::setActiveWindow(&t.env.main());
    QApplication::setActiveWindow(dialog);
    QVERIFY(t.option("optHOR", 4)->isChecked());
}

// The value row reads as the main window's legend does (a cyan cross, "<", the cut,
// "<", a brown square) and "Plot the rest as: " has its brown cross beside it; the
// two "<" signs are shown whole.
void FrmXYOptionsTest::distinctionShowsItsSymbols() {
    Loaded t;
    t.rightClick();
    t.tick("optDistinction", 1);
    QWidget* dialog = t.dialog();
    for (const char* name : {"lblRizsa(1)", "lblRizsa(2)"}) {
        QLabel* sign = t.child<QLabel>(name);
        QVERIFY2(sign && sign->isVisibleTo(dialog), name);
        QCOMPARE(sign->text(), QString("<"));
        QVERIFY2(sign->fontMetrics().horizontalAdvance(sign->text()) <= sign->contentsRect().width(), name);
    }
    // An upright cross of the colour: Line1(i) across, Line2(i) down, both shown.
    const auto cross = [&](int i, QColor colour) {
        auto* across = t.child<LineControl>(QString("Line1(%1)").arg(i));
        auto* down = t.child<LineControl>(QString("Line2(%1)").arg(i));
        return across && down && across->isVisibleTo(dialog) && down->isVisibleTo(dialog) &&
               across->line().dy() == 0 && down->line().dx() == 0 && across->color() == colour &&
               down->color() == colour;
    };
    QVERIFY(cross(1, QColor(0, 128, 128)));  // palette colour 3
    QVERIFY(cross(2, QColor(128, 128, 0)));  // palette colour 6
    auto* square = t.child<ShapeControl>("Shape1");
    QVERIFY(square && square->isVisibleTo(dialog));
    QCOMPARE(square->fill(), QColor(128, 128, 0));
    // Each sample beside its text: the cross before the first "<", the square after the
    // second, the rest's cross right of "Plot the rest as: ".
    const auto left = [&](const char* n) { return t.child<QWidget>(n)->mapTo(dialog, QPoint(0, 0)).x(); };
    const auto right = [&](const char* n) { return left(n) + t.child<QWidget>(n)->width(); };
    QVERIFY(right("comboVal") < left("Line1(1)") && right("Line1(1)") <= left("lblRizsa(1)"));
    QVERIFY(right("lblRizsa(2)") <= left("Shape1"));
    QVERIFY(right("optRest(1)") < left("Line1(2)"));
    mainenv::saveScreenshot(*dialog, "frmXYOptions-symbols.png");
}

void FrmXYOptionsTest::plotsMenuOpensIt() {
    Loaded t;
    t.env.click("mnuPlotItem(0)");
    QVERIFY(t.dialog() && t.dialog()->isVisible());
    QVERIFY(t.option("optVER", 3)->isChecked());
}

void FrmXYOptionsTest::outlierTestsShowACopyableReport() {
    Loaded t;
    t.rightClick();
    t.press("cmdOutliers");
    auto* report = qobject_cast<FrmOutlierReport*>(t.env.windows.loaded("frmOutlierReport"));
    QVERIFY(report && report->isVisible());
    QCOMPARE(report->windowTitle(), QString("Outlier tests"));
    const QString text = report->findChild<QLabel*>("lblReport")->text();
    QVERIFY2(text.startsWith("Tested crystal #: "), qPrintable(text));
    QVERIFY(text.contains("\nGrubbs T="));
    QVERIFY(text.contains("\nDixon R="));
    QVERIFY(report->findChild<QLabel*>("lblReport")->textInteractionFlags() & Qt::TextSelectableByMouse);
    mainenv::saveScreenshot(*report, "frmOutlierReport.png");
    QTest::mouseClick(report->findChild<QPushButton*>("cmdCopy"), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(t.env.services.clipboard.text()), text);
    QTest::mouseClick(report->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
    QVERIFY(!t.env.windows.loaded("frmOutlierReport"));
    // The tests change nothing.
    QCOMPARE(t.env.state->grains.N_Accepted, 10);
}

}  // namespace ft

QTEST_MAIN(ft::FrmXYOptionsTest)
#include "frm_xy_options_test.moc"
