#pragma once
// A main window for the tests of the shared windows, which cannot link the real one:
// the real window's controls and menu bar, made from its design table and menu tree,
// behind the same widget control port, with its menu states at load; but no plots and
// no menu commands (File > Exit aside). A control of another window
// ("frmSecond.lblSEC2(0)") is looked up in that window, which is loaded hidden when it
// is not open; an unknown name is an error, as in the real window.
#include <QMainWindow>

#include "sarvel/sample/core/main_window_port.h"
#include "sarvel/sample/ui/sarvel_context.h"
#include "platform/ui/widget_control_port.h"

namespace ft {

class FakeMainWindow : public QMainWindow, public WidgetControlPort<MainWindowPort> {
    Q_OBJECT
    using Port = WidgetControlPort<MainWindowPort>;

public:
    explicit FakeMainWindow(SarvelContext& ctx, QWidget* parent = nullptr);

    // QWidget's own states stay reachable beside the port's by-name ones.
    using QMainWindow::isEnabled;
    using QMainWindow::isVisible;
    using QMainWindow::setEnabled;
    using QMainWindow::setFocus;
    using QMainWindow::setVisible;
    using Port::isEnabled;
    using Port::isVisible;
    using Port::repaint;
    using Port::setEnabled;
    using Port::setFocus;
    using Port::setVisible;

    // No plots: the drawing procedures draw nothing.
    void SPcalculatePlot() override {}
    void XYplot() override {}
    void RADIALplot() override {}
    void setINFO() override {}
    void SetXYParamChoices() override {}
    void LENplot() override {}

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace ft
