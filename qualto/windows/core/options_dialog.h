#pragma once
// frmOptions, "Qualto  Options": the fit criterion and distribution, the simplex's step
// and iterations, the rhomb's axis maxima and the diagrams' display options. OK checks
// the fields in order, stores them and redraws; the distribution is stored at its click.
#include <array>
#include <string>

#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"
#include "platform/core/control_design.h"

namespace ft::qto {

const WindowDesign& frmOptionsDesign();

namespace frmOptions {

// The seven check boxes in the order of the option fields they show.
inline constexpr std::array<const char*, 7> kChecks = {"chkDataLines", "chkErrorBars", "chkDiff", "chkSpeShow",
                                                       "chkSP_data", "chkSP_Pu", "chkSP_Ps"};

// What the dialog shows; also what OK reads back from it.
struct Fields {
    std::string txtStep, txtRoCo1mx, txtRoCo2mx, txtITER, txtBARwidth;
    std::array<bool, 7> checks{};  // in the order of kChecks
    int optFit = 0;
    int optDistr = 0;
};

struct View {
    Fields fields;
    bool frame6Visible = false;
    double Shown_Max1 = 0, Shown_Max2 = 0;  // the maxima the fields started from
};

std::string Form_Load(const QtoData& d);  // the step's text
// txtStep is not refilled here: Form_Load gave it.
View Form_Activate(const QtoData& d, const QtoWindowPort& main);

// Whether the four spectrum options are usable (and the width field yellow).
bool spectrumOptionsEnabled(bool plotPrompt);

void opt_Distr_Click(QtoData& d, int index);

// The field a refusal empties (or only focuses) and gives the focus to; empty when OK
// went through, the dialog is then to be unloaded.
struct OkOutcome {
    bool accepted = false;
    std::string focus;
    bool emptyField = false;
};
OkOutcome cmdOK_Click(QtoData& d, QtoWindowPort& main, const Fields& f, double shownMax1, double shownMax2);

}  // namespace frmOptions
}  // namespace ft::qto
