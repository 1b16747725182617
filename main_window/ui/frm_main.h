#pragma once
// frmMain, the first program's main window: every plot area, the result panel, the
// header row and the whole menu bar, built from the window's design table. It is the
// main-window port of the module procedures (captions, states, fonts, places, user
// scales and picture boxes of its controls by name; controls of other windows as
// "frmZeta.cmdActual"), runs the menu commands and its own load and activation steps,
// and ends the program when it is closed.
#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/core/main_window_port.h"
#include "common/ui/sarvel_context.h"
#include "main_window/core/command_host.h"
#include "platform/ui/control_array.h"

class QAction;
class QLabel;

namespace ft {

class PictureBox;
class QtCommandHost;
struct ControlDesign;
struct MenuContext;

class FrmMainWindow : public QMainWindow, public MainWindowPort {
    Q_OBJECT
public:
    explicit FrmMainWindow(SarvelContext& ctx, QWidget* parent = nullptr);
    ~FrmMainWindow() override;

    // Controls by name ("lblData(3)", "pictXY", "Frame1"); menu items by name as QAction.
    QWidget* control(const std::string& name) const;
    PictureBox* pictureBox(const std::string& name) const;
    QLabel* label(const std::string& name) const;
    QAction* menuItem(const std::string& name) const;
    // A label array ("lblRL"), for elements created at run time.
    ControlArray<QLabel>& labelArray(const std::string& base);

    // Readers and writers of other formats that the Import and Export menus call.
    ModuleProcedures& modules() { return modules_; }
    // How the program ends (File > Exit, the close box); tests replace it.
    void setEndProgram(std::function<void()> end);

    // MainWindowPort
    MsgAnswer message(const MessageRequest& request) override;
    void beep() override;
    void setCaption(const std::string& control, const std::string& text) override;
    std::string caption(const std::string& control) const override;
    void setEnabled(const std::string& control, bool enabled) override;
    bool isEnabled(const std::string& control) const override;
    void setVisible(const std::string& control, bool visible) override;
    void setFontStyle(const std::string& control, bool bold, bool underline) override;
    void repaint() override;
    void cls(const std::string& control) override;
    void setHeight(const std::string& control, int twips) override;
    void setBounds(const std::string& control, int left, int top, int width, int height) override;
    void setUserScale(const std::string& control, double left, double top, double width, double height) override;
    void setFontSize(const std::string& control, double points) override;
    Surface* surface(const std::string& box) override;
    void placeInBox(const std::string& label, const std::string& box, double left, double top, double width,
                    double height) override;
    BoxExtent labelSizeInBox(const std::string& label, const std::string& box) const override;
    void loadControl(const std::string& element) override;
    void unloadControl(const std::string& element) override;
    void setFocus(const std::string& control) override;
    using QMainWindow::setFocus;
    // Places and shown states read back (frm_main_spectrum_port.cpp).
    ControlBounds controlBounds(const std::string& control) const override;
    void setLeft(const std::string& control, double twips) override;
    void setTop(const std::string& control, double twips) override;
    bool isVisible(const std::string& control) const override;
    using QMainWindow::isVisible;

    // Public drawing procedures; the plots fill them in.
    void SPdrawScale();
    void setINFO() override;
    void SPcalculatePlot() override;
    void SPcalculateSECOND();
    void XYplot() override;
    void RADIALplot() override;
    void BARplot();
    void BARplotSECOND();
    void SPcalculateCHIpass();
    void LENplot() override;
    void SetXYParamChoices() override;

    // QWidget's own setVisible and setEnabled stay reachable beside the port's.
    using QMainWindow::setEnabled;
    using QMainWindow::setVisible;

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // frm_main_controls.cpp
    void buildControls();
    // frm_main_menus.cpp
    void buildMenus();
    void dispatchMenuItem(const std::string& name);
    // frm_main_port.cpp
    QObject* object(const std::string& name) const;

    MenuContext menuContext();
    void resultPanelMouseDown(int button);
    void infoMouseDown(int button);

    SarvelContext& ctx_;
    std::unique_ptr<QtCommandHost> host_;
    ModuleProcedures modules_;
    std::map<std::string, QWidget*> controls_;
    std::map<std::string, ControlArray<QLabel>> labelArrays_;
    // Captions and states of controls that do not exist (yet), kept for reading back.
    struct Unbuilt {
        std::string caption;
        bool enabled = true;
        bool visible = true;
    };
    std::map<std::string, Unbuilt> unbuilt_;
    bool loaded_ = false;
    bool dialogWasUp_ = false;
};

// Registers the main window under "frmMain", in place of any earlier registration.
void registerMainWindow(SarvelContext& ctx);

}  // namespace ft
