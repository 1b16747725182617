#pragma once
// Qualto's sample editor: the loaded counted sample shown with its description, its
// calibration and one grid row per grain. The grid can always be edited (counts, the
// optional columns, the selection marks that reject grains); the description and
// calibration are open only after a MacTrack import. OK makes the edit the data set
// and the main window redraws; Cancel and the close box store nothing.
#include <QWidget>
#include <map>
#include <memory>
#include <string>

#include "qualto/windows/ui/qto_context.h"
#include "grain_tools/core/editor_fields.h"
#include "grain_tools/core/grid_editing.h"
#include "platform/ui/widget_control_port.h"

class QComboBox;
class QKeyEvent;
class QTableWidget;

namespace ft::qto {

class FrmDataIn : public QWidget {
    Q_OBJECT
public:
    explicit FrmDataIn(QtoContext& ctx, QWidget* parent = nullptr);

    // Fills the header boxes from the data set again; the grid keeps its edits. Runs when
    // the window is shown, not when it merely gets the focus back.
    void Form_Activate();
    QWidget* control(const std::string& name) const;
    QTableWidget* grid() const { return grid1_; }
    GridEditor& gridEditor() { return *grid_; }
    EditorFields fields() const;

    void setVisible(bool visible) override;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    void optGlass_Click(int index);
    void optMineral_Click(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void buildGrid();
    void Form_Load();
    void setCalibrationFields();
    void setFields(const EditorFields& f);
    void syncGrid();
    void showAllGridTexts();
    bool gridKey(QKeyEvent* key);
    bool irradiationKey(QKeyEvent* key);
    bool headerKey(int box, QKeyEvent* key);
    void headerEdited(int box);
    void unload();

    QtoContext& ctx_;
    std::unique_ptr<GridEditor> grid_;
    std::map<std::string, QWidget*> controls_;
    WidgetControlPort<> port_;  // the window's controls by name
    QTableWidget* grid1_ = nullptr;
    int gridExtraWidth_ = 0;  // pixels the grid grew to show every column whole
    QComboBox* comboIrr_ = nullptr;
    std::string loadedGridSize_;  // box 9 as loading wrote it
    bool syncing_ = false;
    bool closing_ = false;  // OK or Cancel unloads: the close box's handling is skipped
};

void registerSampleEditor(QtoContext& ctx);

}  // namespace ft::qto
