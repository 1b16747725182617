#pragma once
// The sample editor frmDATA_IN: the header of the sample with its calibration fields on
// the left, the grain grid on the right. Edit mode (File > New, Edit Data, the result
// panel's right click) or the small save-selected mode (Save As with deselected grains).
// The grid's content lives in the program-wide Editor_Grid_State and outlives the window.
#include <QWidget>
#include <map>
#include <string>

#include "sarvel/sample/ui/sarvel_context.h"
#include "grain_tools/core/editor_fields.h"
#include "grain_tools/core/grid_editing.h"
#include "platform/ui/widget_control_port.h"

class QTableWidget;
class QLabel;
class QLineEdit;
class QComboBox;

namespace ft {

class FrmDataIn : public QWidget {
    Q_OBJECT
public:
    explicit FrmDataIn(SarvelContext& ctx, QWidget* parent = nullptr);

    // Sets the mode and fills the header from the sample model; runs at every activation.
    void Form_Activate();
    // Commits the current cell, counts the rows and shows the sums.
    void CountColumns();
    // The clipboard's grain table into the empty grid (the paste window's Paste).
    void PasteFromClipboard();
    // Empties columns 1..13 of every row of the grid (not its store).
    void clearGridTexts();

    // A designed control by name (std::out_of_range for a name the window lacks).
    QWidget* control(const std::string& name) const;
    ControlPort& port() { return port_; }
    GridEditor& gridEditor() { return grid_; }
    EditorFields fields() const;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdSave2_Click();
    void cmdCancel2_Click();
    void cmdPaste_Click();
    void cmdHelp_Click();
    void cmdToday_Click();
    void cmdUndo_Click();
    void cmdDelete_Click();
    void cmdCancDel_Click();
    void cmdSelectAll_Click();
    void cmdDeselectAll_Click();
    void optGlass_Click(int index);
    void optMineral_Click(int index);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildGrid();
    void Form_Load();
    void setEditLayout();
    void setSaveSelectedLayout();
    void setCalibrationFields();
    void setFields(const EditorFields& f);
    void syncGrid();
    void showCounters();
    void showEcho();
    void leaveDeleteMode(bool showDelete);
    void deleteTypedCrystal();
    bool gridKey(QKeyEvent* key);
    bool headerKey(int box, QKeyEvent* key);
    void headerEdited(int box);
    void rememberFlags();
    void unload();
    void dropEdits();
    MsgAnswer message(const MessageRequest& request);

    SarvelContext& ctx_;
    GridEditor grid_;
    std::map<std::string, QWidget*> controls_;
    WidgetControlPort<> port_;  // the window's controls by name
    QTableWidget* grid1_ = nullptr;
    int gridExtraWidth_ = 0;  // pixels the grid grew to show every column whole
    QComboBox* comboIrr_ = nullptr;
    bool deleteMode_ = false;
    bool selectedOnly_ = false;  // laid out to save the selected grains
    bool syncing_ = false;
    // The window lost the focus to a modal box or dialog: its return is no activation.
    bool ownDialog_ = false;
    // The grains' flags as loaded: Cancel puts them back after Select all / Deselect all.
    bool flagsTouched_ = false;
    GrainArray<float> loadedFlags_{};
    int loadedAccepted_ = 0;
};

// Registers frmDATA_IN, frmDATA_HLP, frmPaste and frmReject with the context's registry.
void registerEditorWindows(SarvelContext& ctx);

}  // namespace ft
