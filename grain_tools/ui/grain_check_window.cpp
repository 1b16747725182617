#include "grain_tools/ui/grain_check_window.h"

#include <QPushButton>

#include "platform/ui/design_controls.h"

namespace ft {

GrainCheckWindow::GrainCheckWindow(const WindowDesign& design, Unload unload, QWidget* parent)
    : QWidget(parent, Qt::Window), unload_(std::move(unload)) {
    applyWindowDesign(*this, *this, design);
    const auto made = makeControls(design, *this);
    connect(designedControl<QPushButton>(made, "cmdClose"), &QPushButton::clicked, this,
            &GrainCheckWindow::cmdClose_Click);
}

void GrainCheckWindow::cmdClose_Click() { unload_(this); }

}  // namespace ft
