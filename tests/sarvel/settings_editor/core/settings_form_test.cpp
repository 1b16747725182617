// The settings editor's loading, immediate edits and pending choices, and Save's checks
// and commits, as rules on its controls by name.
#include <gtest/gtest.h>

#include "sarvel/settings_editor/core/frm_settings_design.h"
#include "sarvel/settings_editor/core/settings_form.h"
#include "sarvel/sample/core/settings_file.h"
#include "sarvel/settings_editor/core/settings_save.h"
#include "tests/sarvel/main_window/core/main_window_names.h"

namespace ft {
namespace {

// Returns a recording window port that treats as known only the control names found in
// frmSettingsDesign.
RecordingControls<> settingsWindow() {
    RecordingControls<> port;
    port.knownControls = [](const std::string& name) { return frmSettingsDesign().find(name) != nullptr; };
    return port;
}

// Builds a record shaped like a loaded settings file. The glass, range and constant boxes 1 to n
// show elements 1 to n, so element 0 of those arrays stays 0.
Adatok1 loadedSettings() {
    Adatok1 a;
    a.files.Default_Path = "/data/ft";
    a.files.Set_File_Name = "SV-BASE.SET";
    a.calibration.Grid_Area_Set = 64;
    a.calibration.Grid_Area = 64;
    a.calibration.Lambda_F = 8.46;
    a.calibration.Lambda_F_Err = 0.06;
    a.calibration.Geom_Factor = 0.5;
    a.calibration.Special_Glass = "IRMM540";
    a.settings.Bar_Width = 5;
    // Zeta box numbers follow box = 6·(row−1) + (column−1). So Zeta_Tab[1][3] is box 2,
    // Zeta_Tab[2][1] is box 6, Zeta_Tab[2][2] is box 7 and Zeta_Tab[3][6] is box 17.
    a.settings.Zeta_Tab[1][3] = 355.5;
    a.settings.Zeta_Err_Tab[1][3] = 12.25;
    // A stored 0 here is shown by ZetFields(6) as an empty box.
    a.settings.Zeta_Tab[2][1] = 0;
    a.settings.Glass_U = {0, 39.1, 39.1, 12.17, 50, 50.1, 0.823};
    a.settings.Range_Ratio = {0, 1.1, 1.2, 1.3};
    a.settings.Acti_Const = {0, 6.81, 5.85, 6.75};
    a.settings.Settings_Comment = "lab, 2024";
    return a;
}

TEST(SettingsLoad, FillsTheBoxesAndClampsOutOfRangeChoices) {
    Adatok1 a = loadedSettings();
    // The stored choices 7, -2 and 3 lie outside their options and are shown as 2, 0 and 1, while
    // Zeta_From 1 is shown as it is.
    a.settings.Spe_Mode = 7;
    a.settings.RAD_Age_Line = -2;
    a.settings.Weight_Prompt = 3;
    a.settings.Zeta_From = 1;
    auto w = settingsWindow();
    const frmSettings::View v = frmSettings::Form_Load(a, w);
    EXPECT_EQ(v.optSP, 2);
    EXPECT_EQ(v.optRADage, 0);
    EXPECT_EQ(v.Check1, 1);
    EXPECT_EQ(v.optZetaFrom, 1);
    // Numbers are shown in plain form, such as 64, 8.46 and 0.5.
    EXPECT_EQ(w.caption("Text1"), "64");
    EXPECT_EQ(w.caption("Text2"), "8.46");
    EXPECT_EQ(w.caption("Text3"), "0.06");
    EXPECT_EQ(w.caption("Text4"), "5");
    EXPECT_EQ(w.caption("Text6"), "lab, 2024");
    EXPECT_EQ(w.caption("Text7"), "0.5");
    EXPECT_EQ(w.caption("txtPath"), "/data/ft");
    // Apatite CN 5 is box 2; a zeta of 0 and an empty cell show empty boxes.
    EXPECT_EQ(w.caption("ZetFields(2)"), "355.5");
    EXPECT_EQ(w.caption("ZErrFields(2)"), "12.25");
    // ZetFields(6) is Zeta_Tab[2][1], which holds 0, and ZetFields(17) is Zeta_Tab[3][6], which
    // was never set.
    EXPECT_EQ(w.caption("ZetFields(6)"), "");
    EXPECT_EQ(w.caption("ZetFields(17)"), "");
    // Each glass, range and constant box shows the array element with the same number.
    EXPECT_EQ(w.caption("txtGlassU(6)"), "0.823");
    EXPECT_EQ(w.caption("txtRangeR(3)"), "1.3");
    EXPECT_EQ(w.caption("txtConst(1)"), "6.81");
    EXPECT_EQ(w.caption("lblCIM"),
              "For EDM samples the uranium content of the dated minerals is calculated from the U content of the used "
              "glass standard and the ratio of RhoI and RhoD. The ranges of fission fragment are not identical in the "
              "minerals and in the glass, thus the multiplication must consider also the ratio of ranges.");
    // Selecting the loaded zeta source brings no message, even from a clamped value.
    frmSettings::Choices c;
    a.settings.Zeta_From = 9;
    frmSettings::optZetaFrom_Click(a, w, c, v.optZetaFrom);
    EXPECT_TRUE(w.messages.empty());
}

TEST(SettingsLoad, ActivationShowsTheFileAndTheStoredGlassName) {
    const Adatok1 a = loadedSettings();
    auto w = settingsWindow();
    // Text typed into Text5 but not saved is overwritten on activation by the stored glass name.
    w.captions["Text5"] = "typed, not saved";
    frmSettings::Form_Activate(a, w);
    EXPECT_EQ(w.caption("lblSetFileName"), "SV-BASE.SET");
    EXPECT_EQ(w.caption("Text5"), "IRMM540");
    // The four lblRizsa labels also name the stored glass.
    for (const char* l : {"lblRizsa(13)", "lblRizsa(21)", "lblRizsa(29)", "lblRizsa(36)"})
        EXPECT_EQ(w.caption(l), "IRMM540") << l;
    EXPECT_TRUE(w.visible.at("cmdAccept"));
}

TEST(ImmediateEdits, StoreAtOnceOnlyWhenEdited) {
    Adatok1 a = loadedSettings();
    auto w = settingsWindow();
    w.captions["Text1"] = "0.25";
    // false means the box was left without an edit, so nothing is stored even though it holds
    // 0.25.
    frmSettings::Text1_LostFocus(a, w, false);  // tabbed through
    EXPECT_EQ(a.calibration.Grid_Area, 64);
    frmSettings::Text1_LostFocus(a, w, true);
    EXPECT_EQ(a.calibration.Grid_Area, 0.25);
    // Grid_Area is the working value, while Grid_Area_Set keeps the saved value until Save.
    EXPECT_EQ(a.calibration.Grid_Area_Set, 64);  // only Save changes it

    w.captions["Text2"] = "8.5";
    frmSettings::Text2_LostFocus(a, w, true);
    EXPECT_EQ(a.calibration.Lambda_F, 8.5);

    // Box 7 is zircon with CN 2.
    w.captions["ZetFields(7)"] = "120";
    // By the box formula, box 7 is Zeta_Tab[2][2].
    frmSettings::ZetFields_LostFocus(a, w, 7, true);
    EXPECT_EQ(static_cast<double>(a.settings.Zeta_Tab[2][2]), 120);
    // Error box 17 maps to Zeta_Err_Tab[3][6] by the same formula.
    w.captions["ZErrFields(17)"] = "4.5";
    frmSettings::ZErrFields_LostFocus(a, w, 17, true);
    EXPECT_EQ(static_cast<double>(a.settings.Zeta_Err_Tab[3][6]), 4.5);
    EXPECT_TRUE(w.messages.empty());
    // An untouched empty box keeps an empty cell empty.
    frmSettings::ZetFields_LostFocus(a, w, 5, false);
    // isEmpty tells an unset cell apart from a stored 0, which a comparison as double cannot do.
    EXPECT_TRUE(a.settings.Zeta_Tab[1][6].isEmpty());
}

TEST(ImmediateEdits, LettersBeepShowTheMessageEmptyTheBoxAndStoreZero) {
    Adatok1 a = loadedSettings();
    auto w = settingsWindow();
    // Check_Failed starts at 1, so the test can see the handler reset it to 0.
    a.flags.Check_Failed = 1;
    w.captions["ZetFields(2)"] = "3x5";
    frmSettings::ZetFields_LostFocus(a, w, 2, true);
    // The beep is the only recorded call.
    EXPECT_EQ(w.calls, std::vector<std::string>{"beep"});
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].text, "The entered valaue is not numeric!");
    // The title is an empty string, unlike the nullopt title of the zeta-source message.
    EXPECT_EQ(w.messages[0].title, std::optional<std::string>(std::string()));
    EXPECT_EQ(w.caption("ZetFields(2)"), "");
    EXPECT_EQ(w.focused, "ZetFields(2)");
    // After refusing the text, the cell holds a stored 0, not the empty state that an untouched
    // box leaves.
    EXPECT_EQ(static_cast<double>(a.settings.Zeta_Tab[1][3]), 0);
    EXPECT_FALSE(a.settings.Zeta_Tab[1][3].isEmpty());
    EXPECT_EQ(a.flags.Check_Failed, 0);
}

