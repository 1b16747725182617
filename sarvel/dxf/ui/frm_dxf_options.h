#pragma once
// frmDXFOptions, "DXF-file Export": built from its design table; showing it loads the
// boxes, OK stores them, unloads the window and writes the drawing.
#include <QWidget>

#include "sarvel/sample/ui/sarvel_context.h"
#include "platform/ui/control_array.h"

class QCheckBox;
class QPushButton;

namespace ft {

class FrmDXFOptions : public QWidget {
    Q_OBJECT
public:
    explicit FrmDXFOptions(SarvelContext& ctx, QWidget* parent = nullptr);

public slots:
    void cmdOK_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    SarvelContext& ctx_;
    ControlArray<QCheckBox> chkDXF_put_{"chkDXF_put"};
};

// Registers the window under "frmDXFOptions"; File > Export > DXF shows it.
void registerDxfWindows(SarvelContext& ctx);

}  // namespace ft
