/*
 * Qt window of the settings editor. It builds its controls from frmSettingsDesign, lets its
 * ControlPort reach them by name, and forwards each Qt event to the frmSettings rules.
 * Construction fills the boxes through Form_Load, clicks the chosen option buttons so the pending
 * Choices start from the stored settings, and fills the irradiation list. Save runs checkSave,
 * commitSave, the Save As dialog and WriteSettingFile, then unloads. Activation and a show made by
 * code both refresh the file and glass labels.
 */
#include "sarvel/settings_editor/ui/frm_settings.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>

#include "sarvel/sample/core/settings_file.h"
#include "grain_tools/core/file_filters.h"
#include "platform/core/element_name.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/file_dialog_service.h"
#include "sarvel/settings_editor/core/frm_settings_design.h"
#include "sarvel/settings_editor/core/settings_save.h"

namespace ft {

namespace {

constexpr int kCodeLength = 8;  // characters of an irradiation code
constexpr int kNdLength = 5;    // characters of a typed Nd
// Large enough that a code read from the file is never cut while it is modified.
constexpr int kUnlimitedLength = 32767;

}  // namespace

template <class W>
W* FrmSettings::designed(const std::string& name) const {
    // Looks the control up by its design name in controls_, as widget type W.
    return designedControl<W>(controls_, name);
}

FrmSettings::FrmSettings(SarvelContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), port_(*this, ctx.services.messages, &ctx.windows) {
    applyWindowDesign(*this, *this, frmSettingsDesign());
    controls_ = makeControls(frmSettingsDesign(), *this);
    // Must come before any port_ call, such as Form_Load below, so that named captions and focus
    // reach these widgets.
    port_.controls().adopt(controls_);
    designed<QLineEdit>("txtIrrad")->setMaxLength(kCodeLength);
    designed<QLineEdit>("txtND")->setMaxLength(kNdLength);
    // The labels' access keys (&Irradiation, &Nd) lead to their boxes.
    designed<QLabel>("lblND(1)")->setBuddy(designed<QLineEdit>("txtIrrad"));
    designed<QLabel>("lblND(2)")->setBuddy(designed<QLineEdit>("txtND"));
    // Without a primary screen the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        // Centres the window on the screen's available area.
        move(r.center() - rect().center());
    }

    connectImmediateEdits();
    connectOptions();
    connectIrradiationTab();
    onClick(designed<QPushButton>("cmdHelpUran"), [this] { frmSettings::cmdHelpUran_Click(port_); });
    onClick(designed<QPushButton>("cmdHelpZeta"), [this] { frmSettings::cmdHelpZeta_Click(port_); });
    onClick(designed<QPushButton>("cmdHelpActi"), [this] { frmSettings::cmdHelpActi_Click(port_); });
    onClick(designed<QPushButton>("cmdClose"), [this] { unload(); });
    onClick(designed<QPushButton>("cmdSave"), [this] { cmdSave_Click(); });

    // Must follow connectOptions: the option clicks made here only set choices_ if the handlers
    // are already connected.
    loadOptionsAndChecks();
    fillList();
}

void FrmSettings::loadOptionsAndChecks() {
    const frmSettings::View v = frmSettings::Form_Load(ctx_.state, port_);
    designed<QCheckBox>("Check1")->setChecked(v.Check1 == 1);
    designed<QCheckBox>("Check2")->setChecked(v.Check2 == 1);
    designed<QCheckBox>("Check3")->setChecked(v.Check3 == 1);
    // Selecting an option runs its click handler, which sets the pending choice.
    const std::pair<const char*, int> chosen[] = {{"optZetaFrom", v.optZetaFrom},
                                                  {"optSP", v.optSP},
                                                  {"optSPold", v.optSPold},
                                                  {"optSPlin", v.optSPlin},
                                                  {"optRADage", v.optRADage}};
    // Each array's button at the View's index is clicked.
    for (const auto& [array, index] : chosen) designed<QRadioButton>(elementName(array, index))->click();
}

void FrmSettings::fillList() {
    // Items are appended without clearing the list; the constructor calls this once, on the empty
    // list.
    frmSettings::fillList(ctx_.state.settings, irradiations_);
    auto* list = designed<QListWidget>("lstIrr");
    for (const std::string& line : irradiations_.Irr_Lines) list->addItem(QString::fromStdString(line));
}

void FrmSettings::onLeave(const std::string& box, std::function<void(bool edited)> rule) {
    auto* edit = designed<QLineEdit>(box);
    onLostFocus(edit, [edit, rule = std::move(rule)] {
        // isModified is set only by typing, and is reset here, so tabbing through the box later
        // reports it as unedited.
        const bool edited = edit->isModified();
        edit->setModified(false);
        rule(edited);
    });
}

void FrmSettings::connectImmediateEdits() {
    Adatok1& a = ctx_.state;
    onLeave("Text1", [this, &a](bool edited) { frmSettings::Text1_LostFocus(a, port_, edited); });
    onLeave("Text2", [this, &a](bool edited) { frmSettings::Text2_LostFocus(a, port_, edited); });
    // Each of the 18 cells gets its own handler with its index bound.
    for (int k = 0; k < 18; ++k) {
        onLeave(elementName("ZetFields", k),
                [this, &a, k](bool edited) { frmSettings::ZetFields_LostFocus(a, port_, k, edited); });
        onLeave(elementName("ZErrFields", k),
                [this, &a, k](bool edited) { frmSettings::ZErrFields_LostFocus(a, port_, k, edited); });
    }
}

