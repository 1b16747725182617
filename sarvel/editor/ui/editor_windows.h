#pragma once
// The editor's small windows: the paste window (frmPaste) and the crystal selection
// (frmReject); the help on the grid's columns is the shared frmDATA_HLP.
#include <QWidget>

#include "sarvel/sample/ui/sarvel_context.h"

class QLabel;
class QLineEdit;

namespace ft {

class FrmPaste : public QWidget {
    Q_OBJECT
public:
    explicit FrmPaste(SarvelContext& ctx, QWidget* parent = nullptr);
public slots:
    void cmdPaste_Click();
    void cmdClose_Click();

private:
    SarvelContext& ctx_;
};

class FrmReject : public QWidget {
    Q_OBJECT
public:
    explicit FrmReject(SarvelContext& ctx, QWidget* parent = nullptr);
public slots:
    void cmdRejectAll_Click();
    void cmdRestore_Click();
    // Returns whether the window may close (at least two crystals selected).
    bool cmdOK_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    SarvelContext& ctx_;
    QLineEdit* txtREre_ = nullptr;
    QLineEdit* txtREre_re_ = nullptr;
    bool finishing_ = false;
};

}  // namespace ft
