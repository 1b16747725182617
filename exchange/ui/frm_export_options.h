#pragma once
// The option windows of the AFTSolve, AFTInv and HeFTy exports. Each writes its
// choices into Export_Options and calls the writer; all three are modeless and are
// unloaded by OK (and by Cancel where they have one).
#include <QWidget>

#include "common/ui/sarvel_context.h"
#include "exchange/ui/dialog_builder.h"

namespace ft {

class FrmAFTSolveOpti : public QWidget {
    Q_OBJECT
public:
    explicit FrmAFTSolveOpti(SarvelContext& ctx, QWidget* parent = nullptr);
    DialogControls& controls() { return controls_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOK_Click();
    SarvelContext& ctx_;
    DialogControls controls_;
};

class FrmAFTInvOpti : public QWidget {
    Q_OBJECT
public:
    explicit FrmAFTInvOpti(SarvelContext& ctx, QWidget* parent = nullptr);
    DialogControls& controls() { return controls_; }

private:
    void optKinPar_Click(int index);
    void cmdOK_Click();
    void layOut(bool complete);
    SarvelContext& ctx_;
    DialogControls controls_;
};

class FrmHeFTyOpti : public QWidget {
    Q_OBJECT
public:
    explicit FrmHeFTyOpti(SarvelContext& ctx, QWidget* parent = nullptr);
    DialogControls& controls() { return controls_; }

private:
    void optKinPar_Click(int index);
    void cmdOK_Click();
    SarvelContext& ctx_;
    DialogControls controls_;
};

}  // namespace ft
