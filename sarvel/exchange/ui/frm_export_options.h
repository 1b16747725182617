#pragma once
// The option windows of the AFTSolve, AFTInv and HeFTy exports. Each writes its
// choices into Export_Options and calls the writer; all three are modeless and are
// unloaded by OK (and by Cancel where they have one).
#include <QWidget>
#include <map>
#include <memory>
#include <string>

#include "sarvel/sample/ui/sarvel_context.h"
#include "sarvel/exchange/ui/option_arrays.h"

class QPushButton;
class QRadioButton;

namespace ft {

class FrmAFTSolveOpti : public QWidget {
    Q_OBJECT
public:
    explicit FrmAFTSolveOpti(SarvelContext& ctx, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOK_Click();
    SarvelContext& ctx_;
    QRadioButton* optChlor_ = nullptr;
    QRadioButton* optDpar_ = nullptr;
};

class FrmAFTInvOpti : public QWidget {
    Q_OBJECT
public:
    explicit FrmAFTInvOpti(SarvelContext& ctx, QWidget* parent = nullptr);

private:
    void optKinPar_Click(int index);
    void cmdOK_Click();
    void layOut(bool complete);
    SarvelContext& ctx_;
    std::map<std::string, QWidget*> controls_;
    std::unique_ptr<OptionArrays> options_;
};

class FrmHeFTyOpti : public QWidget {
    Q_OBJECT
public:
    explicit FrmHeFTyOpti(SarvelContext& ctx, QWidget* parent = nullptr);

private:
    void optKinPar_Click(int index);
    void cmdOK_Click();
    SarvelContext& ctx_;
    QPushButton* cmdOK_ = nullptr;
    std::unique_ptr<OptionArrays> options_;
};

}  // namespace ft
