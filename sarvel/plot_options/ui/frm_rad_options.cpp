/*
 * Connects the radial plot options window to the rules in frmRADOptions. Each click copies every
 * control into a View, hands it with the shared state to a rule, and shows the View back. The six
 * option groups are adopted by name into groups_, and read and showView reach them through the
 * kGroups table of member pointers. Activation, from a window change or a show by command, runs
 * Form_Activate the same way. OK either unloads the window or shows the refused state and moves
 * the focus.
 */
#include "sarvel/plot_options/ui/frm_rad_options.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "platform/core/element_name.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"
#include "sarvel/plot_options/core/frm_rad_options_design.h"
#include "sarvel/plot_options/ui/entry_colour.h"
#include "sarvel/plot_options/ui/option_group.h"

namespace ft {

namespace {

// The option groups with their chosen button in the View.
struct GroupField {
    const char* name;
    // Pointer to the int member of View that holds the group's chosen index, so one loop reads and
    // writes all six groups.
    int frmRADOptions::View::*chosen;
};
constexpr GroupField kGroups[] = {
    {"optRvert", &frmRADOptions::View::optRvert},     {"optRhor", &frmRADOptions::View::optRhor},
    {"optRage", &frmRADOptions::View::optRage},       {"optRageLab", &frmRADOptions::View::optRageLab},
    {"optPoint", &frmRADOptions::View::optPoint},     {"optAgeLine", &frmRADOptions::View::optAgeLine},
};

}  // namespace

FrmRADOptions::FrmRADOptions(SarvelContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), port_(*this, ctx.services.messages, &ctx.windows) {
    const WindowDesign& design = frmRADOptionsDesign();
    applyWindowDesign(*this, *this, design);
    controls_ = makeControls(design, *this);
    port_.controls().adopt(controls_);
    // The groups are adopted before the first read below, because read looks each one up with
    // groups_.at, which throws for a name not yet adopted. Each count is how many buttons named
    // name(0), name(1), … are taken from the design.
    adoptGroup("optRvert", 2, frmRADOptions::optRvert_Click);
    adoptGroup("optRhor", 2, frmRADOptions::optRhor_Click);
    adoptGroup("optRage", 2, frmRADOptions::optRage_Click);
    adoptGroup("optRageLab", 2, frmRADOptions::optRageLab_Click);
    adoptGroup("optPoint", 3, frmRADOptions::optPoint_Click);
    adoptGroup("optAgeLine", 3, frmRADOptions::optAgeLine_Click);
    onClick(designedControl<QCheckBox>(controls_, "chkRlabel"), [this] {
        frmRADOptions::View v = read();
        frmRADOptions::chkRlabel_Click(v);
        showView(v);
    });
    onClick(designedControl<QPushButton>(controls_, "cmdOK"), [this] { cmdOK_Click(); });
    onClick(designedControl<QPushButton>(controls_, "cmdCancel"), [this] { cmdCancel_Click(); });
    // The close box discards the pending choices, as Cancel does.
    setAttribute(Qt::WA_DeleteOnClose);

    // The first read gives the rules the controls as the design made them, and Form_Load fills
    // this View from the state before the first showing.
    frmRADOptions::View v = read();
    frmRADOptions::Form_Load(ctx_.state, v);
    showView(v);
}

void FrmRADOptions::adoptGroup(const char* name, int count, Rule rule) {
    ControlArray<QRadioButton>& g = groups_.emplace(name, ControlArray<QRadioButton>(name)).first->second;
    for (int i = 0; i < count; ++i) {
        g.adopt(i, designedControl<QRadioButton>(controls_, elementName(name, i)));
        // The index i is captured by value, so each button passes its own position to the rule.
        // Because the whole window is read and shown back, a rule may change controls other than
        // the clicked one.
        onClick(&g[i], [this, rule, i] {
            frmRADOptions::View v = read();
            rule(ctx_.state, v, i);
            showView(v);
        });
    }
}

ControlArray<QRadioButton>& FrmRADOptions::group(const std::string& name) { return groups_.at(name); }

frmRADOptions::View FrmRADOptions::read() {
    frmRADOptions::View v;
    // Each of the five txtRO boxes keeps its text, enabled state and colour, so a rule can lock or
    // recolour a box and showView restores exactly that.
    for (int i = 0; i < 5; ++i) {
        auto* box = designedControl<QLineEdit>(controls_, elementName("txtRO", i));
        v.txtRO[static_cast<std::size_t>(i)] = {box->text().toStdString(), box->isEnabled(), entryColour(*box)};
    }
    for (int i = 0; i < 7; ++i)
        v.txtRageLab[static_cast<std::size_t>(i)] =
            designedControl<QLineEdit>(controls_, elementName("txtRageLab", i))->text().toStdString();
    // Only the first age label box's enabled state is read, and showView sets all seven from this
    // one flag, so they are enabled or disabled together.
    v.ageLabelsEnabled = designedControl<QLineEdit>(controls_, "txtRageLab(0)")->isEnabled();
    for (const GroupField& f : kGroups) v.*f.chosen = chosenOption(group(f.name));
    v.chkRlabel = designedControl<QCheckBox>(controls_, "chkRlabel")->isChecked();
    v.chkRbig = designedControl<QCheckBox>(controls_, "chkRbig")->isChecked();
    // Likewise one flag taken from optPoint(0) enables or disables all three point buttons in
    // showView.
    v.pointsEnabled = group("optPoint")[0].isEnabled();
    return v;
}

void FrmRADOptions::showView(const frmRADOptions::View& v) {
    for (int i = 0; i < 5; ++i) {
        auto* box = designedControl<QLineEdit>(controls_, elementName("txtRO", i));
        const frmRADOptions::EntryBox& b = v.txtRO[static_cast<std::size_t>(i)];
        box->setText(QString::fromStdString(b.text));
        box->setEnabled(b.enabled);
        setEntryColour(*box, b.colour);
    }
    for (int i = 0; i < 7; ++i) {
        auto* box = designedControl<QLineEdit>(controls_, elementName("txtRageLab", i));
        box->setText(QString::fromStdString(v.txtRageLab[static_cast<std::size_t>(i)]));
        box->setEnabled(v.ageLabelsEnabled);
    }
    for (const GroupField& f : kGroups) chooseOption(group(f.name), v.*f.chosen);
    designedControl<QCheckBox>(controls_, "chkRlabel")->setChecked(v.chkRlabel);
    designedControl<QCheckBox>(controls_, "chkRbig")->setChecked(v.chkRbig);
    for (int i = 0; i < 3; ++i) group("optPoint")[i].setEnabled(v.pointsEnabled);
}

void FrmRADOptions::Form_Activate() {
    frmRADOptions::View v = read();
    frmRADOptions::Form_Activate(ctx_.state, v);
    showView(v);
}

void FrmRADOptions::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // activationChanged decides which activation changes count, and Form_Activate runs only when
    // it returns true.
    if (event->type() == QEvent::ActivationChange && activation_.activationChanged(*this)) Form_Activate();
}

// Shown by a command: also where the window system does not activate the window.
void FrmRADOptions::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) Form_Activate();
}

void FrmRADOptions::cmdOK_Click() {
    frmRADOptions::View v = read();
    // The rule validates and stores the View. When out.unload is false a value was refused, so the
    // window stays open and the focus moves to out.focus.
    const frmRADOptions::OkOutcome out = frmRADOptions::cmdOK_Click(ctx_.state, ctx_.mainPort(), port_, v);
    if (!out.unload) {
        // The refused box shows its reset (the font size made editable) before the focus.
        showView(v);
        port_.setFocus(out.focus);
        return;
    }
    unloadWindow(ctx_, this);
}

void FrmRADOptions::cmdCancel_Click() { unloadWindow(ctx_, this); }

}  // namespace ft