TEST(PendingChoices, OnlyTheZetaSourceAsksAndNothingIsCommitted) {
    Adatok1 a = loadedSettings();
    auto w = settingsWindow();
    frmSettings::Choices c;
    // loadedSettings leaves Zeta_From at 0, so choosing 0 brings no message and choosing 1 does.
    frmSettings::optZetaFrom_Click(a, w, c, 0);
    EXPECT_TRUE(w.messages.empty());
    frmSettings::optZetaFrom_Click(a, w, c, 1);
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].text,
              "If you change this option, you have to load again the active data file.\r\rIf you (re)calculate the age "
              "with the zeta from the SETTING file the zeta will be bold, underlined in the main window.");
    EXPECT_EQ(w.messages[0].title, std::nullopt);
    // The choice lands only in Choices; the record's Zeta_From stays 0 until commitSave.
    EXPECT_EQ(c.Zeta_From_Choice, 1);
    EXPECT_EQ(a.settings.Zeta_From, 0);
    frmSettings::optSP_Click(c, 2);
    frmSettings::optSPlin_Click(c, 1);
    frmSettings::optSPold_Click(c, 1);
    // The RAD age line choice goes into radOptions.RAD_Age_Line_New and leaves RAD_Age_Line alone;
    // commitSave takes it over later.
    frmSettings::optRADage_Click(a, 1);
    EXPECT_EQ(c.Spe_Mode_Choice, 2);
    EXPECT_EQ(c.Spe_Log_Choice, 1);
    EXPECT_EQ(c.Spe_Old_Side_Choice, 1);
    EXPECT_EQ(a.radOptions.RAD_Age_Line_New, 1);
    EXPECT_EQ(a.settings.RAD_Age_Line, 0);
}

