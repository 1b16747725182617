#include "sarvel/plot_options/core/frm_rad_options.h"

#include <cmath>
#include <optional>

#include "platform/core/element_name.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft::frmRADOptions {

namespace {

constexpr int kVertical = 0, kHorizontal = 1, kCentral = 2, kFontSize = 3, kPointSize = 4;

// A computed value for a disabled box; empty when it cannot be formed (no sample yet,
// so no precision to divide by).
std::string computed(double value) { return std::isfinite(value) ? formatPattern(value, "0.00") : std::string(); }

void editable(EntryBox& b) {
    b.enabled = true;
    b.colour = kEditable;
}

void showComputed(EntryBox& b, double value) {
    b.text = computed(value);
    b.enabled = false;
    b.colour = kComputed;
}

int buttonFor(int code, int count) { return code >= 0 && code < count ? code : -1; }

struct RangeTest {
    int box;
    double low, high;
    const char* message;
};

constexpr RangeTest kTests[] = {
    {kVertical, 1, HUGE_VAL, "Vertical scale must be greater than 1."},
    {kHorizontal, 1, 100, "Horizontal scale must be between 1 and 100."},
    {kCentral, 1, 1000, "Central value must be between 1 and 1000."},
    {kFontSize, 8, 18, "Font size must be between 8 and 18."},
    {kPointSize, 0.5, 4, "Point size must be between 0.5 and 4."},
};

// A box whose value the plot computes (automatic scale, mean age) is not tested: its
// value is not the user's and is not committed.
bool isComputed(const Radial_Options& o, int box) {
    switch (box) {
        case kVertical: return o.RAD_Y_Scale_Mode_New == 0;
        case kHorizontal: return o.RAD_X_Scale_Mode_New == 0;
        case kCentral: return o.RAD_Central_Mode_New == 0;
        default: return false;
    }
}

double numberIn(const View& v, int box) { return textToNumber(v.txtRO[static_cast<std::size_t>(box)].text); }

}  // namespace

void Form_Load(Adatok1& d, View& v) {
    Radial_Options& o = d.radOptions;
    if (o.RAD_Age_Label_Mode == 0 || o.RAD_Age_Label_Mode == 1)
        for (std::size_t i = 0; i < 7; ++i) v.txtRageLab[i] = o.RAD_Age_Labels[i];
    // Ticking the box from here is a click, as the user's is.
    const bool labels = d.settings.RAD_Labels == 1;
    if (labels != v.chkRlabel) {
        v.chkRlabel = labels;
        chkRlabel_Click(v);
    }
    v.chkRbig = o.RAD_Big == 1;
    // No button is chosen in a new window: each choice runs its click.
    if (const int b = buttonFor(o.RAD_Y_Scale_Mode, 2); b >= 0) optRvert_Click(d, v, b);
    if (const int b = buttonFor(o.RAD_X_Scale_Mode, 2); b >= 0) optRhor_Click(d, v, b);
    if (const int b = buttonFor(o.RAD_Central_Mode, 2); b >= 0) optRage_Click(d, v, b);
    if (const int b = buttonFor(o.RAD_Age_Label_Mode, 2); b >= 0) optRageLab_Click(d, v, b);
    if (const int b = buttonFor(o.RAD_Symbol, 3); b >= 0) optPoint_Click(d, v, b);
    if (const int b = buttonFor(d.settings.RAD_Age_Line, 3); b >= 0) optAgeLine_Click(d, v, b);
    // Distinguished grains take their symbols from the distinction.
    v.pointsEnabled = d.xyRule.XY_Distinction != 1 && d.xyRule.XY_Distinction != 2;
}

void Form_Activate(const Adatok1& d, View& v) {
    const Radial_Model& m = d.radial;
    if (!v.chkRlabel) v.txtRO[kFontSize].enabled = false;
    v.txtRO[kVertical].text = computed(m.RAD_Y_Range);
    v.txtRO[kHorizontal].text = computed(100 / m.RAD_X_Max);
    v.txtRO[kCentral].text = computed(m.RAD_Central);
    v.txtRO[kFontSize].text = generalNumber(d.radOptions.RAD_Font_Size);
    v.txtRO[kPointSize].text = generalNumber(d.radOptions.RAD_Point_Size);
}

