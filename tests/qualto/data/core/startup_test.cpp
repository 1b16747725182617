// Start-up: every value Main sets, as a table, and what it leaves empty.
#include "qualto/data/core/startup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/support/qualto/qto_recording_port.h"

namespace ft::qto {
namespace {

// Each row gives a test name, a getter that reads one field from QtoData, and the expected Value.
struct Default {
    const char* name;
    std::function<Value(const QtoData&)> get;
    Value expected;
};

void PrintTo(const Default& d, std::ostream* os) { *os << d.name; }

class MainDefaults : public ::testing::TestWithParam<Default> {};

// Each row runs Main on a freshly built QtoData with the folder /opt/qualto, so no row depends on
// another.
TEST_P(MainDefaults, AsStartUpSetsThem) {
    auto d = std::make_unique<QtoData>();
    RecordingQtoPort port;
    Qto_DATA::Main(*d, port, "/opt/qualto");
    EXPECT_EQ(GetParam().get(*d), GetParam().expected);
}

// Numbers and flags are wrapped as doubles, so a flag compares as 0 or 1 and a bool and an int can
// share one table.
Value num(double v) { return Value(v); }

INSTANTIATE_TEST_SUITE_P(
    Table, MainDefaults,
    ::testing::Values(
        Default{"App_Path", [](const QtoData& d) { return Value(d.files.App_Path); }, Value("/opt/qualto")},
        Default{"Save_Selected", [](const QtoData& d) { return num(d.flags.Save_Selected); }, num(0)},
        Default{"Data_State", [](const QtoData& d) { return num(d.flags.Data_State); }, num(0)},
        Default{"Show_DataLines", [](const QtoData& d) { return num(d.diagram.Show_DataLines); }, num(1)},
        Default{"Show_ErrorBars", [](const QtoData& d) { return num(d.diagram.Show_ErrorBars); }, num(1)},
        Default{"Show_Diff", [](const QtoData& d) { return num(d.diagram.Show_Diff); }, num(1)},
        Default{"Show_Spectrum", [](const QtoData& d) { return num(d.diagram.Show_Spectrum); }, num(0)},
        Default{"Spe_Data_Bars", [](const QtoData& d) { return num(d.diagram.Spe_Data_Bars); }, num(1)},
        Default{"Spe_Pu_Lines", [](const QtoData& d) { return num(d.diagram.Spe_Pu_Lines); }, num(1)},
        Default{"Spe_Ps_Lines", [](const QtoData& d) { return num(d.diagram.Spe_Ps_Lines); }, num(1)},
        Default{"Simplex_Iter", [](const QtoData& d) { return num(d.fit.Simplex_Iter); }, num(300)},
        Default{"Fit_Method", [](const QtoData& d) { return num(d.fit.Fit_Method); }, num(0)},
        Default{"Distr_Type", [](const QtoData& d) { return num(d.fit.Distr_Type); }, num(0)},
        Default{"Map_Mode", [](const QtoData& d) { return num(d.fit.Map_Mode); }, num(0)},
        Default{"General_Mode", [](const QtoData& d) { return num(d.flags.General_Mode); }, num(0)},
        Default{"Fit_Name", [](const QtoData& d) { return Value(d.fit.Fit_Name); }, Value("RMS")},
        Default{"Bar_Width", [](const QtoData& d) { return num(d.diagram.Bar_Width); }, num(2)},
        Default{"Comp_Number", [](const QtoData& d) { return num(d.mixture.Comp_Number); }, num(2)},
        Default{"Pasted_Flag", [](const QtoData& d) { return num(d.flags.Pasted_Flag); }, num(0)},
        Default{"Lambda_D", [](const QtoData& d) { return num(d.calibration.Lambda_D); }, num(1.55125e-10)},
        Default{"U_Iso_Ratio", [](const QtoData& d) { return num(d.calibration.U_Iso_Ratio); }, num(0.0072527)},
        Default{"U235_Sigma", [](const QtoData& d) { return num(d.calibration.U235_Sigma); }, num(5.802e-22)},
        Default{"Dlg_File_Name", [](const QtoData& d) { return Value(d.files.Dlg_File_Name); }, Value("Untitled")},
        Default{"Data_File_Name", [](const QtoData& d) { return Value(d.files.Data_File_Name); },
                Value("Untitled.dat")},
        Default{"Simplex_Step", [](const QtoData& d) { return num(d.fit.Simplex_Step); }, num(0.5)},
        // Left empty: no settings before a settings file was read, no sample.
        Default{"Default_Path", [](const QtoData& d) { return Value(d.files.Default_Path); }, Value("")},
        Default{"Irr_Last", [](const QtoData& d) { return num(d.settings.Irr_Last); }, num(-1)},
        Default{"Zeta_From", [](const QtoData& d) { return num(d.settings.Zeta_From); }, num(0)},
        Default{"N_Crystals", [](const QtoData& d) { return num(d.ages.N_Crystals); }, num(0)},
        Default{"Glass_Index", [](const QtoData& d) { return num(d.calibration.Glass_Index); }, num(0)}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(QtoMain, SetsTheRmsLabelsBoldAndShowsOnlyTheStartWindow) {
    auto d = std::make_unique<QtoData>();
    RecordingQtoPort port;
    Qto_DATA::Main(*d, port, "/opt/qualto");
    // Main makes exactly these port calls in this order: two labels set bold, then the start
    // window shown; frmQTO is never made visible.
    EXPECT_EQ(port.calls, (std::vector<std::string>{"bold lblQTOrizsa(2)=1", "bold lblRMS=1", "visible frmStart=1"}));
    EXPECT_TRUE(port.messages.empty());
}

// GetDataFileName keeps the text after the last separator, whether a backslash or a slash; a name
// without any separator is kept whole.
TEST(QtoMain, DataFileNameIsTheTextAfterTheLastSeparator) {
    auto d = std::make_unique<QtoData>();
    for (const auto& [path, name] : std::vector<std::pair<std::string, std::string>>{
             {"C:\\data\\ab12.apa", "ab12.apa"}, {"/home/u/samples/x.csv", "x.csv"}, {"plain.zir", "plain.zir"}}) {
        // The same state is reused, and each pass overwrites Dlg_File_Name before the call.
        d->files.Dlg_File_Name = path;
        Qto_DATA::GetDataFileName(*d);
        EXPECT_EQ(d->files.Data_File_Name, name) << path;
    }
}

}  // namespace
}  // namespace ft::qto
