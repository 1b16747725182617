/*
 * A thin Qt layer over the frmXYOptions rules. Most events run their rule through run, which
 * copies the widgets into view_, calls the rule, and then either unloads the window when the rule
 * set view_.closed or shows view_ back. view_ is a member, so the list items, the active mode and
 * restEnabled persist between events, while ticks, checks and texts are reread from the widgets
 * each time. Helpers tick option buttons, fill the lists with a text that need not be an item, and
 * colour the controls of the chosen distinction mode. unloading_ keeps activation from running
 * rules once the window is going.
 */
#include "sarvel/plot_options/ui/frm_xy_options.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "platform/core/palette.h"
#include "platform/core/element_name.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/twips.h"
#include "sarvel/plot_options/core/frm_xy_options_design.h"
#include "sarvel/plot_options/core/outlier_report.h"
#include "sarvel/plot_options/ui/frm_outlier_report.h"

namespace ft {

namespace {

constexpr Rgb kActiveColour = kEntryYellow;   // a control of the chosen mode
constexpr Rgb kInactiveColour = kDesignWhite;

QString q(const std::string& s) { return QString::fromStdString(s); }

// Only the Base role is changed, which is the background of edit fields and lists; every other
// palette role stays as it was.
void setBack(QWidget* w, Rgb c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, QColor(c.red(), c.green(), c.blue()));
    w->setPalette(pal);
}

// Ticks entry index of an option array, or none for -1, without a click.
template <class Find>
void tickOnly(Find find, int count, int index) {
    // Auto-exclusivity is turned off first so that every button can be unchecked, which lets index
    // -1 leave none ticked. With it on, unchecking the ticked button would be refused. It is
    // turned back on afterwards so user clicks stay exclusive.
    for (int i = 0; i < count; ++i) find(i)->setAutoExclusive(false);
    for (int i = 0; i < count; ++i) find(i)->setChecked(i == index);
    for (int i = 0; i < count; ++i) find(i)->setAutoExclusive(true);
}

template <class Find>
int ticked(Find find, int count) {
    // Returns the first checked index, or -1 when none is ticked, for example after tickOnly was
    // given -1.
    for (int i = 0; i < count; ++i)
        if (find(i)->isChecked()) return i;
    return -1;
}

// A list shows its items and then a text, which need not be one of them.
void fillCombo(QComboBox* c, const std::vector<QString>& items, const std::string& text) {
    c->clear();
    for (const QString& item : items) c->addItem(item);
    // findText gives -1 when the text is not an item, so setCurrentIndex(-1) clears the selection
    // and setEditText still puts the text in the line. For example, a stored value missing from
    // the items still shows. This relies on the list being editable, as the constructor makes all
    // three.
    const int index = c->findText(q(text), Qt::MatchExactly);
    c->setCurrentIndex(index);
    c->setEditText(q(text));
}

// A greyed choice must look greyed, although its frame keeps its own colours when
// disabled (and hands that palette down).
void greyWhenDisabled(QWidget* w) {
    const QPalette app = QApplication::palette();
    QPalette pal = w->palette();
    // Only the disabled colours of the three text roles are copied from the application palette;
    // the enabled colours keep the design's values.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, app.color(QPalette::Disabled, role));
    w->setPalette(pal);
}

}  // namespace

template <class W>
W* FrmXYOptions::designed(const std::string& name) const {
    return designedControl<W>(controls_, name);
}

QRadioButton* FrmXYOptions::option(const char* array, int index) const {
    return designed<QRadioButton>(elementName(array, index));
}

QComboBox* FrmXYOptions::combo(const char* name) const { return designed<QComboBox>(name); }

