#pragma once
// Sarvel's grain-age file (*.gra, offered as *.age) as Qualto reads it: one sample's or
// a composite of several samples ("Composite" as the first item of line 2), in the
// current layout ("" and "3.3 SV version" as items 2 and 3, eighteen items a grain)
// or the older one (nine items a grain). The ages and errors are taken as they stand.
#include <string>

#include "qualto/data/core/load_messages.h"
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"
#include "qualto/data/core/sample_reader.h"
#include "formats/core/grain_age_file.h"

namespace ft::qto {

// The parsed file: the shared parser's.
using GrainAgeRow = ft::GrainAgeRow;
using GrainAgeFileContent = ft::GrainAgeFileContent;

// The whole file, or why it cannot be taken (a negative count, area or calibration
// value is Unreadable). Grain labels and a composite's file count are not kept: any
// item stands there.
[[nodiscard]] ReadStatus parseGrainAgeFile(std::string content, GrainAgeFileContent& out);

namespace Qto_DATA {

// Reads the file as the data set and ends the load without computing ages. A file that
// cannot be taken is refused with a message and changes nothing. Returns whether it
// was loaded.
bool ImportGrainAgeFile(QtoData& d, QtoWindowPort& port, const std::string& path);

}  // namespace Qto_DATA

}  // namespace ft::qto
