// The sample editor: its controls from the design table, loading and activation.
#include "sarvel/editor/ui/frm_data_in.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QTableWidget>

#include "sarvel/editor/core/editor_design.h"
#include "sarvel/editor/core/editor_load.h"
#include "platform/core/number_format.h"
#include "platform/ui/design_controls.h"
#include "grain_tools/ui/grain_grid_layout.h"
#include "platform/ui/twips.h"

namespace ft {

namespace {

// Converts a std::string into a QString for the Qt controls.
QString q(const std::string& s) { return QString::fromStdString(s); }
// Builds the design-table control names such as optGlass(3) from an array name and an index.
std::string idx(const char* array, int i) { return std::string(array) + "(" + std::to_string(i) + ")"; }

}  // namespace

// grid_ is bound to the model's editorGrid. buildControls must run before Form_Load, because
// loading reads controls_, grid1_ and gridExtraWidth_.
FrmDataIn::FrmDataIn(SarvelContext& ctx, QWidget* parent)
    : QWidget(parent), ctx_(ctx), grid_(ctx.state.editorGrid), port_(*this, ctx.services.messages, &ctx.windows) {
    buildControls();
    Form_Load();
}

// at() throws std::out_of_range for a name that is not in the design table.
QWidget* FrmDataIn::control(const std::string& name) const { return controls_.at(name); }

void FrmDataIn::buildControls() {
    const WindowDesign& design = frmDataInDesign();
    applyWindowDesign(*this, *this, design);
    // The whole window takes the font of the first designed control.
    setFont(designFont(design.controls.front().font));
    controls_ = makeControls(design, *this);
    // The port receives the named controls, so setCaption and setFocus by name (as
    // refuseEditedSample uses them) reach these widgets.
    port_.controls().adopt(controls_);
    for (int i = 0; i < kHeaderBoxes; ++i) control(boxName(i))->installEventFilter(this);
    comboIrr_ = designedControl<QComboBox>(controls_, "comboIrr");
    comboIrr_->setEditable(true);  // it shows the sample's code, listed or not
    // NoInsert keeps a typed code out of the drop-down list.
    comboIrr_->setInsertPolicy(QComboBox::NoInsert);
    comboIrr_->installEventFilter(this);
    // The combo's inner line edit receives the key presses, so it needs its own filter as well.
    comboIrr_->lineEdit()->installEventFilter(this);
    control("txtDelNumber")->installEventFilter(this);
    grid1_ = designedControl<QTableWidget>(controls_, "Grid1");
    auto button = [this](const char* name) { return designedControl<QPushButton>(controls_, name); };
    connect(button("cmdOK"), &QPushButton::clicked, this, &FrmDataIn::cmdOK_Click);
    connect(button("cmdCancel"), &QPushButton::clicked, this, &FrmDataIn::cmdCancel_Click);
    connect(button("cmdSave2"), &QPushButton::clicked, this, &FrmDataIn::cmdSave2_Click);
    connect(button("cmdCancel2"), &QPushButton::clicked, this, &FrmDataIn::cmdCancel2_Click);
    connect(button("cmdPaste"), &QPushButton::clicked, this, &FrmDataIn::cmdPaste_Click);
    connect(button("cmdHelp"), &QPushButton::clicked, this, &FrmDataIn::cmdHelp_Click);
    connect(button("cmdToday"), &QPushButton::clicked, this, &FrmDataIn::cmdToday_Click);
    connect(button("cmdUndo"), &QPushButton::clicked, this, &FrmDataIn::cmdUndo_Click);
    connect(button("cmdDelete"), &QPushButton::clicked, this, &FrmDataIn::cmdDelete_Click);
    connect(button("cmdCancDel"), &QPushButton::clicked, this, &FrmDataIn::cmdCancDel_Click);
    connect(button("cmdSelectAll"), &QPushButton::clicked, this, &FrmDataIn::cmdSelectAll_Click);
    connect(button("cmdDeselectAll"), &QPushButton::clicked, this, &FrmDataIn::cmdDeselectAll_Click);
    // The option buttons are numbered from 1, so the index passed on matches Glass_Index 1..7 and
    // Mineral_Index 1..4.
    for (int i = 1; i <= 7; ++i)
        connect(designedControl<QRadioButton>(controls_, idx("optGlass", i)), &QRadioButton::clicked, this,
                [this, i] { optGlass_Click(i); });
    for (int i = 1; i <= 4; ++i)
        connect(designedControl<QRadioButton>(controls_, idx("optMineral", i)), &QRadioButton::clicked, this,
                [this, i] { optMineral_Click(i); });
    // textEdited fires only for user typing, not for setText, so filling the boxes from the model
    // does not run headerEdited.
    for (int i = 0; i < kHeaderBoxes; ++i)
        if (isTextRecordBox(i))
            connect(designedControl<QLineEdit>(controls_, boxName(i)), &QLineEdit::textEdited, this,
                    [this, i] { headerEdited(i); });
    auto* locality = designedControl<QLineEdit>(controls_, boxName(kBoxLocality));
    // After each edit the limit is recomputed from the current length. With a 17-character limit,
    // a loaded 40-character locality gets a maximum of 40; deleting one character gives 39, so
    // typing can never regrow the text. Once the text is 17 characters or fewer, the limit is 17
    // again.
    connect(locality, &QLineEdit::textEdited, this, [this, locality] {
        locality->setMaxLength(localityBoxLength(ctx_.state, static_cast<int>(locality->text().size())));
    });
    buildGrid();
}

void FrmDataIn::buildGrid() {
    // layOutGrainGrid returns the extra width that the window adds to show every column.
    gridExtraWidth_ = layOutGrainGrid(*grid1_);
    grid1_->installEventFilter(this);
    grid1_->viewport()->installEventFilter(this);
    // The widget's 0-based cells map to the store's 1-based cells. syncing_ keeps the store from
    // following the cell moves that syncGrid makes itself, and a row or column of -1 (no current
    // cell) is ignored.
    connect(grid1_, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        if (!syncing_ && row >= 0 && column >= 0) grid_.setCurrent(row + 1, column + 1);
    });
    // The double click acts on the clicked cell, and syncGrid then shows whatever the store
    // changed.
    connect(grid1_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        grid_.setCurrent(row + 1, column + 1);
        grid_.doubleClick();
        syncGrid();
    });
}

