#pragma once
// Sarvel's sample data file (*.apa, *.zir, *.tit, *.min) as Qualto reads it: the shared
// parser reads both layouts, this reader adopts what it returns.
#include <array>
#include <string>
#include <vector>

#include "qualto/data/core/load_messages.h"
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"
#include "formats/core/sample_file.h"
#include "platform/core/value.h"

namespace ft::qto {

// The parsed file: the shared parser's.
using SampleFileGrain = ft::SampleFileGrain;
using SampleFileContent = ft::SampleFileContent;

// The whole file, or why it cannot be taken: too few items, a value beyond its field,
// a grain count that is not a whole number, a negative count, area or calibration value
// (Unreadable), more than 300 grains, none.
[[nodiscard]] ReadStatus parseSampleFile(std::string content, SampleFileContent& out);

namespace Qto_DATA {

// Reads the sample, derives the mineral and glass codes, takes the zeta from the
// settings when they ask for it, looks up Nd by the irradiation code and ends the load
// with the grain ages computed. A file that cannot be taken, or grains whose ages
// cannot be computed, are refused with a message and change nothing. An irradiation
// code missing from the settings is reported and the data set is closed. Returns
// whether the sample was loaded.
bool OpenDataFile(QtoData& d, QtoWindowPort& port, const std::string& path);

}  // namespace Qto_DATA

}  // namespace ft::qto
