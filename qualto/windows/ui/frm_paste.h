#pragma once
// Qualto's paste window: value-error pairs from the clipboard, shown in a grid for
// checking; OK makes them the data set, Close leaves the window.
#include <QWidget>

#include "qualto/windows/ui/qto_context.h"

class QTableWidget;

namespace ft::qto {

class FrmPaste : public QWidget {
    Q_OBJECT
public:
    explicit FrmPaste(QtoContext& ctx, QWidget* parent = nullptr);
    QTableWidget* grid() const { return grid1_; }

public slots:
    void cmdPaste_Click();
    void cmdOK_Click();
    void cmdClose_Click();

private:
    void Form_Load();
    void clearGrid();

    QtoContext& ctx_;
    QTableWidget* grid1_ = nullptr;
};

void registerPasteWindow(QtoContext& ctx);

}  // namespace ft::qto