void FrmDataIn::Form_Load() {
    Adatok1& a = ctx_.state;
    // Centred on the screen by the edit size.
    resizeInTwips(this, kEditWidth - kWindowFrameWidth, kEditHeight - kWindowFrameHeight);
    resize(width() + gridExtraWidth_, height());  // the grid grown to show every column
    // The window's centre is moved onto the screen's available centre; without a screen the window
    // stays where it is.
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    // Composite cover.
    const bool cover = a.flags.Data_State > 4;
    control("Frame2")->setEnabled(!cover);
    control("pictHideIRR")->setVisible(cover);
    control("pictHideGLASS")->setVisible(cover);
    control("pictHideIRR")->raise();
    control("pictHideGLASS")->raise();
    // File label.
    auto* file = qobject_cast<QLabel*>(control("lblRizsa(15)"));
    file->setText(q(a.files.Data_File_Name));
    file->show();
    control("lblRizsa(0)")->show();
    // Box 4 and its label start hidden; the glass click below shows them again under activation.
    control("txtInp(4)")->hide();
    control("lblRizsa(8)")->hide();
    qobject_cast<QLineEdit*>(control("txtInp(9)"))->setText(q(generalNumber(a.calibration.Grid_Area_Set)));
    // For a new sample the file label reads "NEW INPUT" and label 0 is hidden.
    if (a.files.Dlg_File_Name == "Untitled") {
        control("lblRizsa(0)")->hide();
        file->setText("NEW INPUT");
    }
    // Options: selecting one from code runs its click.
    if (a.calibration.Glass_Index > 0 && a.calibration.Glass_Index <= 7) {
        const int g = a.calibration.Glass_Index;
        qobject_cast<QRadioButton*>(control(idx("optGlass", g)))->setChecked(true);
        optGlass_Click(g);
    }
    if (a.calibration.Mineral_Index > 0 && a.calibration.Mineral_Index <= 4) {
        const int m = a.calibration.Mineral_Index;
        qobject_cast<QRadioButton*>(control(idx("optMineral", m)))->setChecked(true);
        optMineral_Click(m);
    }
    const Settings_Record& s = a.settings;
    // The list holds the codes from 0 to Irr_Last, capped at kMaxIrradiations-1; for example, an
    // Irr_Last of 2 adds three codes. A negative Irr_Last adds none.
    for (int j = 0; j <= std::min(s.Irr_Last, kMaxIrradiations - 1); ++j) comboIrr_->addItem(q(s.Irr_Code[j]));
    // The page size is the visible row count less one. For example, a 300-pixel grid with 20-pixel
    // rows gives 14; max(1, ...) prevents a division by zero.
    grid_.setPageRows(grid1_->height() / std::max(1, grid1_->verticalHeader()->defaultSectionSize()) - 1);
    loadEditorGrid(a, grid_);
    // The empty text sums make showCounters leave the sum labels and the row count blank.
    if (a.files.Dlg_File_Name == "Untitled") {
        a.editorGrid.Grid_Sum_Ns = std::string();
        a.editorGrid.Grid_Sum_Ni = std::string();
    }
    syncGrid();
    // The loaded Reject_Flag array and N_Accepted are kept, and flagsTouched_ is reset.
    rememberFlags();
}

