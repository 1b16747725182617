#pragma once
// The grain-age file as this program reads and writes it. The shared parser reads both
// layouts without touching the model: the import of a grain-age file and the appending
// of one behind a loaded sample both build on it.
#include <optional>
#include <string>
#include <vector>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/data_file_format.h"
#include "formats/core/grain_age_file.h"

namespace ft {

// Whether this program takes the content as a grain-age file (out holds it then). False
// on any refusal of the shared parser: too few items, malformed items, a value that is
// not a number where one must stand or beyond its field, a grain count that is not a
// whole number from 1 to 300 (a file without grains has no ages to show or append), a
// grain label that is not a number, a file count outside 0..300, a negative count, area
// or calibration value.
[[nodiscard]] bool readsAsGrainAgeFile(std::string content, GrainAgeFileContent& out);

// The file as the writer writes it for the Data_State: 0 to 3 a sample (the
// activation form for Glass_Index 7), 6 a composite; nullopt for any other state.
std::optional<std::string> composeGrainAgeFile(const Adatok1& a);

// A value rounded to the given decimals, halves away from zero; 0 for an
// infinite or undefined value.
double roundedTo(double value, int decimals);

}  // namespace ft
