/*
 * One window covers three Data_State cases of appending a second file. Before an append
 * (kNothing), it shows the loaded sample's header beside the second data file's header for
 * comparison. After an amalgamation or a grain-age combination, it collects the merged sample's
 * header texts and saves the result. Form_Load fills the first column once; Form_Activate runs on
 * every activation and picks the title, the proposals and the layout from Data_State. cmdOK checks
 * mineral, zeta and RhoD before unloading the window and appending, while cmdSave copies the
 * edited texts into the header and saves through a file dialog.
 */
#include "sarvel/sample/ui/frm_second.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "sarvel/sample/core/data_file.h"
#include "sarvel/sample/core/frm_second_design.h"
#include "sarvel/sample/core/grain_age_file.h"
#include "sarvel/sample/core/second_file.h"
#include "sarvel/sample/core/second_file_check.h"
#include "grain_tools/core/file_filters.h"
#include "platform/core/element_name.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/twips.h"

namespace ft {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

const char* const kMineralMessage =
    "The mineral types of the two files are not identical. You can not amalgamate them in this form. "
    "Export them as Grain-Age files and make a composite file from them.";
const char* const kZetaQuestion =
    "The difference of the zeta values of the two files is more than 5%!\r\rIf you amalgamate the two files the "
    "grain ages of the second file will be recalculated by the zeta of the first file.";
const char* const kRhoDQuestion =
    "The difference of the rhoD values of the two files is more than 5%!\r\rIf you amalgamate the two files the "
    "grain ages of the second file will be recalculated by the rhoD of the first file.";

// The design sizes include the window frame; clientOfSecond turns them into client-area sizes
// before resizing.
void resizeWithFrame(QWidget* w, TwipsSize outer) {
    const TwipsSize client = clientOfSecond(outer);
    resizeInTwips(w, client.width, client.height);
}

}  // namespace

// Looks up each designed control by its name and index, wires the three buttons, and fills the
// first column at once through Form_Load.
FrmSecond::FrmSecond(SarvelContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    const WindowDesign& design = frmSecondDesign();
    applyWindowDesign(*this, *this, design);
    const auto controls = makeControls(design, *this);
    for (int k = 0; k < 11; ++k) lblSECrizsa_[k] = designedControl<QLabel>(controls, elementName("lblSECrizsa", k));
    for (int k = 0; k < 8; ++k) {
        lblSEC_[k] = designedControl<QLabel>(controls, elementName("lblSEC", k));
        lblSEC2_[k] = designedControl<QLabel>(controls, elementName("lblSEC2", k));
    }
    // Only the indices listed in kSecondTextBoxes are looked up. Form_Activate later uses indices
    // 1 to 4, 6 and 7.
    for (int k : kSecondTextBoxes) txtComp_[k] = designedControl<QLineEdit>(controls, elementName("txtComp", k));
    label12_ = designedControl<QLabel>(controls, "Label12");
    label1_ = designedControl<QLabel>(controls, "Label1");
    cmdOK_ = designedControl<QPushButton>(controls, "cmdOK");
    cmdCancel_ = designedControl<QPushButton>(controls, "cmdCancel");
    cmdSave_ = designedControl<QPushButton>(controls, "cmdSave");
    onClick(cmdOK_, [this] { cmdOK_Click(); });
    onClick(cmdCancel_, [this] { cmdCancel_Click(); });
    onClick(cmdSave_, [this] { cmdSave_Click(); });

    Form_Load();
}

void FrmSecond::Form_Load() {
    const Adatok1& a = ctx_.state;
    // Once a second sample is appended, N_Crystals_First counts only the loaded part; before that,
    // the whole grain count is shown.
    const int crystals = a.second.N_Crystals_First > 0 ? a.second.N_Crystals_First : a.grains.N_Crystals;
    const std::string column[8] = {a.files.Data_File_Name,   a.header.Locality,
                                   a.header.Sample_Code,     a.header.Stratigraphy,
                                   a.header.Petrography,     std::to_string(crystals),
                                   generalNumber(a.calibration.Rho_D), a.header.Sample_Irr_Code};
    for (int k = 0; k < 8; ++k) lblSEC_[k]->setText(q(column[k]));
}

void FrmSecond::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Form_Activate runs on every activation, not only the first showing, so proposalsDue_ limits
    // the proposals to once per opening.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

// Shown by a command (not restored by the window system): a new opening.
void FrmSecond::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) proposalsDue_ = true;
    QWidget::showEvent(event);
}

