#pragma once
// What the three statistics windows share: built from their design tables, their
// controls by name through the platform's control port, and the close box unloading
// them as their Close buttons do.
#include <QWidget>
#include <map>
#include <string>

#include "sarvel/sample/ui/sarvel_context.h"
#include "platform/core/control_design.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/widget_control_port.h"

namespace ft {

class PictureBox;

class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    StatisticsWindow(SarvelContext& ctx, const WindowDesign& design, QWidget* parent = nullptr);

    // A designed control by name (nullptr for a name the design does not have).
    QWidget* control(const std::string& name) const;
    PictureBox* picture(const std::string& name) const;
    ControlPort& port() { return port_; }

protected:
    template <class W>
    W* designed(const std::string& name) const {
        return designedControl<W>(controls_, name);
    }
    void unload() { unloadWindow(ctx_, this); }

    SarvelContext& ctx_;

private:
    std::map<std::string, QWidget*> controls_;
    WidgetControlPort<> port_;
};

}  // namespace ft
