/*
 * Finishes every load. Counted data first get their grain ages computed in the scratch state, and
 * the load stops there if that fails. On success, the scratch replaces d, the main window is
 * refreshed and the loaded-data menus are set. sampleInfoTexts and zeroTrackWarning produce the
 * information panel's texts, and ShowSampleInfo writes them to the window.
 */
#include "qualto/data/core/end_of_load.h"

#include "qualto/data/core/grain_ages.h"
#include "qualto/data/core/load_messages.h"
#include "qualto/data/core/menu_states.h"
#include "qualto/data/core/sorted_ages.h"
#include "platform/core/number_format.h"

namespace ft::qto {

bool endOfLoad(QtoData& d, QtoWindowPort& port, QtoData&& scratch, LoadedData kind, const std::string& path) {
    // Both Counts and Pasted go through the age computation; only Ages skips it.
    const bool counted = kind != LoadedData::Ages;
    if (counted) {
        scratch.flags.Pasted_Flag = kind == LoadedData::Pasted;
        // The computation runs on the scratch state, so a failure leaves d and the window
        // untouched.
        if (!computeBasicValues(scratch)) {
            port.message(loadMessage(loadErrorText(path)));
            return false;
        }
    }
    d = std::move(scratch);
    // Only counted data have chi-square values to show.
    if (counted) showChiSquare(d, port);
    port.setVisible("frmQTO", true);
    Qto_DATA::ShowSampleInfo(d, port);
    Qto_DATA::SortAges(d, port);
    port.InitComponentPlot();
    port.Calc_Differences();
    port.Plot_Cumm();
    port.Plot_Spe();
    applyMenuSwitches(port, menuSwitches(MenuMoment::DataLoaded));
    port.setEnabled("cmdSimplex", true);
    return true;
}

SampleInfoTexts sampleInfoTexts(const QtoData& d, const CalendarDate& date) {
    const Sample_Header& h = d.header;
    return {{"  " + d.files.Data_File_Name + "  ", h.Locality, h.Sample_Code, h.Petrography, h.Stratigraphy,
             formatDate(date.year, date.month, date.day)},
            std::to_string(d.ages.N_Crystals),
            zeroTrackWarning(d.ages.N_Zero_Ns)};
}

std::string zeroTrackWarning(int zeroTrackGrains) {
    // A count of 0 or below gives no warning.
    if (zeroTrackGrains <= 0) return "";
    return std::to_string(zeroTrackGrains) +
           (zeroTrackGrains == 1 ? " crystal with zero sp. tracks !" : " crystals with zero sp. tracks !");
}

namespace Qto_DATA {

void ShowSampleInfo(const QtoData& d, QtoWindowPort& port) {
    const SampleInfoTexts t = sampleInfoTexts(d, today());
    for (int i = 0; i < 6; ++i) port.setCaption("lblWhat(" + std::to_string(i) + ")", t.what[static_cast<std::size_t>(i)]);
    port.setCaption("lblData(0)", t.crystals);
    // The label is emptied and hidden first, so a warning from the previous sample does not remain
    // when this one has none.
    port.setCaption("lblZERO", "");
    port.setVisible("lblZERO", false);
    if (!t.zeroWarning.empty()) {
        port.setCaption("lblZERO", t.zeroWarning);
        port.setVisible("lblZERO", true);
    }
}

}  // namespace Qto_DATA

}  // namespace ft::qto