// The grain count is passed in because the saving layouts show Comp_N_Second rather than
// N_Crystals_2.
void FrmSecond::showSecondColumn(int crystals) {
    const Adatok1& a = ctx_.state;
    const Second_File_Info& f = a.second;
    const std::string column[8] = {a.files.Second_File_Name, f.Locality_2,
                                   f.Sample_Code_2,          f.Stratigraphy_2,
                                   f.Petrography_2,          std::to_string(crystals),
                                   generalSingle(f.Rho_D_2), f.Sample_Irr_Code_2};
    for (int k = 0; k < 8; ++k) lblSEC2_[k]->setText(q(column[k]));
}

// The saving layout swaps OK for Save at the saving size.
void FrmSecond::setSavingLayout() {
    resizeWithFrame(this, kSecondSavingSize);
    cmdSave_->show();
    cmdOK_->hide();
}

void FrmSecond::Form_Activate() {
    const Adatok1& a = ctx_.state;
    const Composite_Info& comp = a.composite;
    const Data_State_Code state = a.flags.Data_State;
    if (state == dataState::kNothing) {
        setWindowTitle("Load second file ?");
    } else if (state == dataState::kTwoDataFiles) {
        const std::string& prev = a.files.Prev_File_Name;
        if (proposalsDue_) {
            // The first file's name without its extension is proposed as the stratigraphy.
            const std::size_t dot = prev.substr(0, 50).rfind('.');
            txtComp_[3]->setText(q(dot == std::string::npos ? prev : prev.substr(0, dot)));
            // Locality, sample code, RhoD and irradiation code are copied from the first column
            // before lblSEC_ rows 0 and 5 are overwritten below.
            for (int k : {1, 2, 6, 7}) txtComp_[k]->setText(lblSEC_[k]->text());
            // The petrography proposal is the two grain counts, for example "20 + 15".
            txtComp_[4]->setText(q(std::to_string(comp.Comp_N_First) + " + " + std::to_string(comp.Comp_N_Second)));
            proposalsDue_ = false;
        }
        setWindowTitle("Setting records for the amalgamated data file");
        lblSEC_[0]->setText(q(prev));
        lblSEC_[5]->setText(q(std::to_string(comp.Comp_N_First)));
        showSecondColumn(comp.Comp_N_Second);
        setSavingLayout();
    } else if (isGrainAgeCombination(state)) {
        if (proposalsDue_) {
            // Every text box takes its proposal from the first column before rows 0, 5, 6 and 7
            // and text boxes 6 and 7 are hidden.
            for (int k : kSecondTextBoxes) txtComp_[k]->setText(lblSEC_[k]->text());
            proposalsDue_ = false;
        }
        setWindowTitle("Setting records for the composite grain-age file");
        lblSEC_[5]->setText(q(std::to_string(comp.Comp_N_First)));
        showSecondColumn(comp.Comp_N_Second);
        lblSECrizsa_[10]->setText("Composite File");
        for (int k : {0, 5, 6, 7}) {
            lblSECrizsa_[k]->hide();
            lblSEC_[k]->hide();
            lblSEC2_[k]->hide();
        }
        txtComp_[6]->hide();
        txtComp_[7]->hide();
        setSavingLayout();
    }
}

// Shows the window at the comparison size with no Save button; this is the layout used while the
// second file's header is compared.
void FrmSecond::showForComparison() {
    show();
    resizeWithFrame(this, kSecondComparisonSize);
    cmdSave_->hide();
}

void FrmSecond::cmdOK_Click() {
    Adatok1& a = ctx_.state;
    MainWindowPort& port = ctx_.mainPort();
    a.second.Second_Header_Only = false;  // the next reading appends
    for (int k = 0; k <= 2; ++k) port.setVisible(elementName("frmRADOptions.optPoint", k), false);
    a.xyOptions.XY_Plot_Count = 0;

    // A mineral mismatch stops with a message only. A zeta or RhoD difference each asks a
    // question, and any answer but Yes stops before the window is unloaded.
    const SecondFileDifferences differs = compareSecondFile(a.calibration, a.second);
    if (differs.mineral) {
        ctx_.services.messages.show(exclamation(kMineralMessage));
        return;
    }
    if (differs.zeta &&
        ctx_.services.messages.show({kZetaQuestion, std::string("Load files of different zeta?"), MsgIcon::None,
                                     MsgButtons::YesNo, 1}) != MsgAnswer::Yes)
        return;
    if (differs.rhoD &&
        ctx_.services.messages.show({kRhoDQuestion, std::string("Load files of different rhoD?"), MsgIcon::None,
                                     MsgButtons::YesNo, 1}) != MsgAnswer::Yes)
        return;

    SarvelContext& ctx = ctx_;  // this window is gone once it is unloaded
    unloadWindow(ctx, this);
    // Dlg_File_Name still holds the dialog's path, which the caller put there; it is read through
    // ctx because this window no longer exists.
    const std::string path = ctx.state.files.Dlg_File_Name;
    ADATOK1::LoadSecondDataFile(ctx.state, port, path);
}

