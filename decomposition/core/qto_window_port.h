#pragma once
// What Qualto's procedures need of its windows: the controls by name (captions, enabled
// and visible states, bold labels, messages) and the drawing procedures of the main
// window. frmQTO implements it; tests use a recording double.
//
// Controls are named as in the windows: "frmQTO" is the main window itself,
// "mnuFileItem(2)", "lblWhat(0)", "lblData(15)", "cmdSimplex"; a control of another
// window carries its window's name: "frmHelp_QTO.txtMapping". A text box's text is
// its caption here.
#include <string>

#include "platform/core/control_port.h"

namespace ft::qto {

class QtoWindowPort : public ControlPort {
public:
    // Labels are made bold and back, never underlined.
    void setBold(const std::string& control, bool bold) { setFontStyle(control, bold, false); }
    // Whether a label is shown bold (the fit's panel copies the mark from label to label).
    virtual bool isBold(const std::string& /*control*/) const { return false; }

    // The component diagrams and the model's curves and misfits; they draw nothing
    // until the diagrams exist.
    virtual void InitComponentPlot() {}
    virtual void Calc_Differences() {}
    virtual void Plot_Cumm() {}
    virtual void Plot_Spe() {}
    virtual void Plot_Bar() {}
    // Redraws the two-component rhomb and, through it, the misfits and both diagrams.
    virtual void Redraw_Rhomb() {}
    // The two-mean mapping of the grid the mapping window stored.
    virtual void Mapping() {}
};

}  // namespace ft::qto
