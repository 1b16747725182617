// Edit items 1 to 4 of the main window: the result texts for the clipboard.
#include <vector>

#include "qualto/data/core/calc_differences.h"
#include "qualto/model/core/model_spectra.h"
#include "qualto/windows/core/result_texts.h"
#include "platform/core/text_to_number.h"
#include "qualto/windows/ui/frm_qto.h"
#include "qualto/windows/ui/frm_qto_handlers.h"

namespace ft::qto {

namespace {

// Copies entries 0 through n inclusive, which is n + 1 values: with n = 5 crystals the table gets
// six values, so the array must hold at least n + 1 entries.
std::vector<double> filled(const CdfArray& a, int n) { return std::vector<double>(a.begin(), a.begin() + n + 1); }

// The user curves as the spectrum computes them from the boxes now.
Model_Spectra userCurves(const QtoData& d, const FrmQto& w) {
    Model_Spectra s;
    SpectrumInputs in;
    in.compNumber = d.mixture.Comp_Number;
    in.distrType = d.fit.Distr_Type;
    in.axisMax = textToNumber(w.caption("lblMax"));
    in.nCrystals = d.ages.N_Crystals;
    computeUserCurves(s, in, readUserParameters(w));
    return s;
}

std::vector<double> curve(const SpeCurve& c) { return std::vector<double>(c.begin(), c.end()); }

}  // namespace

// Indexes 1 to 4 pick the text; any other index returns before the clipboard is touched, so the
// clipboard keeps what it held.
void copyResultText(FrmQto& w, int index) {
    const QtoData& d = w.state();
    const ShownStatistics s{d.stats.Stat_RMS, d.stats.Stat_W1, d.stats.Stat_W2, d.stats.Stat_KS_P};
    std::string text;
    switch (index) {
    case 1: text = resultLine(d, w, s); break;
    case 2: text = resultTextWithHeading(d, w, s); break;
    case 3: {
        const int n = d.ages.N_Crystals;
        text = cumulativeTableText(d, filled(d.stats.CDF_User, n), filled(d.stats.CDF_Simplex, n));
        break;
    }
    case 4: {
        // The curves are recomputed at each copy from the parameter boxes and the lblMax caption,
        // rather than read from stored state.
        const Model_Spectra m = userCurves(d, w);
        text = userSpectrumText(w, curve(m.Spe_Pu_Curve_1), curve(m.Spe_Pu_Curve_2), curve(m.Spe_Pu_Curve_3));
        break;
    }
    default: return;
    }
    ClipboardService& clipboard = w.context().services.clipboard;
    clipboard.clear();
    clipboard.setText(text);
}

}  // namespace ft::qto