void FrmSettings::connectOptions() {
    // Connects buttons 0..count-1 of an array, passing each button's index to the handler.
    auto options = [this](const char* array, int count, std::function<void(int)> handler) {
        for (int i = 0; i < count; ++i)
            onClick(designed<QRadioButton>(elementName(array, i)), [handler, i] { handler(i); });
    };
    options("optZetaFrom", 2, [this](int i) { frmSettings::optZetaFrom_Click(ctx_.state, port_, choices_, i); });
    options("optSP", 3, [this](int i) { frmSettings::optSP_Click(choices_, i); });
    options("optSPlin", 2, [this](int i) { frmSettings::optSPlin_Click(choices_, i); });
    options("optSPold", 2, [this](int i) { frmSettings::optSPold_Click(choices_, i); });
    options("optRADage", 3, [this](int i) { frmSettings::optRADage_Click(ctx_.state, i); });
}

void FrmSettings::connectIrradiationTab() {
    auto* list = designed<QListWidget>("lstIrr");
    // Every click in the list and every change of the code box goes to its rule.
    connect(list, &QListWidget::itemClicked, this, [this] { frmSettings::lstIrr_Click(port_); });
    auto* code = designed<QLineEdit>("txtIrrad");
    connect(code, &QLineEdit::textChanged, this, [this] { frmSettings::txtIrrad_Change(port_); });
    onClick(code, [this] { frmSettings::txtIrrad_Click(port_); });
    onClick(designed<QPushButton>("cmdModify"), [this, list, code] {
        // A code from the file may be longer than a typed one; it must show whole.
        code->setMaxLength(kUnlimitedLength);
        frmSettings::cmdModify_Click(ctx_.state.settings, port_, irradiations_, list->currentRow());
    });
    onClick(designed<QPushButton>("cmdAccept"), [this, list, code] {
        const frmSettings::ListChange change = frmSettings::cmdAccept_Click(ctx_.state.settings, port_, irradiations_);
        // When the code box stays enabled, the typed-code limit comes back.
        if (code->isEnabled()) code->setMaxLength(kCodeLength);
        const QString line = QString::fromStdString(change.line);
        // Append adds the new line and Replace rewrites the line at change.index; any other kind
        // leaves the list as it is.
        if (change.kind == frmSettings::ListChange::Kind::Append) list->addItem(line);
        if (change.kind == frmSettings::ListChange::Kind::Replace) list->item(change.index)->setText(line);
    });
}

void FrmSettings::Form_Activate() { frmSettings::Form_Activate(ctx_.state, port_); }

void FrmSettings::showField(const std::string& name) {
    QWidget* field = designed<QWidget>(name);
    auto* tabs = designed<QTabWidget>("SSTab1");
    // The page holding the field is made current first, so the field is visible when it takes the
    // focus.
    for (int page = 0; page < tabs->count(); ++page)
        if (tabs->widget(page)->isAncestorOf(field)) tabs->setCurrentIndex(page);
    field->setFocus();
}

void FrmSettings::cmdSave_Click() {
    Adatok1& a = ctx_.state;
    const frmSettings::SaveCheck check = frmSettings::checkSave(a, port_);
    if (!check.ok) {
        showField(check.field);
        // For a refused Nd, the irradiation's line is selected as well.
        if (check.listIndex >= 0) designed<QListWidget>("lstIrr")->setCurrentRow(check.listIndex);
        return;
    }
    // Each check box becomes 0 or 1.
    const frmSettings::SaveInput in{designed<QCheckBox>("Check1")->isChecked() ? 1 : 0,
                                    designed<QCheckBox>("Check2")->isChecked() ? 1 : 0,
                                    designed<QCheckBox>("Check3")->isChecked() ? 1 : 0};
    MainWindowPort& main = ctx_.mainPort();
    // The commits happen before the dialog, so they stand even when it is cancelled.
    frmSettings::commitSave(a, port_, main, choices_, in);

    FileDialogRequest request;
    request.filter = kSettingsSaveFilter;
    request.filterIndex = 1;
    request.initDir = a.files.App_Path;
    // The default settings file is offered under its program-folder name.
    request.fileName = frmSettings::savePreset(a.files.Set_File_Name);
    const std::optional<std::string> chosen = ctx_.services.fileDialog.saveAs(request);
    if (!chosen) return;  // cancelled: nothing written, the window stays, the commits stay
    a.files.Dlg_File_Name = *chosen;
    // After writing, the window closes itself.
    ADATOK1::WriteSettingFile(a, main, *chosen);
    unload();
}

void FrmSettings::unload() {
    // Set first, so that the close event unloadWindow may cause does not unload a second time.
    unloading_ = true;
    unloadWindow(ctx_, this);
}

void FrmSettings::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // activationChanged decides which activation changes count; Form_Activate runs only for those.
    if (event->type() == QEvent::ActivationChange && activation_.activationChanged(*this)) Form_Activate();
}

// Shown by the menu: the file name and the glass name follow also where the window
// system does not activate the window.
void FrmSettings::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shows made by code are not spontaneous; those from the window system are left to activation.
    if (!event->spontaneous()) Form_Activate();
}

// The close box works as Cancel.
void FrmSettings::closeEvent(QCloseEvent* event) {
    // Closing is always accepted. Only a close that is not already part of unload() unloads the
    // window.
    event->accept();
    if (!unloading_) unload();
}

}  // namespace ft
