#pragma once
// The first program's program-wide state, owned by main() and passed by reference.
// Each group keeps the field names the windows and procedures use.
#include "common/core/sample_model.h"
#include "common/core/sample_stats.h"
#include "common/core/second_file_info.h"
#include "common/core/settings_record.h"

namespace ft {

struct Adatok1 {
    Grain_Record grains;
    Sample_Header header;
    Calibration_Record calibration;
    Settings_Record settings;
    File_Names files;
    State_Flags flags;
    Sample_Stats stats;
    Age_Statistics ages;
    Chi_Square_Work chi;
    Second_File_Info second;
    Composite_Info composite;
};

}  // namespace ft
