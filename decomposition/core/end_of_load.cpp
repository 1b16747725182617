#include "decomposition/core/end_of_load.h"

#include "decomposition/core/grain_ages.h"
#include "decomposition/core/load_messages.h"
#include "decomposition/core/menu_states.h"
#include "decomposition/core/sorted_ages.h"
#include "platform/core/number_format.h"

namespace ft::qto {

bool endOfLoad(QtoData& d, QtoWindowPort& port, QtoData&& scratch, LoadedData kind, const std::string& path) {
    const bool counted = kind != LoadedData::Ages;
    if (counted) {
        scratch.flags.Pasted_Flag = kind == LoadedData::Pasted;
        if (!computeBasicValues(scratch)) {
            port.message(loadMessage(loadErrorText(path)));
            return false;
        }
    }
    d = std::move(scratch);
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

namespace Qto_DATA {

void ShowSampleInfo(const QtoData& d, QtoWindowPort& port) {
    const Sample_Header& h = d.header;
    port.setCaption("lblWhat(0)", "  " + d.files.Data_File_Name + "  ");
    port.setCaption("lblWhat(1)", h.Locality);
    port.setCaption("lblWhat(2)", h.Sample_Code);
    port.setCaption("lblWhat(3)", h.Petrography);
    port.setCaption("lblWhat(4)", h.Stratigraphy);
    const CalendarDate today = port.today();
    port.setCaption("lblWhat(5)", formatDate(today.year, today.month, today.day));
    port.setCaption("lblData(0)", std::to_string(d.ages.N_Crystals));

    port.setCaption("lblZERO", "");
    port.setVisible("lblZERO", false);
    const int zeros = d.ages.N_Zero_Ns;
    if (zeros > 0) {
        port.setCaption("lblZERO", std::to_string(zeros) +
                                       (zeros == 1 ? " crystal with zero sp. tracks !" : " crystals with zero sp. tracks !"));
        port.setVisible("lblZERO", true);
    }
}

}  // namespace Qto_DATA

}  // namespace ft::qto