TEST(HelpButtons, LinesEndWithACarriageReturnAlone) {
    auto w = settingsWindow();
    frmSettings::cmdHelpUran_Click(w);
    frmSettings::cmdHelpZeta_Click(w);
    frmSettings::cmdHelpActi_Click(w);
    ASSERT_EQ(w.messages.size(), 3u);
    // rfind with start position 0 checks that the text begins with this phrase.
    EXPECT_EQ(w.messages[0].text.rfind("The name of the last glass type in the list can be modified and also the "
                                       "uranium content can be customized: \r\r1)  Use the 'Zeta' sheet",
                                       0),
              0u);
    EXPECT_NE(w.messages[0].text.find("'Uranium calculation' sheet. Modify the uranium content.\r4)  Save again"),
              std::string::npos);
    // \xC2\xB5 and \xC2\xB1 are the UTF-8 bytes of µ and ±.
    EXPECT_NE(w.messages[1].text.find("\rApatite       3.20                 22.3 \xC2\xB5m\r"), std::string::npos);
    EXPECT_NE(w.messages[2].text.find("\rF-Apatite: 6.81 \xC2\xB1 0.20\rZircon: 5.85 \xC2\xB1 0.18\r"),
              std::string::npos);
    for (const auto& m : w.messages) {
        // No message may contain a line feed, so each line ends with a single carriage return.
        EXPECT_EQ(m.text.find('\n'), std::string::npos);
        EXPECT_EQ(m.title, std::optional<std::string>(std::string()));
    }
}