void FrmDataIn::rememberFlags() {
    loadedFlags_ = ctx_.state.grains.Reject_Flag;
    loadedAccepted_ = ctx_.state.grains.N_Accepted;
    flagsTouched_ = false;
}

void FrmDataIn::setEditLayout() {
    for (const char* n : {"cmdSave2", "cmdCancel2", "lblRizsa(11)"}) control(n)->hide();
    for (const char* n : {"lblRizsa(0)", "lblRizsa(15)", "Frame1"}) control(n)->show();
    if (ctx_.state.files.Dlg_File_Name == "Untitled") control("lblRizsa(0)")->hide();
    resizeInTwips(this, kEditWidth - kWindowFrameWidth, kEditHeight - kWindowFrameHeight);
    resize(width() + gridExtraWidth_, height());  // the grid grown to show every column
}

void FrmDataIn::setSaveSelectedLayout() {
    for (const char* n : {"cmdSave2", "cmdCancel2"}) control(n)->show();
    for (const char* n : {"lblRizsa(0)", "lblRizsa(15)", "Frame1"}) control(n)->hide();
    auto* note = qobject_cast<QLabel*>(control("lblRizsa(11)"));
    note->setText(q(saveSelectedNote(ctx_.state)));
    note->show();
    // The save-selected size has the frame removed but gets no extra grid width.
    resizeInTwips(this, kSaveSelectedWidth - kWindowFrameWidth, kSaveSelectedHeight - kWindowFrameHeight);
}

void FrmDataIn::Form_Activate() {
    Adatok1& a = ctx_.state;
    // Edit mode wins when both flags are set. A window opened to save the selected grains
    // keeps that mode after a cancelled save has cleared the flag.
    selectedOnly_ = saveSelectedLayout(a.flags) || (selectedOnly_ && !a.flags.Edit_Request);
    if (selectedOnly_) setSaveSelectedLayout();
    else setEditLayout();
    // The boxes are read, filled from the model and written back, so a box that
    // fillHeaderFromModel leaves alone keeps its typed text.
    EditorFields f = fields();
    fillHeaderFromModel(a, f, grid_);
    qobject_cast<QLineEdit*>(control("txtInp(0)"))
        ->setMaxLength(localityBoxLength(a, static_cast<int>(q(f.txtInp[kBoxLocality]).size())));
    setFields(f);
    // Option 4's caption shows the name of the own glass.
    qobject_cast<QRadioButton*>(control("optGlass(4)"))->setText(q(a.calibration.Special_Glass));
    const bool activation = a.calibration.Glass_Index == kActivationGlass;
    // The activation state is applied again after the boxes are filled, so the zeta boxes stay
    // disabled and the irradiation code stays hidden.
    for (const char* n : {"txtInp(6)", "txtInp(7)"}) control(n)->setEnabled(!activation);
    for (const char* n : {"comboIrr", "lblRizsa(5)"}) control(n)->setVisible(!activation);
    syncGrid();
}

// Form_Activate runs on each activation except a return from a modal box; ownDialog_ records
// whether a modal widget was active when the window lost the focus.
void FrmDataIn::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (!isActiveWindow()) {
        // Lost to a modal box or dialog of its own: coming back is no activation.
        ownDialog_ = QApplication::activeModalWidget() != nullptr;
        return;
    }
    if (ownDialog_) {
        ownDialog_ = false;
        return;
    }
    Form_Activate();
}

EditorFields FrmDataIn::fields() const {
    EditorFields f;
    for (int i = 0; i < kHeaderBoxes; ++i)
        f.txtInp[static_cast<std::size_t>(i)] = qobject_cast<QLineEdit*>(control(boxName(i)))->text().toStdString();
    f.comboIrr = comboIrr_->currentText().toStdString();
    // isHidden reports an explicit hide even before the window itself is shown, so the cover state
    // reads correctly during loading.
    f.compositeCover = !control("pictHideIRR")->isHidden();
    return f;
}

