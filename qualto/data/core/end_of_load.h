#pragma once
// The end of every load: how every reader, editor and the paste window hand a new data
// set to the main window. The data set is read into a scratch copy of the state; this
// computes the grain ages where the data are counts, takes the scratch over, shows the
// main window, the sample information, the sorted ages and the diagrams, and sets the
// menus of a loaded data set, so that only File > Close leads to the next one.
#include <array>
#include <string>

#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"
#include "platform/core/today.h"

namespace ft::qto {

enum class LoadedData {
    Counts,  // track counts: the grain ages are computed
    Pasted,  // value-error pairs: only their plot copies and the axis
    Ages,    // ages as given (grain-age and comma-separated files)
};

// False when the grain ages cannot be computed: the load-error message names the path
// and the state is left as it was.
bool endOfLoad(QtoData& d, QtoWindowPort& port, QtoData&& scratch, LoadedData kind, const std::string& path);

// The texts of the information panel: lblWhat(0) to (5), lblData(0) and lblZERO.
struct SampleInfoTexts {
    std::array<std::string, 6> what;  // "  file  ", locality, sample code, petrography, stratigraphy, date
    std::string crystals;
    std::string zeroWarning;  // "" and hidden when every grain has spontaneous tracks
};
SampleInfoTexts sampleInfoTexts(const QtoData& d, const CalendarDate& date);
// "1 crystal with zero sp. tracks !", "2 crystals with zero sp. tracks !"; "" for none.
std::string zeroTrackWarning(int zeroTrackGrains);

namespace Qto_DATA {

// The information panel: file name, four header texts, today's date, the number of
// grains and the warning of grains without spontaneous tracks.
void ShowSampleInfo(const QtoData& d, QtoWindowPort& port);

}  // namespace Qto_DATA

}  // namespace ft::qto