// The boxes Save reads, as typed.
void typeValid(RecordingControls<>& w) {
    // Every box Save reads gets valid text: glass U 10 to 60 for boxes 1 to 6, range ratios 1.1 to
    // 1.3, constants 1.5 to 3.5, a bar width of 2 and a comment containing a comma.
    w.captions["txtPath"] = "/data/ft";
    w.captions["Text1"] = "64";
    w.captions["Text2"] = "8.5";
    w.captions["Text3"] = "0.1";
    w.captions["Text4"] = "2";
    w.captions["Text5"] = "IRMM541";
    w.captions["Text6"] = "new comment, with comma";
    w.captions["Text7"] = "1";
    for (int g = 1; g <= 6; ++g) w.captions["txtGlassU(" + std::to_string(g) + ")"] = std::to_string(10 * g);
    for (int m = 1; m <= 3; ++m) {
        w.captions["txtRangeR(" + std::to_string(m) + ")"] = "1." + std::to_string(m);
        w.captions["txtConst(" + std::to_string(m) + ")"] = std::to_string(m) + ".5";
    }
}

TEST(SettingsSave, ChecksInOrderFocusTheirBoxAndCommitNothing) {
    // Each case changes only the listed boxes of typeValid. zircon5WithoutError stores a zeta at
    // Zeta_Tab[2][3], which is box 8, without its error.
    struct Case {
        std::map<std::string, std::string> typed;
        bool zircon5WithoutError;
        const char* message;
        const char* field;
    };
    const char* numeric = "The entered valaue is not numeric!";
    const char* quote = "A double quote (\") cannot be stored in the settings file. Please use another character.";
    // The first case breaks the path, the grid area, the bar width and the zeta together, yet only
    // the path is named, so the path check runs first.
    const Case cases[] = {
        {{{"txtPath", ""}, {"Text1", "0"}, {"Text4", "1"}}, true, "Define a working directory!", "txtPath"},
        {{{"Text1", "-1"}}, false, "Area of microscope grid must be a positive number!", "Text1"},
        {{{"Text1", "abc"}}, false, "Area of microscope grid must be a positive number!", "Text1"},
        {{{"Text4", "1.5"}}, false, "Width of intervals on bar diagram must be >= 2!", "Text4"},
        {{{"Text7", "0"}}, false, "The geometry factor must be a positive number!", "Text7"},
        {{}, true, "Zeta value must be accompanied by zeta standard deviation.", "ZErrFields(8)"},
        {{{"Text3", "0,1"}}, false, numeric, "Text3"},
        {{{"txtGlassU(4)", "50 ppm"}}, false, numeric, "txtGlassU(4)"},
        {{{"txtRangeR(2)", "x"}}, false, numeric, "txtRangeR(2)"},
        {{{"txtConst(3)", "6.7.5"}}, false, numeric, "txtConst(3)"},
        {{{"txtPath", "C:\\\"data\""}}, false, quote, "txtPath"},
        {{{"Text6", "the \"best\" zeta"}}, false, quote, "Text6"},
        {{{"Text5", "CN\"6"}}, false, quote, "Text5"},
    };
    for (const auto& c : cases) {
        Adatok1 a = loadedSettings();
        if (c.zircon5WithoutError) a.settings.Zeta_Tab[2][3] = 120;
        const Adatok1 before = a;
        auto w = settingsWindow();
        typeValid(w);
        // The typed entries override typeValid's text for those boxes.
        for (const auto& [box, text] : c.typed) w.captions[box] = text;
        const frmSettings::SaveCheck check = frmSettings::checkSave(a, w);
        EXPECT_FALSE(check.ok) << c.message;
        // The failing box is both reported and focused.
        EXPECT_EQ(check.field, c.field);
        EXPECT_EQ(w.focused, c.field);
        ASSERT_EQ(w.messages.size(), 1u) << c.message;
        EXPECT_EQ(w.messages[0].text, c.message);
        EXPECT_EQ(w.messages[0].title, std::optional<std::string>(std::string()));
        // A refused Save leaves the stored comment unchanged, although Text6 holds a new one.
        EXPECT_EQ(a.settings.Settings_Comment, before.settings.Settings_Comment);
    }
    // Bar width 2 passes.
    Adatok1 a = loadedSettings();
    auto w = settingsWindow();
    typeValid(w);
    // typeValid alone passes, including its bar width of 2.
    EXPECT_TRUE(frmSettings::checkSave(a, w).ok);
    EXPECT_TRUE(w.messages.empty());
}

