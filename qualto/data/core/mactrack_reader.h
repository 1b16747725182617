#pragma once
// Grain tables written by the counting program MacTrack as text files, as Qualto
// imports them: the counts and areas, the mineral from the title, the grid square,
// zeta with its error and RhoD. The file has no sample description, dosimeter glass or
// irradiation code: after the import the user completes them in the sample editor,
// whose OK computes the ages.
#include <string>
#include <vector>

#include "qualto/data/core/counted_import.h"
#include "qualto/data/core/load_messages.h"
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"
#include "formats/core/mactrack_file.h"

namespace ft::qto {

// The row that ends the grain list is read into the slot behind the last grain, so a
// MacTrack file holds at most 299 grains.
inline constexpr int kMaxMacTrackGrains = kMaxGrains - 1;

using MacTrackFileContent = ft::MacTrackFileContent;

// The whole file, or why it cannot be taken: it ends before the zeta and RhoD items,
// a grain's Ns, Ni or area is not a number, the row that ends the list has a fourth
// item that is not a number or a grid item shorter than its unit, a value beyond its
// field, a negative count, area or calibration value (Unreadable); 300 grain rows or
// more (TooManyGrains); no grain (NoGrain).
[[nodiscard]] ReadStatus parseMacTrackFile(std::string content, MacTrackFileContent& out);

// The message after an import: what the file lacks and what to do.
std::string macTrackImportMessage();
// The sample editor's controls the import enables: the irradiation list, the two
// frames, the header and calibration boxes but the fluence error and the mineral name,
// the mineral and glass options.
const std::vector<std::string>& macTrackEditorFields();
// The refusal of a file of 300 grain rows or more.
std::string macTrackTooManyGrainsText(const std::string& path);

namespace Qto_DATA {

// Makes the file the data set (counts and calibration, no ages yet), tells the user
// what is missing, sets the menus of a loaded data set and Edit_Request, and shows the
// sample editor ("frmDATA_IN") with its description and calibration fields enabled;
// its OK ends the load. A file that cannot be taken is refused with a message and
// changes nothing. Returns whether it was imported.
bool ImportMacTrackFile(QtoData& d, QtoWindowPort& port, const std::string& path);

}  // namespace Qto_DATA

}  // namespace ft::qto
