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
    virtual bool isBold(const std::string& control) const = 0;

    // The check mark of a menu item.
    virtual void setChecked(const std::string& item, bool checked) = 0;
    virtual bool isChecked(const std::string& item) const = 0;

    // The main window's public procedures; the window forwards them to their procedures.
    // The layout for the number of components.
    virtual void Re_Order_TextBox() = 0;
    // The component diagrams' setup after a load.
    virtual void InitComponentPlot() = 0;
    // The mixture model, its misfits and the diagrams.
    virtual void Calc_Differences() = 0;
    virtual void Plot_Cumm() = 0;
    virtual void Plot_Spe() = 0;
    virtual void Plot_Bar() = 0;
    virtual void SP_calc_SIMPLEX() = 0;
    virtual void SP_calc_USER() = 0;
    virtual void SP_calc_DATA() = 0;
    virtual void Rhomb_Plot() = 0;
    // Redraws the two-component rhomb and, through it, the misfits and both diagrams.
    virtual void Redraw_Rhomb() = 0;
    virtual void Redraw_Rhomb_PREVIOUS() = 0;
    virtual void Redraw_Tri() = 0;
    // The fits and their results.
    virtual void Clear_Simplex() = 0;
    virtual void Fix_Previous_Values() = 0;
    virtual void Simplex() = 0;
    virtual void sim900() = 0;
    virtual void X__Random() = 0;
    // The two-mean mapping of the grid the mapping window stored.
    virtual void Mapping() = 0;
};

}  // namespace ft::qto