// Every value the settings readers would refuse, typed into its box or held by the
// tables and the list that the boxes have already updated: Save names it, focuses its
// box (the Nd's line in the list) and changes nothing.
TEST(SettingsSave, RefusesEveryNegativeValueTheReadersRefuse) {
    struct Case {
        std::map<std::string, std::string> typed;
        void (*held)(Adatok1&);
        const char* message;
        const char* field;
        int listIndex;
    };
    // A captureless lambda converts to the held function pointer, so rows that change nothing use
    // this one.
    auto none = [](Adatok1&) {};
    // listIndex is -1 for every box; only the Nd row names a list index.
    const Case cases[] = {
        {{{"Text2", "-8.5"}}, none, "Lambda F must not be negative!", "Text2", -1},
        {{{"Text3", "-1e-3"}}, none, "The error of lambda F must not be negative!", "Text3", -1},
        // Zircon with CN 5 is box 8; a negative zeta has no error to ask for.
        {{}, [](Adatok1& a) { a.settings.Zeta_Tab[2][3] = -120; }, "The zeta of Zircon / CN 5 must not be negative!",
         "ZetFields(8)", -1},
        {{}, [](Adatok1& a) { a.settings.Zeta_Tab[1][4] = -1; }, "The zeta of Apatite / IRMM540 must not be negative!",
         "ZetFields(3)", -1},
        {{},
         [](Adatok1& a) {
             a.settings.Zeta_Tab[3][5] = 100;
             a.settings.Zeta_Err_Tab[3][5] = -4;
         },
         "The zeta standard deviation of Sphene / NBS962 must not be negative!", "ZErrFields(16)", -1},
        {{{"txtGlassU(3)", "-12.17"}}, none, "The U content of CN 5 must not be negative!", "txtGlassU(3)", -1},
        {{{"txtGlassU(4)", "-50"}}, [](Adatok1& a) { a.calibration.Special_Glass.clear(); },
         "The U content of the special U-glass must not be negative!", "txtGlassU(4)", -1},
        {{{"txtRangeR(2)", "-1.2"}}, none, "The K constant of the zeta method for Zircon must not be negative!",
         "txtRangeR(2)", -1},
        {{{"txtConst(1)", "-6.81"}}, none, "The K constant of the activation method for Apatite must not be negative!",
         "txtConst(1)", -1},
        {{},
         [](Adatok1& a) {
             // Entries 1 and 2 are both negative. The first one, IRR-2 at index 1, is reported,
             // and its line is focused through lstIrr.
             a.settings.Irr_Last = 2;
             a.settings.Irr_Code[0] = "IRR-1";
             a.settings.Irr_Nd[0] = 5000;
             a.settings.Irr_Code[1] = "IRR-2";
             a.settings.Irr_Nd[1] = -4321;
             a.settings.Irr_Code[2] = "IRR-3";
             a.settings.Irr_Nd[2] = -1;
         },
         "The Nd of irradiation IRR-2 must not be negative!", "lstIrr", 1},
        // The numeric test comes first, the quotes after.
        {{{"txtGlassU(4)", "abc"}, {"txtConst(1)", "-1"}}, none, "The entered valaue is not numeric!", "txtGlassU(4)",
         -1},
        {{{"Text6", "a \"b\""}, {"Text3", "-0.1"}}, none, "The error of lambda F must not be negative!", "Text3", -1},
    };
    for (const auto& c : cases) {
        Adatok1 a = loadedSettings();
        c.held(a);
        // Serialises the whole record before the check; equal text afterwards shows that nothing
        // was committed.
        const std::string before = settingsFileContent(a);
        auto w = settingsWindow();
        typeValid(w);
        for (const auto& [box, text] : c.typed) w.captions[box] = text;
        const frmSettings::SaveCheck check = frmSettings::checkSave(a, w);
        EXPECT_FALSE(check.ok) << c.message;
        EXPECT_EQ(check.field, c.field) << c.message;
        EXPECT_EQ(check.listIndex, c.listIndex) << c.message;
        EXPECT_EQ(w.focused, c.field);
        ASSERT_EQ(w.messages.size(), 1u) << c.message;
        EXPECT_EQ(w.messages[0].text, c.message);
        EXPECT_EQ(w.messages[0].title, std::optional<std::string>(std::string()));
        EXPECT_EQ(settingsFileContent(a), before) << c.message;
    }
}

