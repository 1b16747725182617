/*
 * Carries out the main window's Edit, Calculations and Settings items by changing QtoData and then
 * showing windows or redoing the layout through the port.
 */
#include "qualto/windows/core/menu_commands.h"

#include "qualto/windows/core/main_window_steps.h"

namespace ft::qto {

void showRawData(QtoData& d, QtoWindowPort& port) {
    d.flags.Edit_Request = true;
    port.setVisible(d.flags.General_Mode ? "frmDATA_GENERAL" : "frmDATA_IN", true);
}

void showPasteWindow(QtoWindowPort& port) { port.setVisible("frmPaste", true); }

void calculationsItem(QtoData& d, QtoWindowPort& port, int index) {
    Mixture_Model& m = d.mixture;
    switch (index) {
    case 1:
    case 2:
        port.Clear_Simplex();
        // The shown fit results are cleared before the count changes, and the layout then reads
        // the new count.
        m.Comp_Number = static_cast<short>(index);
        frmQTO::Re_Order_TextBox(d, port);
        break;
    case 3: port.setVisible("frmMapping", true); break;
    case 4:
        // Every bar of the triangle view is drawn afresh.
        m.Comp1_Redraw = m.Comp2_Redraw = m.Comp3_Redraw = true;
        port.Clear_Simplex();
        m.Comp_Number = 3;
        frmQTO::Re_Order_TextBox(d, port);
        // The triangle is redrawn only after the layout for three components is in place.
        port.Redraw_Tri();
        break;
    default: break;
    }
}

void settingsItem(QtoWindowPort& port, int index) {
    if (index == 2) port.setVisible("frmOptions", true);
}

}  // namespace ft::qto
