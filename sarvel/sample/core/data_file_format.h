#pragma once
// The sample data file as this program reads and writes it. The shared parser reads
// both layouts into a content struct without touching the model, so a broken file
// changes nothing; the sample reader and the second-file reader both build on it.
#include <array>
#include <string>
#include <vector>

#include "sarvel/sample/core/adatok1.h"
#include "formats/core/sample_file.h"
#include "platform/core/value.h"

namespace ft {

// The parsed file; the layout, its version text and the optional parameters are the
// shared parser's.
using DataFileGrain = SampleFileGrain;
using DataFileContent = SampleFileContent;

OptionalParams optionalParamsOf(const Grain_Record& g, int i);

// Whether this program takes the content as a sample data file (out holds it then).
// False on any refusal of the shared parser: too few items, malformed items, a value
// that is not a number where one must stand or beyond its field, a grain count that is
// not a whole number from 1 to 300 (a sample without grains is no sample), a negative
// count, area or calibration value.
[[nodiscard]] bool readsAsDataFile(std::string content, DataFileContent& out, bool headerOnly = false);

// The file as the writer writes it: every grain 1..N_Crystals, or with selectedOnly
// only the accepted grains. A grain with Ns below 1 is written with Ns 0.
std::string composeDataFile(const Adatok1& a, bool selectedOnly);

}  // namespace ft
