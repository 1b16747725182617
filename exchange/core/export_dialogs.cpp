#include "exchange/core/export_dialogs.h"

namespace ft {

namespace {

using K = DialogControlKind;

constexpr int kAftInvHeight = 4380, kAftInvTallHeight = 5352;
constexpr int kAftInvButtonTop = 3480, kAftInvTallButtonTop = 4440;
constexpr int kHeftyHeight = 3820, kHeftyTallHeight = 4700;

}  // namespace

DialogDesign aftSolveOptiDesign() {
    return {"frmAFTSolveOpti",
            "AFTSolve Export",
            4500,
            3000,
            {{K::Frame, "Frame1", "", 240, 120, 4020, 1500, ""},
             {K::Label, "Label4", "Frame1", 120, 240, 3780, 255, "Put in the AFTSolve file:"},
             {K::Option, "optChlor", "Frame1", 240, 600, 3600, 300, "Chlorine content (wt. %)"},
             {K::Option, "optDpar", "Frame1", 240, 1020, 3600, 300, "Dpar (\xC2\xB5m)"},
             {K::Label, "Label3", "", 240, 1740, 4020, 495,
              "If these records are empty, the exported file will contain a column of zeroes."},
             {K::Button, "cmdOK", "", 1680, 2400, 1140, 375, "OK"}}};
}

DialogDesign aftInvOptiDesign() {
    return {"frmAFTInvOpti",
            "AFTInv Export",
            5400,
            kAftInvHeight,
            {{K::Label, "lblRizsa(0)", "", 240, 120, 4920, 255, "Choose kinetic parameter for the AFTInv file:"},
             {K::Option, "optKinPar(0)", "", 480, 480, 4440, 300, "Chlorine content (wt. %)"},
             {K::Option, "optKinPar(1)", "", 480, 900, 4440, 300, "Dpar (\xC2\xB5m)"},
             {K::Label, "lblRizsa(2)", "", 240, 1500, 4920, 255, "Choose the type of the AFTInv file:"},
             {K::Option, "optLtype(0)", "", 480, 1860, 4680, 300, "L1 type file (only with Ns, Ni and KinPar)"},
             {K::Option, "optLtype(1)", "", 480, 2280, 4680, 300, "L2 type file (with single grain age and KinPar)"},
             {K::Label, "lblRizsa(1)", "", 240, 2820, 4920, 1335,
              "The FT data file and/or the length file does not contain the selected kinetic parameter for all "
              "data. The export will save the AFTInv file in monocompositional format (withouth KinPar).",
              false},
             {K::Button, "cmdOK", "", 1080, kAftInvButtonTop, 1380, 375, "OK"},
             {K::Button, "cmdCancel", "", 2940, kAftInvButtonTop, 1380, 375, "Cancel"}}};
}

DialogDesign heftyOptiDesign() {
    // The warning lies below the normal height: it shows only when the window grows.
    return {"frmHeFTyOpti",
            "HeFTy Export",
            4800,
            kHeftyHeight,
            {{K::Label, "lblRizsa(0)", "", 240, 120, 4320, 255, "Choose kinetic parameter for the HeFTy age file"},
             {K::Option, "optKinPar(0)", "", 480, 540, 3600, 300, "Cl (wt%)"},
             {K::Option, "optKinPar(1)", "", 480, 960, 3600, 300, "Dpar"},
             {K::Button, "cmdOK", "", 840, 2880, 1380, 375, "OK"},
             {K::Button, "cmdCancel", "", 2580, 2880, 1380, 375, "Cancel"},
             {K::Label, "lblRizsa(1)", "", 240, 3840, 4320, 735,
              "The FT data file does not contain the selected kinetic parameter for all data. The export is not "
              "possible."}}};
}

DialogDesign tableDesign() {
    return {"frmTable",
            "Compile Table File",
            7800,
            5400,
            {{K::Label, "Label1", "", 240, 120, 7320, 1005,
              "This routine compiles a table of fission-track results from the data files of the working folder "
              "into a table file, in the internationally recommended order of columns. The names of the data "
              "files must be listed in a list file."},
             {K::Label, "Label2", "", 240, 1260, 7320, 255,
              "Structure of the list file; save it as unformatted text (ASCII file):"},
             {K::Label, "lblExample", "", 480, 1560, 2400, 1215, "3\nSAMPLE1.APA\nSAMPLE2.ZIR\nSAMPLE3.APA"},
             {K::Label, "Label3", "", 240, 2880, 7320, 255, "List file:"},
             {K::Label, "lblTableList", "", 480, 3120, 7080, 255, ""},
             {K::Label, "Label4", "", 240, 3420, 7320, 255, "Table file (will be generated):"},
             {K::Label, "lblTableDest", "", 480, 3660, 7080, 255, ""},
             {K::Label, "Label5", "", 240, 4020, 7320, 255,
              "The list and table files can be read and edited by any spreadsheet program."},
             {K::Button, "cmdOK", "", 2040, 4620, 1560, 375, "OK"},
             {K::Button, "cmdCancel", "", 4200, 4620, 1560, 375, "Cancel"}}};
}

AftInvLayout aftInvLayout(bool complete) {
    if (complete) return {kAftInvHeight, kAftInvButtonTop, false};
    return {kAftInvTallHeight, kAftInvTallButtonTop, true};
}

HeftyLayout heftyLayout(bool complete) {
    if (complete) return {kHeftyHeight, true};
    return {kHeftyTallHeight, false};
}

}  // namespace ft
