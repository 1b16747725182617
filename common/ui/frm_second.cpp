#include "common/ui/frm_second.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <cmath>

#include "common/core/data_file.h"
#include "common/core/grain_age_file.h"
#include "common/core/second_file.h"
#include "common/core/second_file_check.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"
#include "platform/ui/twips.h"

namespace ft {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string indexed(const char* name, int k) { return std::string(name) + "(" + std::to_string(k) + ")"; }

// Rows from the top: file name, crystals, locality, sample code, stratigraphy,
// petrography, RhoD, irradiation code; the row of item k is at rowTop[k] twips.
constexpr double kRowTop[8] = {720, 1680, 2040, 2400, 2760, 1200, 3120, 3480};
constexpr int kTextBoxes[6] = {1, 2, 3, 4, 6, 7};
const char* const kRowTitles[8] = {"File name:",    "Locality:",    "Sample code:", "Stratigraphy:",
                                   "Petrography:", "Crystals:",    "RhoD:",        "Irrad. code:"};

const char* const kMineralMessage =
    "The mineral types of the two files are not identical. You can not amalgamate them in this form. "
    "Export them as Grain-Age files and make a composite file from them.";
const char* const kZetaQuestion =
    "The difference of the zeta values of the two files is more than 5%!\r\rIf you amalgamate the two files the "
    "grain ages of the second file will be recalculated by the zeta of the first file.";
const char* const kRhoDQuestion =
    "The difference of the rhoD values of the two files is more than 5%!\r\rIf you amalgamate the two files the "
    "grain ages of the second file will be recalculated by the rhoD of the first file.";
const char* const kMineralFilter =
    "All Files (*.*)|*.*|All Mineral Files (*.apa, *.zir, *.tit, *.min)|*.apa; *.zir; *.tit; *.min|"
    "Apatite Files (*.apa)|*.apa|Zircon Files (*.zir)|*.zir|Sphene Files (*.tit)|*.tit";
const char* const kAgeFilter = "Age Files (*.gra)|*.gra|All Files (*.*)|*.*|";

// Window sizes are given with the frame: title bar and borders take this much of them.
constexpr double kFrameWidthTwips = 120;
constexpr double kFrameHeightTwips = 465;

void resizeWithFrame(QWidget* w, double width, double height) {
    resizeInTwips(w, width - kFrameWidthTwips, height - kFrameHeightTwips);
}

QLabel* makeLabel(QWidget* parent, const std::string& name, const QString& text, double left, double top,
                  double width, double height) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(q(name));
    placeInTwips(l, left, top, width, height);
    return l;
}

}  // namespace

FrmSecond::FrmSecond(SarvelContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName("frmSecond");
    setWindowTitle("Load second file ?");
    resizeWithFrame(this, 7800, 5000);
    // The places are laid out for a small dialog font.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);

    QFont titleFont("Times New Roman");
    titleFont.setBold(true);
    titleFont.setPointSizeF(10);
    const char* columnTitles[3] = {"File I", "File II", "Amalgamated File"};
    const double columnLeft[3] = {1200, 3120, 5040};
    for (int c = 0; c < 3; ++c) {
        lblSECrizsa_[8 + c] = makeLabel(this, indexed("lblSECrizsa", 8 + c), columnTitles[c], columnLeft[c], 120,
                                        2000, 400);
        lblSECrizsa_[8 + c]->setFont(titleFont);
    }
    for (int k = 0; k < 8; ++k) {
        lblSECrizsa_[k] = makeLabel(this, indexed("lblSECrizsa", k), kRowTitles[k], 120, kRowTop[k], 1160, 300);
        lblSEC_[k] = makeLabel(this, indexed("lblSEC", k), "", 1320, kRowTop[k], 1800, 300);
        lblSEC2_[k] = makeLabel(this, indexed("lblSEC2", k), "", 3240, kRowTop[k], 1700, 300);
        lblSEC2_[k]->setStyleSheet("color: rgb(255, 0, 255)");  // the second sample's colour
    }
    for (int k : kTextBoxes) {
        auto* t = new QLineEdit(this);
        t->setObjectName(q(indexed("txtComp", k)));
        placeInTwips(t, 5280, kRowTop[k] - 30, 2300, 330);
        if (k == 6 || k == 7) t->setStyleSheet("background: rgb(255, 255, 0)");
        txtComp_[k] = t;
    }
    label12_ = makeLabel(this, "Label12",
                         "The two data sets were plotted by different symbols only in this run. The new file will "
                         "not distinguish them.",
                         5160, 600, 2500, 1000);
    label12_->setWordWrap(true);
    label1_ = makeLabel(this, "Label1", "Load File II only when RhoD values are identical.", 108, 4656, 4800, 300);

    cmdOK_ = new QPushButton("OK", this);
    cmdCancel_ = new QPushButton("Cancel", this);
    cmdSave_ = new QPushButton("Save As", this);
    cmdOK_->setObjectName("cmdOK");
    cmdCancel_->setObjectName("cmdCancel");
    cmdSave_->setObjectName("cmdSave");
    placeInTwips(cmdOK_, 1320, 3960, 1500, 420);
    placeInTwips(cmdCancel_, 3240, 3960, 1500, 420);
    placeInTwips(cmdSave_, 5160, 3960, 1500, 420);
    connect(cmdOK_, &QPushButton::clicked, this, &FrmSecond::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &FrmSecond::cmdCancel_Click);
    connect(cmdSave_, &QPushButton::clicked, this, &FrmSecond::cmdSave_Click);

    Form_Load();
}

