/*
 * Describes the Options window's controls and moves its values between the dialog's fields and
 * QtoData. Form_Load and Form_Activate fill the fields from QtoData and from captions on the main
 * window. cmdOK_Click takes the shown maxima back as shownMax1 and shownMax2 and checks the fields
 * in a set order, stopping at the first refusal. On success it writes every option back, rescales
 * the shown means and moves the fit-criterion highlight. It then redraws the cumulative plot and
 * clears the spectrum pictures.
 */
#include "qualto/windows/core/options_dialog.h"

#include "qualto/windows/core/frm_qto_design.h"
#include "platform/core/design_table.h"
#include "platform/core/element_name.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft::qto {

namespace {

constexpr FontDesign kWindowFont{8.25, false, false, kSystemFace};
constexpr double kMaxStep = 5;
// Two columns of frames, wide enough for the longest caption of each in the system font.
constexpr int kColumnWidth = 3480;
// A 120-twip margin, the left column, then a 120-twip gap: 3720. The window's width, 2 * 3480 +
// 360, leaves three such 120-twip strips.
constexpr int kRightColumn = 120 + kColumnWidth + 120;
// A width equal to 1 is refused as well.
constexpr double kMinBarWidth = 1;  // Ma; the width must be greater

// Indexed by Fit_Method 0..3, in the same order as the optFit buttons and kHighlights.
const char* const kFitNames[] = {"RMS", "W1", "W2", "K-S"};
// The criterion's caption and value labels and the lefts of the highlight and of the
// arrows beside its column (the columns stand side by side: only their lefts differ).
struct Highlight {
    const char* caption;
    const char* value;
    int shapeLeft, upLeft, downLeft;
    const char* up;
    const char* down;
};
constexpr Highlight column(const char* caption, const char* value, int i, const char* up, const char* down) {
    const int left = kMisfitColumnLeft + kMisfitColumnPitch * i;
    // All four columns share one pitch, so the highlight's left and both arrow lefts shift by the
    // same amount from one column to the next.
    return {caption, value, left, left + kUpArrowOffset, left + kDownArrowOffset, up, down};
}
// The K-S column has its own pair of arrow images; the other three move the shared imaUP and
// imaDWN.
constexpr Highlight kHighlights[4] = {
    column("lblQTOrizsa(2)", "lblRMS", 0, "imaUP", "imaDWN"),
    column("lblQTOrizsa(11)", "lblqtoW1", 1, "imaUP", "imaDWN"),
    column("lblQTOrizsa(13)", "lblqtoW2", 2, "imaUP", "imaDWN"),
    column("lblQTOrizsa(4)", "lblK_S", 3, "imaUP_KS", "imaDWN_KS"),
};

std::string plain(double v) { return generalNumber(v); }

}  // namespace

