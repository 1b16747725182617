#pragma once
// What an import read from a file, held apart from the sample model until the whole
// file was read: a broken file changes nothing.
#include <optional>
#include <string>
#include <vector>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "formats/core/counted_grain.h"

namespace ft {

using ImportedGrain = CountedGrain;

// The grains go into slots 1..n with Ns 0 held as kZeroTrackNs and counted in
// N_Zero_Ns; N_Crystals and N_Accepted become n and no grain is rejected.
void takeImportedGrains(Grain_Record& g, const std::vector<ImportedGrain>& grains);

// The load error of every import: "Error occurred while trying to load file: <path>
// , please retry or check the file." under the program's title. Returns false.
bool reportImportFailure(MainWindowPort& port, const std::string& path);

// True when the main window's caption names this path already: the file is loaded.
bool isLoadedFile(const MainWindowPort& port, const std::string& path);

// The menus, the zeta window's button and the caption of a freshly imported sample.
void showImportedSample(MainWindowPort& port, const std::string& path, bool withExports);

}  // namespace ft