void FrmSecond::Form_Load() {
    const Adatok1& a = ctx_.state;
    const int crystals = a.second.N_Crystals_First > 0 ? a.second.N_Crystals_First : a.grains.N_Crystals;
    const std::string column[8] = {a.files.Data_File_Name,   a.header.Locality,
                                   a.header.Sample_Code,     a.header.Stratigraphy,
                                   a.header.Petrography,     std::to_string(crystals),
                                   generalNumber(a.calibration.Rho_D), a.header.Sample_Irr_Code};
    for (int k = 0; k < 8; ++k) lblSEC_[k]->setText(q(column[k]));
}

void FrmSecond::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

// Shown by a command (not restored by the window system): a new opening.
void FrmSecond::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) proposalsDue_ = true;
    QWidget::showEvent(event);
}

void FrmSecond::showSecondColumn(int crystals) {
    const Adatok1& a = ctx_.state;
    const Second_File_Info& f = a.second;
    const std::string column[8] = {a.files.Second_File_Name, f.Locality_2,
                                   f.Sample_Code_2,          f.Stratigraphy_2,
                                   f.Petrography_2,          std::to_string(crystals),
                                   generalSingle(f.Rho_D_2), f.Sample_Irr_Code_2};
    for (int k = 0; k < 8; ++k) lblSEC2_[k]->setText(q(column[k]));
}

void FrmSecond::setSavingLayout() {
    resizeWithFrame(this, 7800, 5000);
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
            for (int k : {1, 2, 6, 7}) txtComp_[k]->setText(lblSEC_[k]->text());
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
            for (int k : kTextBoxes) txtComp_[k]->setText(lblSEC_[k]->text());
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

void FrmSecond::showForComparison() {
    show();
    resizeWithFrame(this, 5100, 5550);
    cmdSave_->hide();
}

void FrmSecond::cmdOK_Click() {
    Adatok1& a = ctx_.state;
    MainWindowPort& port = ctx_.mainPort();
    a.second.Second_Header_Only = false;  // the next reading appends
    for (int k = 0; k <= 2; ++k) port.setVisible(indexed("frmRADOptions.optPoint", k), false);
    a.xyOptions.XY_Plot_Count = 0;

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
    const std::string path = ctx.state.files.Dlg_File_Name;
    ADATOK1::LoadSecondDataFile(ctx.state, port, path);
}

void FrmSecond::cmdCancel_Click() { unloadWindow(ctx_, this); }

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
    const MineralChoice mineral = mineralFiles(a.calibration.Mineral_Index);
    request.filterIndex = mineral.filterIndex;
    a.files.File_Ext = mineral.ext;
    MainWindowPort& port = ctx_.mainPort();
    const int whatFrom[5] = {0, 1, 2, 4, 3};  // locality, sample code, petrography, stratigraphy
    for (int k = 1; k <= 4; ++k) port.setCaption(indexed("lblWhat", k), txtComp_[whatFrom[k]]->text().toStdString());

    request.fileName = "new." + a.files.File_Ext;
    request.initDir = a.files.Default_Path;
    const std::optional<std::string> chosen = ctx_.services.fileDialog.saveAs(request);
    if (!chosen) return false;
    a.files.Dlg_File_Name = *chosen;
    // The writer reports its own failure; the window closes as after a save.
    ADATOK1::SaveDataFile(a, port, *chosen);
    return true;
}

bool FrmSecond::saveComposite() {
    Adatok1& a = ctx_.state;
    FileDialogRequest request;
    request.filter = kAgeFilter;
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