const WindowDesign& frmOptionsDesign() {
    // Built once on the first call, like the mapping dialog's design, and shared by reference
    // afterwards.
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont));
        t.frame("Frame4", "", 120, 120, kColumnWidth, 1092, " Components are computed using  ");
        t.option(elementName("opt_Distr", 0), "Frame4", 360, 360, 2292, 252, "Gaussian distribution");
        t.option(elementName("opt_Distr", 1), "Frame4", 360, 720, 2292, 252, "Laplace distribution");
        t.frame("Frame3", "", 120, 1440, kColumnWidth, 1812, " Fitting by  ");
        const char* fits[] = {"RMS  (root mean square)", "W1  (weighted with grain error)",
                              "W2 (weighted by the local tangent)", "K-S  (Kolmgorov-Smirnov)"};
        // The four criteria stand 360 twips apart, starting 360 below the frame's top.
        for (int i = 0; i < 4; ++i) t.option(elementName("optFit", i), "Frame3", 120, 360 + 360 * i, 3300, 252, fits[i]);
        t.frame("Frame2", "", 120, 3480, kColumnWidth, 1212, " SIMPLEX  ");
        t.label("Label1", "Frame2", 240, 360, 1752, 252, "Step size ( 0.1 ... 5):");
        t.textBox("txtStep", "Frame2", 2040, 324, 492, 288).backColor = kEntryYellow;
        t.label("Label2", "Frame2", 240, 756, 1800, 252, "Number of iterations:");
        t.textBox("txtITER", "Frame2", 2040, 720, 700, 288).backColor = kEntryYellow;  // up to 99999
        t.frame("Frame6", "", kRightColumn, 120, kColumnWidth, 1092, " Rhomb plot scale maximum ");
        // The boxes hold an axis end of "100000", as a values file gives.
        t.label("Label3", "Frame6", 480, 372, 1332, 252, "Component   I");
        t.textBox("txtRoCo1mx", "Frame6", 1860, 324, 900, 288).backColor = kEntryYellow;
        t.label("Label4", "Frame6", 480, 732, 1332, 252, "Component   II");
        t.textBox("txtRoCo2mx", "Frame6", 1860, 684, 900, 288).backColor = kEntryYellow;
        t.frame("Frame1", "", kRightColumn, 1440, kColumnWidth, 1452, " Cummulative plot  ");
        t.checkBox("chkDataLines", "Frame1", 240, 360, 3060, 252, "Show lines between data points");
        t.checkBox("chkErrorBars", "Frame1", 240, 720, 3060, 252, "Show error bars");
        t.checkBox("chkDiff", "Frame1", 240, 1080, 3060, 252, "Show differences");
        t.frame("Frame5", "", kRightColumn, 3120, kColumnWidth, 1572, " Age spectrum  ");
        t.checkBox("chkSpeShow", "Frame5", 120, 480, 1380, 372, "Plot prompt");
        // 360 high so that the stacked boxes and the width field below do not overlap.
        t.checkBox("chkSP_Pu", "Frame5", 1620, 120, 1620, 360, "Pu lines").enabled = false;
        t.checkBox("chkSP_Ps", "Frame5", 1620, 480, 1620, 360, "Ps lines").enabled = false;
        t.checkBox("chkSP_data", "Frame5", 1620, 840, 1620, 360, "Bar plot (data)").enabled = false;
        t.label("Label5", "Frame5", 1500, 1248, 912, 252, "Bar width:");
        ControlDesign& bar = t.textBox("txtBARwidth", "Frame5", 2460, 1200, 492, 288);
        bar.backColor = kDesignWhite;
        bar.enabled = false;
        t.button("cmdCancel", "", 2520, 4800, 855, 375, "Cancel");
        t.button("cmdOK", "", 3840, 4800, 855, 375, "OK");

        WindowDesign w;
        w.name = "frmOptions";
        w.caption = "Qualto  Options";
        w.sizes = {{2 * kColumnWidth + 360, 5280}};
        w.backColor = kWindowGrey;
        w.controls = t.take();
        return w;
    }();
    return design;
}

