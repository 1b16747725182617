// Qualto's sample editor: its controls from the design table, loading and activation.
#include "qualto/windows/ui/frm_data_in.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>

#include "qualto/windows/core/frm_data_in_design.h"
#include "qualto/data/core/sample_editor.h"
#include "qualto/data/core/sample_editor_view.h"
#include "grain_tools/core/sample_editor_design.h"
#include "platform/core/element_name.h"
#include "platform/core/number_format.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"
#include "grain_tools/ui/grain_grid_layout.h"
#include "platform/ui/twips.h"

namespace ft::qto {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Order matters: the controls are made from the design table before the grid and its signals are
// set up, and Form_Load runs last because it reads both the named controls and the grid editor.
FrmDataIn::FrmDataIn(QtoContext& ctx, QWidget* parent)
    : QWidget(parent),
      ctx_(ctx),
      grid_(std::make_unique<GridEditor>(*ctx.editorGrid)),
      port_(*this, ctx.services.messages, &ctx.windows) {
    // The window's font is the first designed control's font, so the design table needs at least
    // one control.
    const WindowDesign& design = frmDataInDesign();
    applyWindowDesign(*this, *this, design);
    setFont(designFont(design.controls.front().font));
    controls_ = makeControls(design, *this);
    // The port gets the same name-to-widget map, so its messages and lookups see these controls.
    port_.controls().adopt(controls_);
    comboIrr_ = designedControl<QComboBox>(controls_, "comboIrr");
    comboIrr_->setEditable(true);  // it shows the sample's code, listed or not
    // Typing in the box is refused by the key filter, and NoInsert also keeps an entered text out
    // of the list.
    comboIrr_->setInsertPolicy(QComboBox::NoInsert);
    grid1_ = designedControl<QTableWidget>(controls_, "Grid1");
    connectControls();
    buildGrid();
    Form_Load();
}

// at throws std::out_of_range for a name the design table did not make.
QWidget* FrmDataIn::control(const std::string& name) const { return controls_.at(name); }

void FrmDataIn::connectControls() {
    auto button = [this](const char* name) { return designedControl<QPushButton>(controls_, name); };
    onClick(button("cmdOK"), [this] { cmdOK_Click(); });
    onClick(button("cmdCancel"), [this] { cmdCancel_Click(); });
    onClick(button("cmdHelp"), [this] { cmdHelp_Click(); });
    // The option indexes run 1 to 7 for glass and 1 to 4 for mineral, and each click handler
    // receives its own index.
    for (int i = 1; i <= 7; ++i)
        connect(designedControl<QRadioButton>(controls_, elementName("optGlass", i)), &QRadioButton::clicked, this,
                [this, i] { optGlass_Click(i); });
    for (int i = 1; i <= 4; ++i)
        connect(designedControl<QRadioButton>(controls_, elementName("optMineral", i)), &QRadioButton::clicked, this,
                [this, i] { optMineral_Click(i); });
    // Every header box gets the key filter; text-record boxes also report edits, so a pasted
    // double quote is caught as well as a typed one.
    for (int i = 0; i < kHeaderBoxes; ++i) {
        control(boxName(i))->installEventFilter(this);
        if (isTextRecordBox(i))
            connect(designedControl<QLineEdit>(controls_, boxName(i)), &QLineEdit::textEdited, this,
                    [this, i] { headerEdited(i); });
    }
    // Keys typed in an editable combo reach its line edit, so both objects are filtered.
    comboIrr_->installEventFilter(this);
    comboIrr_->lineEdit()->installEventFilter(this);
}

void FrmDataIn::buildGrid() {
    // layOutGrainGrid returns the extra pixels the grid needs; Form_Load and Form_Activate widen
    // the window by this amount.
    gridExtraWidth_ = layOutGrainGrid(*grid1_);
    grid1_->installEventFilter(this);
    // Mouse presses land on the viewport, not the table, so it needs its own filter.
    grid1_->viewport()->installEventFilter(this);
    connect(grid1_, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) {
        // GridEditor counts cells from 1, the table from 0: table row 0, column 2 becomes
        // setCurrent(1, 3). syncing_ skips the echo of syncGrid's own setCurrentCell, and a
        // negative index means no cell is current.
        if (!syncing_ && row >= 0 && column >= 0) grid_->setCurrent(row + 1, column + 1);
    });
    connect(grid1_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        grid_->setCurrent(row + 1, column + 1);
        grid_->doubleClick();
        syncGrid();
    });
}

