#pragma once
// frmMain, the first program's main window: every plot area, the result panel, the
// header row and the whole menu bar, built from the window's design table and menu
// tree. It is the main-window port of the module procedures (its controls by name
// through the platform's widget control port; the drawing procedures here), runs the
// menu commands and its own load and activation steps, and ends the program when it
// is closed.
#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sarvel/sample/core/main_window_port.h"
#include "sarvel/sample/ui/sarvel_context.h"
#include "sarvel/main_window/core/command_host.h"
#include "platform/ui/control_array.h"
#include "platform/ui/widget_control_port.h"

class QAction;
class QLabel;

namespace ft {

class PictureBox;
class QtCommandHost;
struct MenuContext;

class FrmMainWindow : public QMainWindow, public WidgetControlPort<MainWindowPort> {
    Q_OBJECT
    using Port = WidgetControlPort<MainWindowPort>;

public:
    explicit FrmMainWindow(SarvelContext& ctx, QWidget* parent = nullptr);
    ~FrmMainWindow() override;

    // Controls by name ("lblData(3)", "pictXY", "Frame1"), null when there is none;
    // menu items by name as QAction.
    QWidget* control(const std::string& name) const { return controls().widget(name); }
    PictureBox* pictureBox(const std::string& name) const { return controls().pictureBox(name); }
    QLabel* label(const std::string& name) const { return controls().label(name); }
    QAction* menuItem(const std::string& name) const { return controls().action(name); }
    // A label array ("lblRL"), for elements created at run time.
    ControlArray<QLabel>& labelArray(const std::string& base) { return controls().labelArray(base); }

    // Readers and writers of other formats that the Import and Export menus call.
    ModuleProcedures& modules() { return modules_; }
    // How the program ends (File > Exit, the close box); tests replace it.
    void setEndProgram(std::function<void()> end);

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

    // The sample line (file name, locality, sample code, petrography, stratigraphy)
    // shows a text longer than its label shortened, and reads back the whole text.
    void setCaption(const std::string& c, const std::string& text) override;
    std::string caption(const std::string& c) const override;

    // The drawing procedures of the recalculation chain.
    void setINFO() override;
    void SPcalculatePlot() override;
    void XYplot() override;
    void RADIALplot() override;
    void LENplot() override;
    void SetXYParamChoices() override;

    // The window's own steps: load (once, before it is first shown) and activation.
    void Form_Load();
    void Form_Activate();

public slots:
    void mnuFileItem_Click(int index);
    void mnuImportItem_Click(int index);
    void mnuExportItem_Click(int index);
    void mnuCompareItem_Click(int index);
    void mnuPrintItem_Click(int index);
    void mnuLengthItem_Click(int index);
    void mnuInput_Click();
    void mnuCopySel_Click();
    void mnuCopySelHEAD_Click();
    void mnuCopyNum_Click();
    void mnuCopyNumHEAD_Click();
    void mnuReject_Click();
    void mnuCalcItem_Click(int index);
    void mnuSetItem_Click(int index);
    void mnuPlotItem_Click(int index);
    void mnuHelpItem_Click(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // frm_main_controls.cpp
    void buildControls();
    // frm_main_menus.cpp
    void buildMenus();
    void dispatchMenuItem(const std::string& name);

    MenuContext menuContext();
    void resultPanelMouseDown(int button);
    void infoMouseDown(int button);

    SarvelContext& ctx_;
    std::unique_ptr<QtCommandHost> host_;
    ModuleProcedures modules_;
    bool loaded_ = false;
    bool dialogWasUp_ = false;
};

// Registers the main window under "frmMain", in place of any earlier registration.
void registerMainWindow(SarvelContext& ctx);

}  // namespace ft
