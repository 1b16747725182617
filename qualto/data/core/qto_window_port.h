#pragma once
// What Qualto's procedures need of its windows: the controls by name (captions, enabled
// and visible states, bold labels, check marks of menu items, messages) and the public
// procedures of the main window. frmQTO implements it; tests use a recording double.
//
// Controls are named as in the windows: "frmQTO" is the main window itself,
// "mnuFileItem(2)", "lblWhat(0)", "lblData(15)", "cmdSimplex"; a control of another
// window carries its window's name: "frmHelp_QTO.txtMapping". A text box's text is
// its caption here. The window surface itself is the surface "frmQTO" (twips).
#include <string>

#include "platform/core/control_port.h"

namespace ft::qto {

class QtoWindowPort : public ControlPort {
public:
    // Labels are made bold and back, never underlined.
    void setBold(const std::string& control, bool bold) { setFontStyle(control, bold, false); }
    // Whether a label is shown bold (the fit's panel copies the mark from label to label).
    virtual bool isBold(const std::string& /*control*/) const { return false; }

    // The check mark of a menu item.
    virtual void setChecked(const std::string& /*item*/, bool /*checked*/) {}
    virtual bool isChecked(const std::string& /*item*/) const { return false; }

    // The main window's public procedures. Each does nothing until the layer that owns
    // it is built; the window forwards them to their procedures.
    // The layout for the number of components.
    virtual void Re_Order_TextBox() {}
    // The component diagrams' setup after a load.
    virtual void InitComponentPlot() {}
    // The mixture model, its misfits and the diagrams.
    virtual void Calc_Differences() {}
    virtual void Plot_Cumm() {}
    virtual void Plot_Spe() {}
    virtual void Plot_Bar() {}
    virtual void SP_calc_SIMPLEX() {}
    virtual void SP_calc_USER() {}
    virtual void SP_calc_DATA() {}
    virtual void Rhomb_Plot() {}
    // Redraws the two-component rhomb and, through it, the misfits and both diagrams.
    virtual void Redraw_Rhomb() {}
    virtual void Redraw_Rhomb_PREVIOUS() {}
    virtual void Redraw_Tri() {}
    // The fits and their results.
    virtual void Clear_Simplex() {}
    virtual void Fix_Previous_Values() {}
    virtual void Simplex() {}
    virtual void sim900() {}
    virtual void X__Random() {}
    // The two-mean mapping of the grid the mapping window stored.
    virtual void Mapping() {}
};

}  // namespace ft::qto
