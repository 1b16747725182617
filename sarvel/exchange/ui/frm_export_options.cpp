/*
 * Three option windows, each storing export choices in the shared state's exportOptions, calling
 * the matching ADATOK1 save function, then unloading itself. The AFTSolve window has no save
 * dialog: it writes to whatever Dlg_File_Name holds. The AFTInv and HeFTy windows first insist on
 * a kinetic parameter. They rerun the completeness test on each choice, which resizes the window,
 * and ask for a path through the main window's save dialog. Their kinetic-parameter options start
 * unchecked, so checkedIndex is -1 until the user clicks one.
 */
#include "sarvel/exchange/ui/frm_export_options.h"

#include <QPushButton>
#include <QRadioButton>

#include "sarvel/exchange/core/export_dialogs.h"
#include "sarvel/exchange/core/thermal_exports.h"
#include "grain_tools/core/file_filters.h"
#include "platform/core/element_name.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/twips.h"

namespace ft {

namespace {

// The OK-only message used by both kinetic-parameter checks.
MessageRequest selectKinParMessage() { return {kSelectKinParText, std::nullopt, MsgIcon::None, MsgButtons::OK, 1}; }

// The main window's save dialog with the recipe of an export window.
std::optional<std::string> saveDialog(SarvelContext& ctx, const std::string& filter, const std::string& name) {
    FileDialogRequest request;
    request.filter = filter;
    request.filterIndex = 2;
    // The dialog opens in the working folder, with the proposed name filled in.
    request.initDir = ctx.state.files.Default_Path;
    request.fileName = name;
    return ctx.services.fileDialog.saveAs(request);
}

// The window's controls as its design table makes them.
std::map<std::string, QWidget*> build(QWidget& window, const WindowDesign& design) {
    // The window design is applied before its controls are created from the same table.
    applyWindowDesign(window, window, design);
    return makeControls(design, window);
}

}  // namespace

// ---- frmAFTSolveOpti ----------------------------------------------------------------

FrmAFTSolveOpti::FrmAFTSolveOpti(SarvelContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    const auto controls = build(*this, frmAFTSolveOptiDesign());
    optChlor_ = designedControl<QRadioButton>(controls, "optChlor");
    optDpar_ = designedControl<QRadioButton>(controls, "optDpar");
    onClick(designedControl<QPushButton>(controls, "cmdOK"), [this] { cmdOK_Click(); });
}

void FrmAFTSolveOpti::showEvent(QShowEvent* event) {
    optChlor_->setChecked(true);  // every opening starts with chlorine
    QWidget::showEvent(event);
}

void FrmAFTSolveOpti::cmdOK_Click() {
    Adatok1& s = ctx_.state;
    // Dpar checked gives 1; anything else, chlorine included, gives 0.
    s.exportOptions.AFTSolve_KinPar = optDpar_->isChecked() ? 1 : 0;
    // The caller must have set Dlg_File_Name before OK, because no dialog is shown here.
    const std::string path = s.files.Dlg_File_Name;
    (void)ADATOK1::SaveAFTSolveFile(s, ctx_.mainPort(), path);
    // The window unloads whether or not the file was written; SaveAFTSolveFile shows its own
    // failure message.
    unloadWindow(ctx_, this);
}

// ---- frmAFTInvOpti ------------------------------------------------------------------

FrmAFTInvOpti::FrmAFTInvOpti(SarvelContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    // Kept as a member because layOut looks the buttons and the warning label up by name later.
    controls_ = build(*this, frmAFTInvOptiDesign());
    options_ = std::make_unique<OptionArrays>(controls_, *this);
    // The window starts in the complete layout until a parameter is chosen.
    layOut(true);
    // Any stored type other than 1 is shown as the L1 option.
    const int type = ctx_.state.exportOptions.AFTInv_Type == 1 ? 1 : 0;
    designedControl<QRadioButton>(controls_, elementName("optLtype", type))->setChecked(true);
    // No parameter is chosen at first, so OK refuses until the user clicks one.
    options_->clear("optKinPar");
    options_->onClick("optKinPar", [this](int i) { optKinPar_Click(i); });
    // The file type goes straight into the state; unlike the kinetic parameter, it does not rerun
    // the completeness test.
    options_->onClick("optLtype", [this](int i) { ctx_.state.exportOptions.AFTInv_Type = i; });
    onClick(designedControl<QPushButton>(controls_, "cmdOK"), [this] { cmdOK_Click(); });
    onClick(designedControl<QPushButton>(controls_, "cmdCancel"), [this] { unloadWindow(ctx_, this); });
}

void FrmAFTInvOpti::layOut(bool complete) {
    // aftInvLayout supplies the window height, the buttons' top and whether the warning shows.
    const AftInvLayout l = aftInvLayout(complete);
    resizeInTwips(this, twipsRectOf(this).width, l.height);
    // Each button keeps its left edge and size; only its top moves with the layout.
    for (const char* b : {"cmdOK", "cmdCancel"}) {
        QWidget* w = controls_.at(b);
        const TwipsRect r = twipsRectOf(w);
        placeInTwips(w, r.left, l.buttonTop, r.width, r.height);
    }
    controls_.at("lblRizsa(1)")->setVisible(l.warningVisible);
}

void FrmAFTInvOpti::optKinPar_Click(int index) {
    Adatok1& s = ctx_.state;
    s.exportOptions.AFTInv_KinPar = index;
    // Scratch_Var holds "" or "nem koser", and the AFTInv writer reads it to decide whether the
    // file is complete.
    s.exportOptions.Scratch_Var = aftInvCompleteness(s, index);
    layOut(s.exportOptions.Scratch_Var.empty());
}

void FrmAFTInvOpti::cmdOK_Click() {
    Adatok1& s = ctx_.state;
    // -1 means no option is chosen, because the constructor cleared the array.
    if (options_->checkedIndex("optKinPar") < 0) {
        ctx_.mainPort().message(selectKinParMessage());
        return;
    }
    const int type = s.exportOptions.AFTInv_Type;
    // Both the filter and the proposed name follow the chosen L1 or L2 type.
    const auto path = saveDialog(ctx_, type == 1 ? kAftInvFilterL2 : kAftInvFilterL1,
                                 aftInvProposedName(s.files.Data_File_Name, type));
    if (path) {  // a cancelled dialog ends the handler without a message
        // Stored before saving, because the saver sets the data-file name again from Dlg_File_Name
        // afterwards.
        s.files.Dlg_File_Name = *path;
        (void)ADATOK1::SaveAFTInvFile(s, ctx_.mainPort(), *path);
    }
    // The window unloads after a cancelled dialog too.
    unloadWindow(ctx_, this);
}

// ---- frmHeFTyOpti -------------------------------------------------------------------

FrmHeFTyOpti::FrmHeFTyOpti(SarvelContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    const auto controls = build(*this, frmHeFTyOptiDesign());
    options_ = std::make_unique<OptionArrays>(controls, *this);
    cmdOK_ = designedControl<QPushButton>(controls, "cmdOK");
    options_->clear("optKinPar");
    options_->onClick("optKinPar", [this](int i) { optKinPar_Click(i); });
    onClick(cmdOK_, [this] { cmdOK_Click(); });
    onClick(designedControl<QPushButton>(controls, "cmdCancel"), [this] { unloadWindow(ctx_, this); });
}

void FrmHeFTyOpti::optKinPar_Click(int index) {
    Adatok1& s = ctx_.state;
    s.exportOptions.HeFTy_KinPar = index;
    s.exportOptions.Scratch_Var = heftyCompleteness(s, index);
    // An incomplete parameter gives a layout whose OK button is disabled, so only complete data
    // reaches the save.
    const HeftyLayout l = heftyLayout(s.exportOptions.Scratch_Var.empty());
    resizeInTwips(this, twipsRectOf(this).width, l.height);
    cmdOK_->setEnabled(l.okEnabled);
}

void FrmHeFTyOpti::cmdOK_Click() {
    Adatok1& s = ctx_.state;
    if (options_->checkedIndex("optKinPar") < 0) {
        ctx_.mainPort().message(selectKinParMessage());
        return;
    }
    const auto path = saveDialog(ctx_, kTextFilter, heftyProposedName(s.files.Data_File_Name));
    // A cancelled dialog writes nothing and shows no message; the window still unloads.
    if (path) (void)ADATOK1::SaveHeFTyFile(s, ctx_.mainPort(), *path);
    unloadWindow(ctx_, this);
}

}  // namespace ft
