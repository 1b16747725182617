#pragma once
// frmMapping, "Mapping of Component Means": the two ranges of the mapping, refilled
// from the last grid each time it becomes the active window. Copy and Save start the
// run on the main window once the ranges pass their checks; the dialog then closes.
#include <QWidget>
#include <array>

#include "qualto/windows/ui/qto_context.h"

class QLineEdit;

namespace ft::qto {

class FrmMapping : public QWidget {
    Q_OBJECT
public:
    explicit FrmMapping(QtoContext& ctx, QWidget* parent = nullptr);

public slots:
    void cmdCopy_Click();
    void cmdSave_Click();
    void cmdCancel_Click();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Activate();
    void Start_Mapping();

    QtoContext& ctx_;
    std::array<QLineEdit*, 6> fields_{};
    bool running_ = false;
};

}  // namespace ft::qto