FrmXYOptions::FrmXYOptions(SarvelContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), port_(*this, ctx.services.messages, &ctx.windows) {
    const WindowDesign& design = frmXYOptionsDesign();
    applyWindowDesign(*this, *this, design);
    controls_ = makeControls(design, *this);
    port_.controls().adopt(controls_);

    for (int k = 0; k < kXYAxisChoices; ++k) greyWhenDisabled(option("optHOR", k));
    for (int i = 0; i < 3; ++i) greyWhenDisabled(option("optRest", i));
    for (const char* name : {"lblRizsa(1)", "lblRizsa(2)"}) greyWhenDisabled(designed<QWidget>(name));
    for (int k = 0; k < kXYAxisChoices; ++k) {
        // Axis clicks call their rule directly, not through run, so the view is neither read
        // before the rule nor shown after it.
        onClick(option("optVER", k), [this] { frmXYOptions::optAxis_Click(ctx_.state); });
        onClick(option("optHOR", k), [this] { frmXYOptions::optAxis_Click(ctx_.state); });
    }
    for (int i = 0; i < 3; ++i)
        onClick(option("optDistinction", i), [this, i] {
            run([&] { frmXYOptions::optDistinction_Click(ctx_.state, view_, port_, ctx_.mainPort(), i); });
        });
    // The lists take their texts only from their drop-down lists.
    for (const char* name : {"comboVal", "comboProp", "comboPara"}) {
        QComboBox* c = combo(name);
        // An editable list with a read-only line can show a text that is not one of its items,
        // while the user can still pick only from the drop-down.
        c->setEditable(true);
        c->lineEdit()->setReadOnly(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        // Keys reach the list itself (its edit line gets them from the list, past any
        // filter): every one is refused there, the arrows too.
        const std::string n = name;
        // The handler goes on both the list and its edit line, so keys reaching either one call
        // combo_KeyDown with the list's name. The name is captured as a std::string copy.
        for (QWidget* target : {static_cast<QWidget*>(c), static_cast<QWidget*>(c->lineEdit())})
            onKeyDown(target, [this, n] { run([&] { frmXYOptions::combo_KeyDown(view_, port_, n); }); });
    }
    // activated is emitted only on a user choice, not on the setCurrentIndex calls in showView, so
    // refilling the lists does not rerun these rules.
    connect(combo("comboProp"), &QComboBox::activated, this, [this](int index) {
        run([&] { frmXYOptions::comboProp_Click(ctx_.state, view_, port_, index); });
    });
    connect(combo("comboPara"), &QComboBox::activated, this, [this](int index) {
        run([&] { frmXYOptions::comboPara_Click(ctx_.state, view_, index); });
    });
    onClick(designed<QPushButton>("cmdOK"), [this] { cmdOK_Click(); });
    onClick(designed<QPushButton>("cmdCancel"), [this] { cmdCancel_Click(); });
    onClick(designed<QPushButton>("cmdOutliers"), [this] { cmdOutliers_Click(); });
    pressOnEnter(*this, designed<QPushButton>("cmdOK"));
    pressOnEscape(*this, designed<QPushButton>("cmdCancel"));

    // The close box stores nothing, as Cancel does.
    setAttribute(Qt::WA_DeleteOnClose);
    port_.setHeight("frmXYOptions", kXYOptionsHeight);
    frmXYOptions::Form_Load(ctx_.state, view_);
    // Whatever Form_Load left in axisEnabled, every axis choice starts enabled for the first
    // showView. After that, readView takes the enabled states from the optVER buttons.
    for (int k = 0; k < kXYAxisChoices; ++k) view_.axisEnabled[static_cast<std::size_t>(k)] = true;
    showView();
}

template <class Rule>
void FrmXYOptions::run(Rule rule) {
    readView();
    rule();
    // When the rule closed the dialog, the view is not shown back. unload sets unloading_ before
    // unloading, so activation events raised meanwhile run no rule.
    if (view_.closed) {
        unload();
        return;
    }
    showView();
}

void FrmXYOptions::readView() {
    view_.ver = ticked([this](int i) { return option("optVER", i); }, kXYAxisChoices);
    view_.hor = ticked([this](int i) { return option("optHOR", i); }, kXYAxisChoices);
    for (int k = 0; k < kXYAxisChoices; ++k)
        view_.axisEnabled[static_cast<std::size_t>(k)] = port_.isEnabled(elementName("optVER", k));
    view_.check1 = designed<QCheckBox>("Check1")->isChecked() ? 1 : 0;
    view_.check2 = designed<QCheckBox>("Check2")->isChecked() ? 1 : 0;
    view_.check3 = designed<QCheckBox>("Check3")->isChecked() ? 1 : 0;
    view_.distinction = ticked([this](int i) { return option("optDistinction", i); }, 3);
    view_.rest = ticked([this](int i) { return option("optRest", i); }, 3);
    view_.valueText = combo("comboVal")->currentText().toStdString();
    view_.cutText = designed<QLineEdit>("txtCutValue")->text().toStdString();
    view_.propText = combo("comboProp")->currentText().toStdString();
    QComboBox* para = combo("comboPara");
    view_.paraText = para->currentText().toStdString();
    const int index = para->currentIndex();
    // The index is kept only when the shown text equals the item at the current index. For
    // example, with items {"A","B"}, index 1 and text "B" the result is 1; with text "C" set by
    // setEditText it is -1.
    view_.paraIndex = index >= 0 && para->itemText(index) == para->currentText() ? index : -1;
}

void FrmXYOptions::showView() {
    for (int k = 0; k < kXYAxisChoices; ++k) {
        const bool on = view_.axisEnabled[static_cast<std::size_t>(k)];
        port_.setEnabled(elementName("optVER", k), on);
        port_.setEnabled(elementName("optHOR", k), on);
    }
    tickOnly([this](int i) { return option("optVER", i); }, kXYAxisChoices, view_.ver);
    tickOnly([this](int i) { return option("optHOR", i); }, kXYAxisChoices, view_.hor);
    designed<QCheckBox>("Check1")->setChecked(view_.check1 == 1);
    designed<QCheckBox>("Check2")->setChecked(view_.check2 == 1);
    designed<QCheckBox>("Check3")->setChecked(view_.check3 == 1);
    tickOnly([this](int i) { return option("optDistinction", i); }, 3, view_.distinction);
    tickOnly([this](int i) { return option("optRest", i); }, 3, view_.rest);

    std::vector<QString> names, props, paras;
    for (const std::string& n : view_.valueNames) names.push_back(q(n));
    for (const DistinctItem& p : view_.propItems) props.push_back(q(p.text));
    for (const DistinctItem& p : view_.paraItems) paras.push_back(q(p.text));
    fillCombo(combo("comboVal"), names, view_.valueText);
    designed<QLineEdit>("txtCutValue")->setText(q(view_.cutText));
    fillCombo(combo("comboProp"), props, view_.propText);
    fillCombo(combo("comboPara"), paras, view_.paraText);
    // fillCombo selects the first item whose text matches, so the stored index reselects the right
    // one among equal texts. For example, with items {"X","X"} and paraIndex 1, findText gives 0,
    // and this line moves the selection to 1.
    if (view_.paraIndex >= 0) combo("comboPara")->setCurrentIndex(view_.paraIndex);

    // The controls of the chosen mode are yellow and enabled, the others white and
    // disabled.
    const bool byValue = view_.activeMode == kDistinctionByValue;
    const bool byProperty = view_.activeMode == kDistinctionByProperty;
    for (const char* name : {"comboVal", "txtCutValue"}) {
        port_.setEnabled(name, byValue);
        setBack(designed<QWidget>(name), byValue ? kActiveColour : kInactiveColour);
    }
    port_.setEnabled("lblRizsa(1)", byValue);
    port_.setEnabled("lblRizsa(2)", byValue);
    for (const char* name : {"comboProp", "comboPara"}) {
        port_.setEnabled(name, byProperty);
        setBack(designed<QWidget>(name), byProperty ? kActiveColour : kInactiveColour);
    }
    // A rest button is enabled only in property mode and only where restEnabled allows that
    // position.
    for (int i = 0; i < 3; ++i) port_.setEnabled(elementName("optRest", i), byProperty && view_.restEnabled[static_cast<std::size_t>(i)]);
    port_.setEnabled("chkDeselect", byProperty);
}

void FrmXYOptions::Form_Activate() {
    // Once unloading has begun, activation events from the closing window run no rule.
    if (unloading_) return;
    run([&] { frmXYOptions::Form_Activate(ctx_.state, view_, port_, ctx_.mainPort()); });
}

void FrmXYOptions::cmdOK_Click() {
    run([&] { frmXYOptions::cmdOK_Click(ctx_.state, view_, port_, ctx_.mainPort()); });
}

void FrmXYOptions::cmdCancel_Click() { unload(); }

void FrmXYOptions::cmdOutliers_Click() {
    // The report window is taken by the name that registerXYOptionWindows registers, and its text
    // is computed from the current state at each click.
    auto& report = ctx_.windows.get<FrmOutlierReport>("frmOutlierReport");
    report.showReport(outlierReport(ctx_.state));
}

void FrmXYOptions::unload() {
    unloading_ = true;
    unloadWindow(ctx_, this);
}

void FrmXYOptions::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && activation_.activationChanged(*this)) Form_Activate();
}

// Shown by the menu or a right click: refilled also where the window system does not
// activate the window.
void FrmXYOptions::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) Form_Activate();
}

void registerXYOptionWindows(SarvelContext& ctx) {
    // Both factories capture ctx by reference, so ctx must outlive every window they create.
    ctx.windows.registerWindow("frmXYOptions", [&ctx] { return new FrmXYOptions(ctx); });
    ctx.windows.registerWindow("frmOutlierReport", [&ctx] { return new FrmOutlierReport(ctx); });
}

}  // namespace ft
