// Every window's design table keeps the invariants of a design: unique names,
// containers before what they hold, every control inside its container or the window,
// no overlap of shown siblings that a row does not allow. A new window adds its table
// to the list.
#include <gtest/gtest.h>

#include <string>

#include "sarvel/calibration/core/frm_age_acti_design.h"
#include "sarvel/calibration/core/frm_age_design.h"
#include "sarvel/calibration/core/frm_zeta_design.h"
#include "sarvel/sample/core/frm_second_design.h"
#include "sarvel/sample/core/frm_start_design.h"
#include "qualto/windows/core/frm_help_qto_design.h"
#include "qualto/windows/core/frm_data_general_design.h"
#include "qualto/windows/core/frm_data_in_design.h"
#include "qualto/windows/core/frm_paste_design.h"
#include "qualto/windows/core/frm_qto_design.h"
#include "qualto/windows/core/frm_start_design.h"
#include "qualto/windows/core/mapping_dialog.h"
#include "qualto/windows/core/options_dialog.h"
#include "sarvel/dxf/core/frm_dxf_options_design.h"
#include "sarvel/editor/core/editor_design.h"
#include "sarvel/exchange/core/export_dialogs.h"
#include "grain_tools/core/grain_check_design.h"
#include "sarvel/main_window/core/frm_help1_design.h"
#include "sarvel/main_window/core/main_window_design.h"
#include "platform/core/design_check.h"
#include "sarvel/plot_options/core/frm_rad_options_design.h"
#include "sarvel/plot_options/core/frm_spectrum_options_design.h"
#include "sarvel/plot_options/core/frm_xy_options_design.h"
#include "sarvel/plot_options/core/length_options.h"
#include "sarvel/settings_editor/core/frm_settings_design.h"
#include "sarvel/printing/core/frm_print_design.h"
#include "sarvel/statistics/core/frm_accu_design.h"
#include "sarvel/statistics/core/frm_chi_sq_design.h"
#include "sarvel/statistics/core/frm_pearson_design.h"

namespace ft {
namespace {

// The window field is the name the table must carry, and design returns the table through a
// function pointer.
struct DesignEntry {
    const char* window;
    const WindowDesign& (*design)();
    const char* program = "";  // the second program's windows, where a name is in both
};

// Some names appear in both programs, such as frmStart, frmPaste, frmXYCheck and frmDATA_IN. The
// program prefix keeps the generated test names unique, because googletest rejects two parameters
// with the same name.
const DesignEntry kEveryWindow[] = {
    {"frmMain", &frmMainDesign},
    {"frmStart", &frmStartDesign},
    {"frmSecond", &frmSecondDesign},
    {"frmTable", &frmTableDesign},
    {"frmAFTSolveOpti", &frmAFTSolveOptiDesign},
    {"frmAFTInvOpti", &frmAFTInvOptiDesign},
    {"frmHeFTyOpti", &frmHeFTyOptiDesign},
    {"frmDATA_IN", &frmDataInDesign},
    {"frmDATA_HLP", &frmDataHlpDesign},
    {"frmPaste", &frmPasteDesign},
    {"frmReject", &frmRejectDesign},
    {"frmCHI_SQ", &frmChiSqDesign},
    {"frmAccu", &frmAccuDesign},
    {"frmPrint", &frmPrintDesign},
    {"frmPearson", &frmPearsonDesign},
    {"frmDXFOptions", &frmDXFOptionsDesign},
    {"frmLenOptions", &frmLenOptionsDesign},
    {"frmSpectOptions", &frmSpectOptionsDesign},
    {"frmRADOptions", &frmRADOptionsDesign},
    {"frmXYOptions", &frmXYOptionsDesign},
    {"frmOutlierReport", &frmOutlierReportDesign},
    {"frmAge", &frmAgeDesign},
    {"frmAge_Acti", &frmAgeActiDesign},
    {"frmZeta", &frmZetaDesign},
    {"frmSettings", &frmSettingsDesign},
    {"frmXYCheck", &xyPointCheckDesign},
    {"frmHelp1", &frmHelp1Design},
    {"frmStart", &qto::frmStartDesign, "Qualto_"},
    {"frmQTO", &qto::frmQtoDesign, "Qualto_"},
    {"frmOptions", &qto::frmOptionsDesign, "Qualto_"},
    {"frmMapping", &qto::frmMappingDesign, "Qualto_"},
    {"frmHelp_QTO", &qto::frmHelpQtoDesign, "Qualto_"},
    {"frmPaste", &qto::frmPasteDesign, "Qualto_"},
    {"frmDATA_GENERAL", &qto::frmDataGeneralDesign, "Qualto_"},
    {"frmXYCheck", &crystalCheckDesign, "Qualto_"},
    {"frmXYCheckGENERAL", &dataCheckDesign, "Qualto_"},
    {"frmDATA_IN", &qto::frmDataInDesign, "Qualto_"},
};

// The suite is parameterised by DesignEntry, giving one KeepsTheInvariants test for each row of
// kEveryWindow.
class EveryDesignTable : public ::testing::TestWithParam<DesignEntry> {};

TEST_P(EveryDesignTable, KeepsTheInvariants) {
    const WindowDesign& w = GetParam().design();
    // This catches a table listed under a window name that differs from the name written inside
    // it.
    EXPECT_EQ(w.name, GetParam().window);
    // An empty table would pass designFaults trivially, so it is rejected here.
    EXPECT_FALSE(w.controls.empty());
    // Each fault that designFaults returns becomes a separate non-fatal failure, so a broken table
    // reports every problem at once.
    for (const std::string& fault : designFaults(w)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryDesignTable, ::testing::ValuesIn(kEveryWindow),
                         [](const auto& p) { return std::string(p.param.program) + p.param.window; });

}  // namespace
}  // namespace ft
