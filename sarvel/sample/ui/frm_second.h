#pragma once
// The second-file window. Comparison: the loaded sample (File I) beside the header of
// a second data file (File II); OK checks that the two can be combined and appends the
// second file, Cancel drops it. Saving combined data: the header of the file to be
// written is proposed from both sources; Save As stores it and writes an amalgamated
// sample data file (Data_State 3) or a composite grain-age file (5 to 9).
#include <QWidget>
#include <array>

#include "sarvel/sample/ui/sarvel_context.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ft {

class FrmSecond : public QWidget {
    Q_OBJECT
public:
    explicit FrmSecond(SarvelContext& ctx, QWidget* parent = nullptr);

    // Sets up the saving modes; runs each time the window becomes active. The proposed
    // header is filled once per opening only: the return from the window's own message
    // box or file dialog activates it too and must keep what the user typed.
    void Form_Activate();
    // What the comparison caller does after showing the window: the comparison size
    // (the third column lies outside) and no Save As button.
    void showForComparison();

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdSave_Click();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void showSecondColumn(int crystals);
    void setSavingLayout();
    bool saveAmalgamated();
    bool saveComposite();

    SarvelContext& ctx_;
    bool proposalsDue_ = true;  // until the first saving-mode activation of this opening
    std::array<QLabel*, 11> lblSECrizsa_{};
    std::array<QLabel*, 8> lblSEC_{};
    std::array<QLabel*, 8> lblSEC2_{};
    std::array<QLineEdit*, 8> txtComp_{};  // items 1, 2, 3, 4, 6, 7
    QLabel* label12_ = nullptr;
    QLabel* label1_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
};

}  // namespace ft