// 0, -0 and an empty box are what the readers take.
TEST(SettingsSave, ZeroAndEmptyValuesPass) {
    Adatok1 a = loadedSettings();
    // A stored zeta of 0 and an Nd of 0 pass, as do the "0", "-0" and empty boxes below.
    a.settings.Zeta_Tab[2][2] = 0;
    a.settings.Irr_Last = 0;
    a.settings.Irr_Code[0] = "IRR-0";
    a.settings.Irr_Nd[0] = 0;
    auto w = settingsWindow();
    typeValid(w);
    w.captions["Text2"] = "0";
    w.captions["Text3"] = "";
    w.captions["txtGlassU(1)"] = "-0";
    w.captions["txtRangeR(3)"] = "0";
    w.captions["txtConst(2)"] = "";
    EXPECT_TRUE(frmSettings::checkSave(a, w).ok);
    EXPECT_TRUE(w.messages.empty());
}

// What Save checks is what it writes: the boxes as typed, the tables and the list as held.
TEST(SettingsSave, TheContentToSaveIsWhatTheCommitWrites) {
    Adatok1 a = loadedSettings();
    // The record holds two entries, so the content must list exactly two irradiations.
    a.settings.Irr_Last = 1;
    a.settings.Irr_Code[0] = "IRR-1";
    a.settings.Irr_Nd[0] = 5000;
    a.settings.Irr_Code[1] = "IRR-2";
    a.settings.Irr_Nd[1] = 4852.5;
    auto w = settingsWindow();
    typeValid(w);
    // The content is built from the typed boxes and the held tables without changing a. Glass_U[4]
    // = 40 comes from the "40" in txtGlassU(4), Acti_Const[2] = 2.5 from "2.5", and Zeta_Tab[1][3]
    // = 355.5 from the record.
    const SettingsFileContent f = frmSettings::contentToSave(a, w);
    EXPECT_EQ(f.Grid_Area_Set, 64);
    EXPECT_EQ(f.Lambda_F, 8.5);
    EXPECT_EQ(f.Lambda_F_Err, 0.1);
    EXPECT_EQ(f.Glass_U[4], 40);
    EXPECT_EQ(f.Range_Ratio[3], 1.3);
    EXPECT_EQ(f.Acti_Const[2], 2.5);
    EXPECT_EQ(static_cast<double>(f.Zeta_Tab[1][3]), 355.5);
    ASSERT_EQ(f.irradiations.size(), 2u);
    EXPECT_EQ(f.irradiations[1].code, "IRR-2");
    EXPECT_EQ(f.irradiations[1].Nd, 4852.5);
    MainRecordingPort main;
    // Empty choices and prompts are passed. settingsContentOf then reads the committed record,
    // whose fields must equal what contentToSave produced.
    frmSettings::commitSave(a, w, main, {}, {});
    const SettingsFileContent committed = settingsContentOf(a);
    EXPECT_EQ(committed.Glass_U, f.Glass_U);
    EXPECT_EQ(committed.Range_Ratio, f.Range_Ratio);
    EXPECT_EQ(committed.Acti_Const, f.Acti_Const);
    EXPECT_EQ(committed.Lambda_F_Err, f.Lambda_F_Err);
    EXPECT_EQ(committed.Special_Glass, "IRMM541");
}

