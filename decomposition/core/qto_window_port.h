#pragma once
// What Qualto's procedures need of its windows: captions, enabled and visible states,
// bold labels, messages, and the drawing procedures of the main window. frmQTO
// implements it; tests use a recording fake.
//
// Controls are named as in the windows: "frmQTO" is the main window itself,
// "mnuFileItem(2)", "lblWhat(0)", "lblData(15)", "cmdSimplex"; a control of another
// window carries its window's name: "frmHelp_QTO.txtMapping". A text box's text is
// its caption here.
#include <string>

#include "platform/core/message.h"

namespace ft::qto {

class QtoWindowPort {
public:
    virtual ~QtoWindowPort() = default;

    virtual MsgAnswer message(const MessageRequest& request) = 0;

    virtual void setCaption(const std::string& control, const std::string& text) = 0;
    virtual std::string caption(const std::string& control) const = 0;
    virtual void setEnabled(const std::string& control, bool enabled) = 0;
    virtual bool isEnabled(const std::string& control) const = 0;
    // A window's Visible shows or hides it ("frmQTO").
    virtual void setVisible(const std::string& control, bool visible) = 0;
    virtual bool isVisible(const std::string& control) const = 0;
    virtual void setBold(const std::string& control, bool bold) = 0;
    // A control's height in twips (the outline of the result panel).
    virtual void setHeight(const std::string& control, int twips) = 0;
    // Clears a picture box.
    virtual void cls(const std::string& box) = 0;

    // The component diagrams and the model's curves and misfits; they draw nothing
    // until the diagrams exist.
    virtual void InitComponentPlot() {}
    virtual void Calc_Differences() {}
    virtual void Plot_Cumm() {}
    virtual void Plot_Spe() {}
    virtual void Plot_Bar() {}
};

}  // namespace ft::qto