void FrmDataIn::Form_Load() {
    const QtoData& d = ctx_.state;
    resizeInTwips(this, kEditClient.width, kEditClient.height);
    resize(width() + gridExtraWidth_, height());  // the grid grown to show every column
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    // A Data_State above 4 disables Frame2 and shows the two hide pictures; raise puts them above
    // the controls they cover.
    const bool composite = d.flags.Data_State > 4;
    control("Frame2")->setEnabled(!composite);
    for (const char* n : {"pictHideIRR", "pictHideGLASS"}) {
        control(n)->setVisible(composite);
        control(n)->raise();
    }
    auto* file = qobject_cast<QLabel*>(control("lblRizsa(15)"));
    file->setText(q(d.files.Data_File_Name));
    for (const char* n : {"lblRizsa(0)", "lblRizsa(15)"}) control(n)->show();
    for (const char* n : {"lblRizsa(8)", "txtInp(4)"}) control(n)->hide();
    // The formatted grid size is kept so that each later Form_Activate passes the same text to
    // sampleEditorBoxes.
    loadedGridSize_ = generalNumber(d.settings.Grid_Area_Set);
    qobject_cast<QLineEdit*>(control("txtInp(9)"))->setText(q(loadedGridSize_));
    if (d.files.Dlg_File_Name == "Untitled") {
        control("lblRizsa(0)")->hide();
        file->setText("NEW INPUT");
    }
    // Choosing an option from code runs its click, as a user's choice would.
    if (const int g = d.calibration.Glass_Index; g > 0 && g <= 7) {
        qobject_cast<QRadioButton*>(control(elementName("optGlass", g)))->setChecked(true);
        optGlass_Click(g);
    }
    if (const int m = d.calibration.Mineral_Index; m > 0 && m <= 4) {
        qobject_cast<QRadioButton*>(control(elementName("optMineral", m)))->setChecked(true);
        optMineral_Click(m);
    }
    const Settings_Record& s = d.settings;
    // Codes 0..Irr_Last are listed, capped at kMaxIrradiations - 1; a negative Irr_Last lists
    // none.
    for (int j = 0; j <= std::min(s.Irr_Last, kMaxIrradiations - 1); ++j) comboIrr_->addItem(q(s.Irr_Code[j]));
    // Page rows are the rows that fit, minus one; max(1, ...) avoids dividing by zero. With a
    // height of 300 and rows of 30, that gives 10 - 1 = 9.
    grid_->setPageRows(grid1_->height() / std::max(1, grid1_->verticalHeader()->defaultSectionSize()) - 1);
    loadSampleEditorGrid(d, *grid_);
    // Every cell is written once here; afterwards syncGrid writes only the cells the editor
    // reports as changed.
    showAllGridTexts();
    syncGrid();
}

void FrmDataIn::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

// Shown again while open (Show Raw Data, or the import once more): the boxes are filled
// again. A mere return of the focus keeps what the user typed into them.
void FrmDataIn::setVisible(bool visible) {
    // The old state must be read before the base call, because afterwards isVisible already
    // returns the new state.
    const bool wasVisible = isVisible();
    QWidget::setVisible(visible);
    if (visible && wasVisible) Form_Activate();
}

void FrmDataIn::Form_Activate() {
    const QtoData& d = ctx_.state;
    for (const char* n : {"cmdSave2", "cmdCancel2", "lblRizsa(11)"}) control(n)->hide();
    for (const char* n : {"lblRizsa(15)", "Frame1"}) control(n)->show();
    control("lblRizsa(0)")->setVisible(d.files.Dlg_File_Name != "Untitled");
    // The size is set again on each activation, widened by the grid's extra width as in Form_Load.
    resizeInTwips(this, kEditClient.width, kEditClient.height);
    resize(width() + gridExtraWidth_, height());  // the grid grown to show every column
    qobject_cast<QLineEdit*>(control("txtInp(0)"))->setMaxLength(localityLength(d));
    EditorFields f = sampleEditorBoxes(d, loadedGridSize_);
    // isHidden is true only while pictHideIRR is explicitly hidden, so the cover follows the
    // composite state set in Form_Load.
    f.compositeCover = !control("pictHideIRR")->isHidden();
    setFields(f);
    qobject_cast<QRadioButton*>(control("optGlass(4)"))->setText(q(d.settings.Special_Glass));
    // Nothing in this method enables boxes 6 and 7 again once they are disabled.
    if (zetaBoxesLocked(d))
        for (const char* n : {"txtInp(6)", "txtInp(7)"}) control(n)->setEnabled(false);
}