TEST(SettingsSave, CommitsEveryBoxAndChoiceAndAppliesThePrompts) {
    Adatok1 a = loadedSettings();
    a.radOptions.RAD_Age_Line_New = 2;
    auto w = settingsWindow();
    typeValid(w);
    MainRecordingPort main;
    // By the asserts below, the choices 1, 2, 1, 1 go to Zeta_From, Spe_Mode, Spe_Log and
    // Spe_Old_Side, and the prompts 0, 1, 1 go to Weight_Prompt, Age_Prompt and RAD_Labels.
    frmSettings::commitSave(a, w, main, {1, 2, 1, 1}, {0, 1, 1});
    // Save sets both the saved and the working grid area from Text1.
    EXPECT_EQ(a.calibration.Grid_Area_Set, 64);
    EXPECT_EQ(a.calibration.Grid_Area, 64);
    EXPECT_EQ(a.settings.Zeta_From, 1);
    EXPECT_EQ(a.settings.Spe_Mode, 2);
    EXPECT_EQ(a.settings.Spe_Log, 1);
    EXPECT_EQ(a.settings.Spe_Old_Side, 1);
    // RAD_Age_Line takes the pending RAD_Age_Line_New of 2.
    EXPECT_EQ(a.settings.RAD_Age_Line, 2);
    EXPECT_EQ(a.calibration.Lambda_F, 8.5);
    EXPECT_EQ(a.calibration.Lambda_F_Err, 0.1);
    EXPECT_EQ(a.settings.Bar_Width, 2);
    EXPECT_EQ(a.settings.Settings_Comment, "new comment, with comma");
    EXPECT_EQ(a.files.Default_Path, "/data/ft");
    EXPECT_EQ(a.calibration.Special_Glass, "IRMM541");
    EXPECT_EQ(a.settings.Weight_Prompt, 0);
    EXPECT_EQ(a.settings.Age_Prompt, 1);
    EXPECT_EQ(a.settings.RAD_Labels, 1);
    EXPECT_EQ(a.calibration.Geom_Factor, 1);
    EXPECT_EQ(a.settings.Glass_U[4], 40);
    EXPECT_EQ(a.settings.Range_Ratio[3], 1.3);
    EXPECT_EQ(a.settings.Acti_Const[2], 2.5);
    // Weighted rows off: the age block stays, shrunk to 900 twips without those rows.
    EXPECT_TRUE(main.visible.at("Frame2"));
    EXPECT_EQ(main.heights.at("Frame2"), 900);
    for (const char* l : {"lblDataName(17)", "lblDataName(24)", "lblData(26)", "lblData(28)", "lblData(31)",
                          "lblData(27)", "lblData(32)", "lblData(36)", "lblData(37)"})
        EXPECT_FALSE(main.visible.at(l)) << l;
}

TEST(SettingsSave, PromptsOutsideZeroAndOneChangeNothing) {
    Settings_Record s;
    // Age_Prompt 0 hides the age block and gives it a height of 1332, while Weight_Prompt 1 keeps
    // lblData(37) shown.
    s.Age_Prompt = 0;
    s.Weight_Prompt = 1;
    MainRecordingPort main;
    frmSettings::applyPrompts(s, main);
    EXPECT_FALSE(main.visible.at("Frame2"));
    EXPECT_EQ(main.heights.at("Frame2"), 1332);
    EXPECT_TRUE(main.visible.at("lblData(37)"));
    MainRecordingPort untouched;
    // Values other than 0 and 1 touch no control, so the second port records nothing.
    s.Age_Prompt = 2;
    s.Weight_Prompt = -1;
    frmSettings::applyPrompts(s, untouched);
    EXPECT_TRUE(untouched.visible.empty());
    EXPECT_TRUE(untouched.heights.empty());
}

TEST(SettingsSave, TheDialogStartsWithTheFileInUse) {
    // The default name SV-BASE.SET is offered in lower case; a full path and an empty name pass
    // unchanged.
    EXPECT_EQ(frmSettings::savePreset("SV-BASE.SET"), "sv-base.set");
    EXPECT_EQ(frmSettings::savePreset("/home/me/lab.set"), "/home/me/lab.set");
    EXPECT_EQ(frmSettings::savePreset(""), "");
}

}  // namespace
}  // namespace ft
