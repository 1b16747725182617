/*
 * Runs the three export option windows, each built from its design. Each constructor builds the
 * controls and connects the option arrays and buttons to handlers that write into the shared
 * state's exportOptions. OK hands the state and a path to the matching writer and unloads the
 * window. The AFTInv and HeFTy windows open with no kinetic parameter chosen and recompute
 * completeness on each choice, changing their layout to match. Their OK refuses to go on until a
 * parameter is chosen, then asks for a file name.
 */
#include "exchange/ui/frm_export_options.h"

#include <QAbstractButton>
#include <QRadioButton>

#include "exchange/core/thermal_exports.h"
#include "platform/ui/twips.h"

namespace ft {

namespace {

MessageRequest selectKinParMessage() { return {kSelectKinParText, std::nullopt, MsgIcon::None, MsgButtons::OK, 1}; }

// The main window's save dialog with the recipe of an export window.
std::optional<std::string> saveDialog(SarvelContext& ctx, const std::string& filter, const std::string& name) {
    FileDialogRequest request;
    request.filter = filter;
    request.filterIndex = 2;
    request.initDir = ctx.state.files.Default_Path;
    request.fileName = name;
    return ctx.services.fileDialog.saveAs(request);
}

void connectOptions(DialogControls& c, const std::string& array, int count, QWidget* owner,
                    const std::function<void(int)>& handler) {
    for (int i = 0; i < count; ++i) {
        // Element i is found by the name "array(i)", so the handler's index equals the button id
        // that arrayOf gives.
        QRadioButton* o = c.option(array + "(" + std::to_string(i) + ")");
        QObject::connect(o, &QRadioButton::clicked, owner, [handler, i] { handler(i); });
    }
}

}  // namespace

// ---- frmAFTSolveOpti ----------------------------------------------------------------

FrmAFTSolveOpti::FrmAFTSolveOpti(SarvelContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    controls_.build(this, aftSolveOptiDesign());
    connect(controls_.button("cmdOK"), &QAbstractButton::clicked, this, &FrmAFTSolveOpti::cmdOK_Click);
}

void FrmAFTSolveOpti::showEvent(QShowEvent* event) {
    controls_.option("optChlor")->setChecked(true);  // every opening starts with chlorine
    QWidget::showEvent(event);
}

void FrmAFTSolveOpti::cmdOK_Click() {
    Adatok1& s = ctx_.state;
    // Only optDpar gives 1; any other state writes 0.
    s.exportOptions.AFTSolve_KinPar = controls_.option("optDpar")->isChecked() ? 1 : 0;
    // Writes to the path already in Dlg_File_Name without a save dialog; the writer's result is
    // ignored, and the window closes either way.
    const std::string path = s.files.Dlg_File_Name;
    (void)ADATOK1::SaveAFTSolveFile(s, ctx_.mainPort(), path);
    unloadWindow(ctx_, this);
}

// ---- frmAFTInvOpti ------------------------------------------------------------------

FrmAFTInvOpti::FrmAFTInvOpti(SarvelContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    controls_.build(this, aftInvOptiDesign());
    // Opens in the complete layout, with the warning hidden, before any parameter is chosen.
    layOut(true);
    // Any stored type other than 1 checks element 0.
    const int type = ctx_.state.exportOptions.AFTInv_Type == 1 ? 1 : 0;
    controls_.option("optLtype(" + std::to_string(type) + ")")->setChecked(true);
    // No kinetic parameter is checked on opening, which is what makes OK ask for one.
    controls_.clearOptions("optKinPar");
    connectOptions(controls_, "optKinPar", 2, this, [this](int i) { optKinPar_Click(i); });
    // The file type goes into the state on each click, not on OK.
    connectOptions(controls_, "optLtype", 2, this, [this](int i) { ctx_.state.exportOptions.AFTInv_Type = i; });
    connect(controls_.button("cmdOK"), &QAbstractButton::clicked, this, &FrmAFTInvOpti::cmdOK_Click);
    connect(controls_.button("cmdCancel"), &QAbstractButton::clicked, this, [this] { unloadWindow(ctx_, this); });
}

void FrmAFTInvOpti::layOut(bool complete) {
    const AftInvLayout l = aftInvLayout(complete);
    // Keeps the width and changes only the height.
    resizeInTwips(this, twipsRectOf(this).width, l.height);
    for (const char* b : {"cmdOK", "cmdCancel"}) {
        QWidget* w = controls_.control(b);
        const TwipsRect r = twipsRectOf(w);
        // Each button keeps its left, width and height and moves to the layout's top.
        placeInTwips(w, r.left, l.buttonTop, r.width, r.height);
    }
    controls_.control("lblRizsa(1)")->setVisible(l.warningVisible);
}

void FrmAFTInvOpti::optKinPar_Click(int index) {
    Adatok1& s = ctx_.state;
    s.exportOptions.AFTInv_KinPar = index;
    // Scratch_Var holds the completeness result; empty means nothing is missing and selects the
    // complete layout.
    s.exportOptions.Scratch_Var = aftInvCompleteness(s, index);
    layOut(s.exportOptions.Scratch_Var.empty());
}

void FrmAFTInvOpti::cmdOK_Click() {
    Adatok1& s = ctx_.state;
    // -1 means no parameter was chosen; the window stays open after the message.
    if (controls_.checkedIndex("optKinPar") < 0) {
        ctx_.mainPort().message(selectKinParMessage());
        return;
    }
    const int type = s.exportOptions.AFTInv_Type;
    // Type 1 uses the .L2 filter, and any other type uses the .L1 filter.
    const auto path = saveDialog(ctx_, type == 1 ? kAftInvFilterL2 : kAftInvFilterL1,
                                 aftInvProposedName(s.files.Data_File_Name, type));
    if (path) {  // a cancelled dialog ends the handler without a message
        s.files.Dlg_File_Name = *path;
        (void)ADATOK1::SaveAFTInvFile(s, ctx_.mainPort(), *path);
    }
    // Unloaded whether or not a file was written.
    unloadWindow(ctx_, this);
}

// ---- frmHeFTyOpti -------------------------------------------------------------------

FrmHeFTyOpti::FrmHeFTyOpti(SarvelContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    controls_.build(this, heftyOptiDesign());
    controls_.clearOptions("optKinPar");
    connectOptions(controls_, "optKinPar", 2, this, [this](int i) { optKinPar_Click(i); });
    connect(controls_.button("cmdOK"), &QAbstractButton::clicked, this, &FrmHeFTyOpti::cmdOK_Click);
    connect(controls_.button("cmdCancel"), &QAbstractButton::clicked, this, [this] { unloadWindow(ctx_, this); });
}

void FrmHeFTyOpti::optKinPar_Click(int index) {
    Adatok1& s = ctx_.state;
    s.exportOptions.HeFTy_KinPar = index;
    s.exportOptions.Scratch_Var = heftyCompleteness(s, index);
    // OK stays enabled until the first choice; before that, the checkedIndex test in cmdOK_Click
    // stops it.
    const HeftyLayout l = heftyLayout(s.exportOptions.Scratch_Var.empty());
    resizeInTwips(this, twipsRectOf(this).width, l.height);
    controls_.button("cmdOK")->setEnabled(l.okEnabled);
}

void FrmHeFTyOpti::cmdOK_Click() {
    Adatok1& s = ctx_.state;
    if (controls_.checkedIndex("optKinPar") < 0) {
        ctx_.mainPort().message(selectKinParMessage());
        return;
    }
    const auto path = saveDialog(ctx_, kHeftyFilter, heftyProposedName(s.files.Data_File_Name));
    // Unlike AFTInv, the chosen path is not stored in Dlg_File_Name.
    if (path) (void)ADATOK1::SaveHeFTyFile(s, ctx_.mainPort(), *path);
    unloadWindow(ctx_, this);
}

}  // namespace ft
