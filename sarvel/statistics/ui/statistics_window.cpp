#include "sarvel/statistics/ui/statistics_window.h"

#include "platform/ui/design_controls.h"
#include "platform/ui/picture_box.h"

namespace ft {

StatisticsWindow::StatisticsWindow(SarvelContext& ctx, const WindowDesign& design, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), port_(*this, ctx.services.messages, &ctx.windows) {
    applyWindowDesign(*this, *this, design);
    controls_ = makeControls(design, *this);
    port_.controls().adopt(controls_);
    // The close box unloads the window, as its Close button does.
    setAttribute(Qt::WA_DeleteOnClose);
}

QWidget* StatisticsWindow::control(const std::string& name) const {
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

PictureBox* StatisticsWindow::picture(const std::string& name) const { return qobject_cast<PictureBox*>(control(name)); }

}  // namespace ft