namespace frmOptions {

std::string Form_Load(const QtoData& d) { return plain(d.fit.Simplex_Step); }

View Form_Activate(const QtoData& d, const QtoWindowPort& main) {
    View v;
    const Diagram_Options& o = d.diagram;
    // The flags are shorts; only a value of 1 shows as checked.
    v.fields.checks = {o.Show_DataLines == 1, o.Show_ErrorBars == 1, o.Show_Diff == 1, o.Show_Spectrum == 1,
                       o.Spe_Data_Bars == 1,  o.Spe_Pu_Lines == 1,   o.Spe_Ps_Lines == 1};
    // The maxima come from the main window's labels, not QtoData, and are kept in the View so OK
    // can tell whether the user changed them.
    v.Shown_Max1 = textToNumber(main.caption("lblCOM1mx"));
    v.Shown_Max2 = textToNumber(main.caption("lblCOM2mx"));
    v.fields.txtRoCo1mx = plain(v.Shown_Max1);
    v.fields.txtRoCo2mx = plain(v.Shown_Max2);
    v.fields.txtITER = plain(d.fit.Simplex_Iter);
    v.fields.txtBARwidth = plain(o.Bar_Width);
    v.fields.optFit = d.fit.Fit_Method;
    v.fields.optDistr = d.fit.Distr_Type;
    // The rhomb scale frame is shown only for two components.
    v.frame6Visible = d.mixture.Comp_Number == 2;
    return v;
}

bool spectrumOptionsEnabled(bool plotPrompt) { return plotPrompt; }

// Stored at once, so it stays even if OK is refused later; cmdOK_Click never writes Distr_Type.
void opt_Distr_Click(QtoData& d, int index) { d.fit.Distr_Type = static_cast<short>(index); }

OkOutcome cmdOK_Click(QtoData& d, QtoWindowPort& main, const Fields& f, double shownMax1, double shownMax2) {
    auto refuse = [&](const std::string& text, const char* field, bool empty = true) {
        main.message(exclamation(text, ""));
        return OkOutcome{false, field, empty};
    };
    auto notNumeric = [&](const std::string& text) {
        // Numeric text passes, and so do blank and whitespace-only text. Anything else beeps,
        // shows the message and refuses.
        if (isNumericText(text) || text.find_first_not_of(" \t") == std::string::npos) return false;
        main.beep();
        main.message(exclamation("The entered valaue is not numeric!", ""));
        return true;
    };
    // Step checks run non-numeric, then above 5, then below 0. Example: "6" and "-1" are refused,
    // "0" passes.
    const double step = textToNumber(f.txtStep);
    if (notNumeric(f.txtStep)) return OkOutcome{false, "txtStep", true};
    if (step > kMaxStep) return refuse("The entered valaue is greater than 5!", "txtStep");
    if (step < 0) return refuse("The entered valaue is negative!", "txtStep");
    const double max1 = textToNumber(f.txtRoCo1mx), max2 = textToNumber(f.txtRoCo2mx);
    if (notNumeric(f.txtRoCo1mx)) return OkOutcome{false, "txtRoCo1mx", true};
    if (max1 <= 0) return refuse("The entered valaue is zero or negative!", "txtRoCo1mx");
    if (notNumeric(f.txtRoCo2mx)) return OkOutcome{false, "txtRoCo2mx", true};
    if (max2 <= 0) return refuse("The entered valaue is zero or negative!", "txtRoCo2mx");
    const double iter = textToNumber(f.txtITER);
    // Any value of zero or less is refused and emptied.
    if (iter <= 0) return refuse("The entered valaue is zero or negative!", "txtITER");
    const double bar = textToNumber(f.txtBARwidth);
    // Example: 1 is refused and 5 is accepted. This refusal only focuses the field (emptyField
    // false) and shows a plain box without an icon.
    if (bar <= kMinBarWidth) {
        main.message({"Width of the intervals on bar plot must be greater than 1 (usually 5, 10, 20...)", std::nullopt,
                      MsgIcon::None, MsgButtons::OK, 1});
        return OkOutcome{false, "txtBARwidth", false};
    }

    // Nothing in QtoData changes before this point, so any refusal leaves every option as it was.
    d.fit.Simplex_Step = step;
    Diagram_Options& o = d.diagram;
    auto flag = [](bool b) { return static_cast<short>(b ? 1 : 0); };
    o.Show_DataLines = flag(f.checks[0]);
    o.Show_ErrorBars = flag(f.checks[1]);
    o.Show_Diff = flag(f.checks[2]);
    o.Show_Spectrum = flag(f.checks[3]);
    // Edit item 4 follows the Plot prompt box.
    main.setEnabled("mnuEditItem(4)", o.Show_Spectrum == 1);
    const bool anySpectrum = f.checks[4] || f.checks[5] || f.checks[6];
    // If none of the three spectrum kinds is checked, data bars are switched on, so at least one
    // kind stays selected. Example: all three false gives Spe_Data_Bars = 1.
    o.Spe_Data_Bars = flag(f.checks[4] || !anySpectrum);
    o.Spe_Pu_Lines = flag(f.checks[5]);
    o.Spe_Ps_Lines = flag(f.checks[6]);
    d.fit.Simplex_Iter = iter;
    o.Bar_Width = bar;
    // The typed text is used as entered, followed by " Ma", rather than being reformatted.
    main.setCaption("lblCOM1mx", f.txtRoCo1mx + " Ma");
    main.setCaption("lblCOM2mx", f.txtRoCo2mx + " Ma");
    // The mean keeps its place on a rescaled axis; with no maximum shown before there is
    // no place to keep, and the mean stays as typed.
    if (max1 != shownMax1 && shownMax1 != 0)
        main.setCaption("txtMean1", plain(textToNumber(main.caption("txtMean1")) * max1 / shownMax1));
    // Example: a mean of 50 with the maximum raised from 100 to 200 becomes 100.
    if (max2 != shownMax2 && shownMax2 != 0)
        main.setCaption("txtMean2", plain(textToNumber(main.caption("txtMean2")) * max2 / shownMax2));
    // A selection outside 0..3 falls back to RMS, which keeps the indexing into kFitNames and
    // kHighlights in range.
    const int method = f.optFit >= 0 && f.optFit <= 3 ? f.optFit : 0;
    d.fit.Fit_Method = static_cast<short>(method);
    d.fit.Fit_Name = kFitNames[method];
    // Only the chosen column's caption and value turn bold; the other three are unbolded.
    for (int i = 0; i < 4; ++i) {
        main.setBold(kHighlights[i].caption, i == method);
        main.setBold(kHighlights[i].value, i == method);
    }
    // The highlight shape and its arrow pair move onto the chosen column.
    const Highlight& h = kHighlights[method];
    main.setLeft("Shape1", h.shapeLeft);
    main.setLeft(h.up, h.upLeft);
    main.setLeft(h.down, h.downLeft);
    // The cumulative plot is redrawn with the new options. The spectrum and vertical-bar pictures
    // and the bar side caption are cleared.
    main.Plot_Cumm();
    main.cls("pictSPE");
    main.cls("pictVertBar");
    main.setCaption("lblBARside", "");
    return OkOutcome{true, "", false};
}

}  // namespace frmOptions
}  // namespace ft::qto
