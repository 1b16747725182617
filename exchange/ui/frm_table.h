#pragma once
// "Compile Table File": the summary table of the samples listed in the working
// folder's list file.
#include <QWidget>

#include "common/ui/sarvel_context.h"
#include "exchange/ui/dialog_builder.h"

namespace ft {

class FrmTable : public QWidget {
    Q_OBJECT
public:
    explicit FrmTable(SarvelContext& ctx, QWidget* parent = nullptr);
    DialogControls& controls() { return controls_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOK_Click();
    SarvelContext& ctx_;
    DialogControls controls_;
};

// Registers the exchange windows, and has the main window call the imports and
// exports of this folder from its menus. Call after registerMainWindow.
void registerExchangeWindows(SarvelContext& ctx);

}  // namespace ft
