#pragma once
// Qualto's general data editor: the data set of values with errors as a grid of
// comment, value and error that takes digits and one decimal point per cell; delete by
// number, OK (the rows become the data set, the main window redraws) and Cancel.
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qualto/windows/ui/qto_context.h"
#include "grain_tools/core/grid_editing.h"
#include "platform/ui/design_controls.h"

class QTableWidget;
class QLineEdit;

namespace ft::qto {

class FrmDataGeneral : public QWidget {
    Q_OBJECT
public:
    explicit FrmDataGeneral(QtoContext& ctx, QWidget* parent = nullptr);
    QTableWidget* grid() const { return grid1_; }
    GridEditor& editor() { return *grid_; }
    void Form_Activate();

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdCancDel_Click();
    void cmdUndo_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void buildGrid();
    void syncGrid();
    void showSums();
    void deleteTypedCrystal();
    void leaveDeleteMode();
    QWidget* control(const char* name) const;

    QtoContext& ctx_;
    std::unique_ptr<GridEditor> grid_;
    std::map<std::string, QWidget*> controls_;
    QTableWidget* grid1_ = nullptr;
    QLineEdit* txtDelNumber_ = nullptr;
    // The grid's size and the places right of it as designed, and the comment column's
    // least width.
    QSize gridSize_;
    std::vector<std::pair<QWidget*, QPoint>> rightOfGrid_;
    int commentWidth_ = 0;
};

void registerGeneralEditor(QtoContext& ctx);

}  // namespace ft::qto
