#pragma once
// Qualto's main window: every control of its design table, reached by name through
// Qualto's window port, the menu bar from the menu tree, its load and activation
// steps, and its public procedures. The window itself holds no rules: the steps and
// handlers run core procedures on the program-wide state and this port.
//
// The procedures and handlers are spread over files by the layer that owns them:
//   frm_qto.cpp             creation, load and activation, the port's extras
//   frm_qto_menus.cpp       the menu bar and its handlers, the hint label
//   frm_qto_diagrams.cpp    the mixture model's curves, misfits and diagrams
//   frm_qto_fits.cpp        the simplex fit, the random search, the mapping
//   frm_qto_handlers.h      the other event handlers, a file per group
#include <QMainWindow>
#include <string>

#include "qualto/diagrams/core/frm_qto_state.h"
#include "qualto/data/core/qto_window_port.h"
#include "qualto/windows/ui/qto_context.h"
#include "platform/core/random.h"
#include "platform/ui/widget_control_port.h"

class QAction;
class QLabel;

namespace ft {
class PictureBox;
}

namespace ft::qto {

class FrmQto : public QMainWindow, public WidgetControlPort<QtoWindowPort> {
    Q_OBJECT
    using Port = WidgetControlPort<QtoWindowPort>;

public:
    explicit FrmQto(QtoContext& ctx, QWidget* parent = nullptr);

    QtoContext& context() { return ctx_; }
    QtoData& state() { return ctx_.state; }
    // What the diagrams and the parameter boxes keep between events.
    FrmQtoState& diagrams() { return diagrams_; }

    // Controls by name ("lblData(0)", "pictQto"), null when there is none; menu items
    // by name as QAction.
    QWidget* control(const std::string& name) const { return controls().widget(name); }
    PictureBox* pictureBox(const std::string& name) const { return controls().pictureBox(name); }
    QLabel* label(const std::string& name) const { return controls().label(name); }
    QAction* menuItem(const std::string& name) const { return controls().action(name); }
    // The client area, a picture box: the surface "frmQTO" of the tick marks.
    PictureBox& surfaceOfWindow() { return *client_; }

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

    // The header line's captions: what does not fit ends in "…", read back whole.
    void setCaption(const std::string& c, const std::string& text) override;
    std::string caption(const std::string& c) const override;

    // Port extras: check marks of menu items, and the window surface in twips.
    void setChecked(const std::string& item, bool checked) override;
    bool isChecked(const std::string& item) const override;
    Surface* surface(const std::string& box) override;
    bool isBold(const std::string& name) const override;

    // The window's own steps: load (once, when created) and activation (each time it
    // becomes the active window; tests call it directly).
    void Form_Load();
    void Form_Activate();

    // Public procedures (frm_qto.cpp, frm_qto_diagrams.cpp, frm_qto_fits.cpp).
    void Re_Order_TextBox() override;
    void InitComponentPlot() override;
    void Calc_Differences() override;
    void Plot_Cumm() override;
    void Plot_Spe() override;
    void Plot_Bar() override;
    void SP_calc_SIMPLEX() override;
    void SP_calc_USER() override;
    void SP_calc_DATA() override;
    void Rhomb_Plot() override;
    void Redraw_Rhomb() override;
    void Redraw_Rhomb_PREVIOUS() override;
    void Redraw_Tri() override;
    void Clear_Simplex() override;
    void Fix_Previous_Values() override;
    void Simplex() override;
    void sim900() override;
    void X__Random() override;
    void Mapping() override;

public slots:
    // frm_qto_menus.cpp
    void mnuFileItem_Click(int index);
    void mnuImportItem_Click(int index);
    void mnuEditPaste_Click();
    void mnuEditItem_Click(int index);
    void mnuCalcItem_Click(int index);
    void mnuSettingItem_Click(int index);
    void mnuHelpItem_Click(int index);
    void lblClickHere_Click();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // frm_qto_menus.cpp
    void buildMenus();
    void dispatchMenuItem(const std::string& name);

    QtoContext& ctx_;
    FrmQtoState diagrams_;
    PictureBox* client_ = nullptr;
    bool dialogWasUp_ = false;
    Rnd randomGenerator_;  // never seeded: each program start repeats the same trials
};

}  // namespace ft::qto