void FrmSecond::cmdCancel_Click() { unloadWindow(ctx_, this); }

// The header texts are taken before either save branch. With any other Data_State nothing is saved
// and the window closes.
void FrmSecond::cmdSave_Click() {
    Sample_Header& h = ctx_.state.header;
    h.Locality = txtComp_[1]->text().toStdString();
    h.Sample_Code = txtComp_[2]->text().toStdString();
    h.Stratigraphy = txtComp_[3]->text().toStdString();
    h.Petrography = txtComp_[4]->text().toStdString();

    const Data_State_Code state = ctx_.state.flags.Data_State;
    bool close = true;
    if (state == dataState::kTwoDataFiles) close = saveAmalgamated();
    else if (isGrainAgeCombination(state)) close = saveComposite();
    if (close) unloadWindow(ctx_, this);
}

// Returns whether the window closes: not when the entry is refused or the dialog cancelled.
bool FrmSecond::saveAmalgamated() {
    Adatok1& a = ctx_.state;
    const double rhoD = textToNumber(txtComp_[6]->text().toStdString());
    // !(rhoD > 0) also refuses NaN, since every comparison with NaN is false. Zero and negative
    // values are refused too.
    if (!(rhoD > 0)) {
        ctx_.services.messages.show(exclamation("The entered RhoD is not a positive number!", std::string()));
        txtComp_[6]->clear();
        txtComp_[6]->setFocus();
        return false;
    }
    a.calibration.Rho_D = rhoD;
    a.header.Sample_Irr_Code = txtComp_[7]->text().toStdString();

    FileDialogRequest request;
    request.filter = kMineralFilter;
    // The dialog's filter index and File_Ext follow the loaded mineral.
    const MineralChoice mineral = mineralFiles(a.calibration.Mineral_Index);
    request.filterIndex = mineral.filterIndex;
    a.files.File_Ext = mineral.ext;
    MainWindowPort& port = ctx_.mainPort();
    // Label k gets text box whatFrom[k], so label 3 shows petrography (box 4) and label 4 shows
    // stratigraphy (box 3); entry 0 is unused.
    const int whatFrom[5] = {0, 1, 2, 4, 3};  // locality, sample code, petrography, stratigraphy
    for (int k = 1; k <= 4; ++k)
        port.setCaption(elementName("lblWhat", k), txtComp_[whatFrom[k]]->text().toStdString());

    request.fileName = "new." + a.files.File_Ext;
    request.initDir = a.files.Default_Path;
    const std::optional<std::string> chosen = ctx_.services.fileDialog.saveAs(request);
    // Cancelling keeps the window open, but the RhoD, irradiation code and header texts already
    // taken stay in the model.
    if (!chosen) return false;
    a.files.Dlg_File_Name = *chosen;
    // The writer reports its own failure; the window closes as after a save.
    ADATOK1::SaveDataFile(a, port, *chosen);
    return true;
}

// The proposed name is composit.gra in Default_Path. Dlg_File_Name takes the chosen path before
// the save, and a cancelled dialog keeps the window open.
bool FrmSecond::saveComposite() {
    Adatok1& a = ctx_.state;
    FileDialogRequest request;
    request.filter = kGrainAgeSaveFilter;
    request.filterIndex = 1;
    request.fileName = "composit.gra";
    request.initDir = a.files.Default_Path;
    const std::optional<std::string> chosen = ctx_.services.fileDialog.saveAs(request);
    if (!chosen) return false;
    a.files.Dlg_File_Name = *chosen;
    // Nothing written (refused, not overwritten or failed): the window stays open.
    return ADATOK1::SaveGrainAgeFile(a, ctx_.mainPort(), *chosen);
}

}  // namespace ft
