#pragma once
// A grain-check window of either program, built from its design table
// (grain_tools/core/grain_check_design.h): bold blue captions lblXYpoint, the value labels
// lblXYcheck that the main window fills, and Close. Each program's registry owns the
// window; Close hands it to the program, which unloads it, and the next pick builds it
// afresh.
#include <QWidget>
#include <functional>

#include "platform/core/control_design.h"

namespace ft {

class GrainCheckWindow : public QWidget {
    Q_OBJECT
public:
    using Unload = std::function<void(QWidget*)>;
    GrainCheckWindow(const WindowDesign& design, Unload unload, QWidget* parent = nullptr);

public slots:
    void cmdClose_Click();

private:
    Unload unload_;
};

}  // namespace ft