EditorFields FrmDataIn::fields() const {
    EditorFields f;
    for (int i = 0; i < kHeaderBoxes; ++i)
        f.txtInp[static_cast<std::size_t>(i)] = qobject_cast<QLineEdit*>(control(boxName(i)))->text().toStdString();
    f.comboIrr = comboIrr_->currentText().toStdString();
    f.compositeCover = !control("pictHideIRR")->isHidden();
    return f;
}

void FrmDataIn::setFields(const EditorFields& f) {
    for (int i = 0; i < kHeaderBoxes; ++i)
        qobject_cast<QLineEdit*>(control(boxName(i)))->setText(q(f.txtInp[static_cast<std::size_t>(i)]));
    // setEditText shows the code even when it is not one of the listed items.
    comboIrr_->setEditText(q(f.comboIrr));
}

void FrmDataIn::setCalibrationFields() {
    // Every caption and box value comes from sampleEditorCalibration on the current state, so the
    // option clicks store their index before calling this.
    const SampleEditorCalibration s = sampleEditorCalibration(ctx_.state);
    qobject_cast<QLabel*>(control("lblRizsa(18)"))->setText(q(s.rhoDCaption));
    qobject_cast<QLabel*>(control("lblRizsa(16)"))->setText(q(s.zetaCaption));
    qobject_cast<QLineEdit*>(control("txtInp(6)"))->setText(q(s.box6));
    qobject_cast<QLineEdit*>(control("txtInp(7)"))->setText(q(s.box7));
    for (const char* n : {"txtInp(4)", "lblRizsa(8)"}) control(n)->setVisible(s.fluenceErrorShown);
    // When locked, boxes 6 and 7 are disabled, and nothing here enables them again.
    if (s.lockZetaBoxes)
        for (const char* n : {"txtInp(6)", "txtInp(7)"}) control(n)->setEnabled(false);
    for (const char* n : {"txtInp(8)", "lblRizsa(17)"}) control(n)->setVisible(s.mineralBoxShown);
}

void FrmDataIn::optGlass_Click(int index) {
    ctx_.state.calibration.Glass_Index = static_cast<short>(index);
    setCalibrationFields();
}

void FrmDataIn::optMineral_Click(int index) {
    ctx_.state.calibration.Mineral_Index = static_cast<short>(index);
    setCalibrationFields();
}

void FrmDataIn::showAllGridTexts() {
    // Both loops run from 1 in the editor's numbering, and each cell maps to table item (r - 1, c
    // - 1).
    for (int r = 1; r <= kGridRows; ++r)
        for (int c = 1; c <= kGridLastColumn; ++c) grid1_->item(r - 1, c - 1)->setText(q(grid_->text(c, r)));
}

void FrmDataIn::syncGrid() {
    // Moving the current cell emits currentCellChanged; the flag makes that handler ignore it, so
    // the editor is not told the position it already has.
    syncing_ = true;
    for (const auto& [column, row] : grid_->takeChangedCells())
        grid1_->item(row - 1, column - 1)->setText(q(grid_->text(column, row)));
    grid1_->setCurrentCell(grid_->row() - 1, grid_->column() - 1);
    syncing_ = false;
    const Editor_Grid_State& s = *ctx_.editorGrid;
    qobject_cast<QLabel*>(control("lblSum(0)"))->setText(q(s.Grid_Sum_Ns.toText()));
    qobject_cast<QLabel*>(control("lblSum(1)"))->setText(q(s.Grid_Sum_Ni.toText()));
    qobject_cast<QLabel*>(control("lblSum(2)"))->setText(QString::number(s.N_Rows));
    // Delete appears only when there is at least one row; Undo and the lblAblak echo share
    // undoShown.
    control("cmdDelete")->setVisible(s.N_Rows >= 1);
    control("cmdUndo")->setVisible(grid_->undoShown());
    control("lblAblak")->setVisible(grid_->undoShown());
    qobject_cast<QLabel*>(control("lblAblak"))->setText(q(grid_->echo()));
}

void FrmDataIn::unload() {
    // Set before unloading, so closeEvent does not clear N_Rows, which would discard the rows OK
    // just kept.
    closing_ = true;
    unloadWindow(ctx_, this);
}

void registerSampleEditor(QtoContext& ctx) {
    // The factory keeps a reference to ctx, so the context has to outlive the registry's use of
    // it.
    ctx.windows.registerWindow("frmDATA_IN", [&ctx] { return new FrmDataIn(ctx); });
}

}  // namespace ft::qto
