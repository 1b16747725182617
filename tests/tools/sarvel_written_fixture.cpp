// Writes, with Sarvel's own reader, grain values and writers, the files that Qualto's
// tests read, so that they read what Sarvel writes without the two programs being
// linked together. The build runs it before Qualto's core tests
// (tests/qualto/data/CMakeLists.txt):
//   sarvel_written_fixture <settings file> <sample file> <output prefix>
// It writes <prefix>.apa (sample file), <prefix>.gra (grain-age file) and
// <prefix>_ages.txt (grain, age, error as Sarvel computed them, 17 digits).
#include <cstdio>
#include <memory>
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/data_file.h"
#include "sarvel/sample/core/data_file_format.h"
#include "sarvel/sample/core/grain_age_format.h"
#include "sarvel/sample/core/grain_values.h"
#include "sarvel/sample/core/settings_file.h"
#include "sarvel/sample/core/startup.h"
#include "platform/core/atomic_file.h"
#include "tests/sarvel/main_window/core/main_window_names.h"

int main(int argc, char** argv) {
    using namespace ft;
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <settings file> <sample file> <output prefix>\n", argv[0]);
        return 64;
    }
    const std::string settings = argv[1], input = argv[2], out = argv[3];
    auto a = std::make_unique<Adatok1>();
    MainRecordingPort port;
    ADATOK1::Main(*a, "/tmp");
    if (!readSettingsFile(*a, settings)) return 1;
    a->files.Dlg_File_Name = input;
    if (!ADATOK1::OpenDataFile(*a, port, input)) return 2;
    ADATOK1::CalcBasicValues(*a, port);
    if (!port.messages.empty()) return 3;
    if (!writeTextFileAtomically(out + ".apa", composeDataFile(*a, false)).ok) return 4;
    auto gra = composeGrainAgeFile(*a);
    if (!gra || !writeTextFileAtomically(out + ".gra", *gra).ok) return 5;
    std::FILE* f = std::fopen((out + "_ages.txt").c_str(), "w");
    if (!f) return 6;
    for (int i = 1; i <= a->grains.N_Crystals; ++i)
        std::fprintf(f, "%d %.17g %.17g\n", i, a->grains.Gr_Age[i], a->grains.Gr_Age_Err[i]);
    std::fclose(f);
    return 0;
}