void optRvert_Click(Adatok1& d, View& v, int index) {
    v.optRvert = index;
    d.radOptions.RAD_Y_Scale_Mode_New = index;
    if (index == 1) editable(v.txtRO[kVertical]);
    else showComputed(v.txtRO[kVertical], d.radial.RAD_Y_Abs_Max);
}

void optRhor_Click(Adatok1& d, View& v, int index) {
    v.optRhor = index;
    d.radOptions.RAD_X_Scale_Mode_New = index;
    if (index == 1) editable(v.txtRO[kHorizontal]);
    else showComputed(v.txtRO[kHorizontal], 100 / d.radial.RAD_X_Max_Auto);
}

void optRage_Click(Adatok1& d, View& v, int index) {
    v.optRage = index;
    d.radOptions.RAD_Central_Mode_New = index;
    if (index == 1) editable(v.txtRO[kCentral]);
    else showComputed(v.txtRO[kCentral], d.radial.RAD_Central_Calc);
}

void optRageLab_Click(Adatok1& d, View& v, int index) {
    v.optRageLab = index;
    d.radOptions.RAD_Age_Label_Mode = index;
    v.ageLabelsEnabled = index == 1;
}

void optPoint_Click(Adatok1& d, View& v, int index) {
    v.optPoint = index;
    d.radOptions.RAD_Symbol_New = index;
}

void optAgeLine_Click(Adatok1& d, View& v, int index) {
    v.optAgeLine = index;
    d.radOptions.RAD_Age_Line_New = index;
}

void chkRlabel_Click(View& v) {
    EntryBox& b = v.txtRO[kFontSize];
    b.enabled = v.chkRlabel;
    b.colour = v.chkRlabel ? kEditable : kComputed;
}

OkOutcome cmdOK_Click(Adatok1& d, MainWindowPort& main, ControlPort& dialog, View& v) {
    Radial_Options& o = d.radOptions;
    for (const RangeTest& t : kTests) {
        if (isComputed(o, t.box)) continue;
        const double x = numberIn(v, t.box);
        if (x >= t.low && x <= t.high) continue;
        dialog.message(MessageRequest{t.message, std::nullopt, MsgIcon::None, MsgButtons::OK, 1});
        EntryBox& b = v.txtRO[static_cast<std::size_t>(t.box)];
        if (t.box == kFontSize) {
            // The box may be disabled (labels off): it is made editable to take the focus.
            b.text = "8";
            editable(b);
        } else {
            b.text.clear();
        }
        return {false, elementName("txtRO", t.box)};
    }

    d.settings.RAD_Labels = v.chkRlabel ? 1 : 0;
    o.RAD_Big = v.chkRbig ? 1 : 0;
    o.RAD_Y_Scale_Mode = o.RAD_Y_Scale_Mode_New;
    o.RAD_X_Scale_Mode = o.RAD_X_Scale_Mode_New;
    o.RAD_Central_Mode = o.RAD_Central_Mode_New;
    o.RAD_Symbol = o.RAD_Symbol_New;
    d.settings.RAD_Age_Line = o.RAD_Age_Line_New;

    Radial_Model& m = d.radial;
    if (o.RAD_Y_Scale_Mode == 1) m.RAD_Y_Range = numberIn(v, kVertical);
    if (o.RAD_X_Scale_Mode == 1) m.RAD_X_Max = 100 / numberIn(v, kHorizontal);
    if (o.RAD_Central_Mode == 1) {
        // Kept apart as well: every recalculation sets the central age anew.
        m.RAD_Central = numberIn(v, kCentral);
        o.RAD_Central_Given = m.RAD_Central;
    }
    if (o.RAD_Age_Label_Mode == 1)
        for (std::size_t i = 0; i < 7; ++i) o.RAD_Age_Labels[i] = v.txtRageLab[i];
    // Whole points, a half going to the even neighbour as an integer field takes it.
    o.RAD_Font_Size = static_cast<int>(std::nearbyint(numberIn(v, kFontSize)));
    o.RAD_Point_Size = numberIn(v, kPointSize);
    main.RADIALplot();
    return {true, {}};
}

}  // namespace ft::frmRADOptions