void FrmDataIn::setFields(const EditorFields& f) {
    for (int i = 0; i < kHeaderBoxes; ++i)
        qobject_cast<QLineEdit*>(control(boxName(i)))->setText(q(f.txtInp[static_cast<std::size_t>(i)]));
    // setEditText shows the sample's code even when it is not in the list.
    comboIrr_->setEditText(q(f.comboIrr));
}

void FrmDataIn::setCalibrationFields() {
    const CalibrationFieldState s = SetCalibrationFields(ctx_.state);
    qobject_cast<QLabel*>(control("lblRizsa(18)"))->setText(q(s.label5));
    qobject_cast<QLabel*>(control("lblRizsa(16)"))->setText(q(s.label6));
    qobject_cast<QLineEdit*>(control("txtInp(6)"))->setText(q(s.box6));
    qobject_cast<QLineEdit*>(control("txtInp(7)"))->setText(q(s.box7));
    for (const char* n : {"txtInp(4)", "lblRizsa(8)"}) control(n)->setVisible(s.fluenceErrorShown);
    for (const char* n : {"txtInp(6)", "txtInp(7)"}) control(n)->setEnabled(s.zetaBoxesEnabled);
    for (const char* n : {"comboIrr", "lblRizsa(5)"}) control(n)->setVisible(s.irradiationShown);
    for (const char* n : {"txtInp(8)", "lblRizsa(17)"}) control(n)->setVisible(s.mineralBoxShown);
}

// The model's index changes at the click itself, and setCalibrationFields reads the new value from
// the model.
void FrmDataIn::optGlass_Click(int index) {
    ctx_.state.calibration.Glass_Index = static_cast<short>(index);
    setCalibrationFields();
}

void FrmDataIn::optMineral_Click(int index) {
    ctx_.state.calibration.Mineral_Index = static_cast<short>(index);
    setCalibrationFields();
}

void FrmDataIn::syncGrid() {
    syncing_ = true;
    // Only the cells the store reports as changed are rewritten, mapped from 1-based to 0-based
    // items.
    for (const auto& [column, row] : grid_.takeChangedCells())
        grid1_->item(row - 1, column - 1)->setText(q(grid_.text(column, row)));
    // This runs while syncing_ is true, so the currentCellChanged signal it raises is not fed back
    // to the store.
    grid1_->setCurrentCell(grid_.row() - 1, grid_.column() - 1);
    syncing_ = false;
    showCounters();
    showEcho();
}

void FrmDataIn::showCounters() {
    const Editor_Grid_State& s = ctx_.state.editorGrid;
    // Sums held as empty text mark a new sample; the sums and the row count then show blank, and
    // otherwise they are shown in general number format.
    const bool emptied = s.Grid_Sum_Ns.isText() && s.Grid_Sum_Ns.text().empty();
    auto sum = [emptied](const Value& v) { return emptied ? QString() : q(generalNumber(v.toNumber())); };
    qobject_cast<QLabel*>(control("lblSum(0)"))->setText(sum(s.Grid_Sum_Ns));
    qobject_cast<QLabel*>(control("lblSum(1)"))->setText(sum(s.Grid_Sum_Ni));
    qobject_cast<QLabel*>(control("lblSum(2)"))->setText(emptied ? QString() : QString::number(s.N_Rows));
    // lblSum_Change: the Paste button only while no row is counted.
    control("cmdPaste")->setVisible(s.N_Rows == 0);
    // The delete button is hidden while delete mode is on or no row is counted.
    control("cmdDelete")->setVisible(!deleteMode_ && s.N_Rows >= 1);
}

void FrmDataIn::showEcho() {
    // The undo button and the echo label are shown and hidden together.
    control("cmdUndo")->setVisible(grid_.undoShown());
    control("lblAblak")->setVisible(grid_.undoShown());
    qobject_cast<QLabel*>(control("lblAblak"))->setText(q(grid_.echo()));
}

void FrmDataIn::CountColumns() {
    grid_.countColumns();
    syncGrid();
}

// Every cell from row 1 to kGridRows and column 1 to kGridLastColumn is emptied through the store,
// followed by a single sync.
void FrmDataIn::clearGridTexts() {
    for (int r = 1; r <= kGridRows; ++r)
        for (int c = 1; c <= kGridLastColumn; ++c) grid_.setText(c, r, {});
    syncGrid();
}

// Messages go through the shared message service, and its answer is returned.
MsgAnswer FrmDataIn::message(const MessageRequest& request) { return ctx_.services.messages.show(request); }

void FrmDataIn::unload() { unloadWindow(ctx_, this); }

}  // namespace ft
