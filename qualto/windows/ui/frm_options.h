#pragma once
// frmOptions, "Qualto  Options": filled from the option state each time it becomes the
// active window; OK stores what passes its checks and redraws the main window, Cancel
// and the close box store nothing (the distribution was stored at its click).
#include <QWidget>
#include <map>
#include <string>

#include "qualto/windows/core/options_dialog.h"
#include "qualto/windows/ui/qto_context.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace ft::qto {

class FrmOptions : public QWidget {
    Q_OBJECT
public:
    explicit FrmOptions(QtoContext& ctx, QWidget* parent = nullptr);

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void chkSpeShow_Click();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Activate();
    frmOptions::Fields fields() const;
    QLineEdit* box(const std::string& name) const { return boxes_.at(name); }

    QtoContext& ctx_;
    std::map<std::string, QLineEdit*> boxes_;
    std::map<std::string, QCheckBox*> checks_;
    QRadioButton* optFit_[4] = {};
    QRadioButton* optDistr_[2] = {};
    QWidget* frame6_ = nullptr;
    double shownMax1_ = 0, shownMax2_ = 0;
};

}  // namespace ft::qto
