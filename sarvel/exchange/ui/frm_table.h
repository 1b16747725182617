#pragma once
// "Compile Table File": the summary table of the samples listed in the working
// folder's list file.
#include <QWidget>

#include "sarvel/sample/ui/sarvel_context.h"

class QLabel;

namespace ft {

class FrmTable : public QWidget {
    Q_OBJECT
public:
    explicit FrmTable(SarvelContext& ctx, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOK_Click();
    SarvelContext& ctx_;
    QLabel* lblTableList_ = nullptr;
    QLabel* lblTableDest_ = nullptr;
};

// Registers the exchange windows: the table window and the export option windows.
void registerExchangeWindows(SarvelContext& ctx);

}  // namespace ft
