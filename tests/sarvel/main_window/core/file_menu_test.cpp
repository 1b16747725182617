// The File, Import and Export commands: their dialogs, what a cancel leaves, the close
// question, Save As by data state and selection, exports through their windows and
// the commands that stay without effect until their readers and windows exist.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "sarvel/sample/core/data_file.h"
#include "sarvel/main_window/core/file_menu.h"
#include "platform/core/command_failure.h"
#include "menu_test_support.h"

namespace ft {
namespace {

using menutest::Fixture;

// Filter string shared by Open and Save As, as description|pattern pairs numbered from 1: All
// Files is 1, All Mineral Files 2, Apatite 3, Zircon 4 and Sphene 5; Open preselects 2, and Save
// As picks 3 to 5 by mineral or 1 otherwise.
const std::string kMineral =
    "All Files (*.*)|*.*|All Mineral Files (*.apa, *.zir, *.tit, *.min)|*.apa; *.zir; *.tit; *.min|"
    "Apatite Files (*.apa)|*.apa|Zircon Files (*.zir)|*.zir|Sphene Files (*.tit)|*.tit";

// ---- default names ---------------------------------------------------------------

struct NameCase {
    const char* dataFileName;
    const char* ext;
    // No value when the data file name has fewer than three characters, as for "ab" and "".
    std::optional<std::string> expected;
};

class DefaultSaveName : public ::testing::TestWithParam<NameCase> {};

// The name loses its last three characters and gets the extension exactly as given, with no
// special handling of the dot: "Untitled.dat" becomes "Untitled." + "GRA", and "abc.zi" becomes
// "abc" + "zir" = "abczir".
TEST_P(DefaultSaveName, DropsThreeCharactersAndAddsTheExtension) {
    EXPECT_EQ(defaultSaveName(GetParam().dataFileName, GetParam().ext), GetParam().expected);
}

// Cases cover extensions kept in their given case, a name whose last three characters are not an
// extension, a three-character name that leaves only the extension, and names too short to give
// any result.
INSTANTIATE_TEST_SUITE_P(
    FileMenu, DefaultSaveName,
    ::testing::Values(NameCase{"Untitled.dat", "apa", "Untitled.apa"}, NameCase{"Untitled.dat", "GRA", "Untitled.GRA"},
                      NameCase{"Untitled.dat", "SPE", "Untitled.SPE"}, NameCase{"Untitled.dat", "dxf", "Untitled.dxf"},
                      NameCase{"Untitled.dat", "AGE", "Untitled.AGE"}, NameCase{"Untitled.dat", "FTZ", "Untitled.FTZ"},
                      NameCase{"abc.zi", "zir", "abczir"}, NameCase{"MH-7.apa", "GRA", "MH-7.GRA"},
                      NameCase{"abc", "min", "min"},
                      // Accented letters count as one character each.
                      NameCase{"k\xC3\xB6z\xC3\xA9p", "tit", "k\xC3\xB6tit"}, NameCase{"ab", "apa", std::nullopt},
                      NameCase{"", "apa", std::nullopt}));

// ---- dialog recipes, reached through the commands --------------------------------

struct RecipeCase {
    const char* name;
    // Runs one menu command on a fresh fixture; the test then expects exactly one recorded dialog.
    std::function<void(Fixture&)> command;
    FileDialogRequest expected;
};

class Recipes : public ::testing::TestWithParam<RecipeCase> {};

// No answer is queued on the host, so the one dialog counts as cancelled. Everything else is
// prepared so each command reaches its dialog: option windows exist, all five procedures are set
// and Data_State is 2.
TEST_P(Recipes, DialogAsSpecifiedAndCancelLeavesAllAsItWas) {
    Fixture f;
    f.state->files.Data_File_Name = "Untitled.dat";
    f.state->files.Dlg_File_Name = "before";
    f.host.windows = {"frmDXFOptions", "frmAFTSolveOpti"};
    int written = 0;
    // Counts every read or write a procedure would do, so a count of 0 after the cancel proves
    // that no procedure ran.
    const FileProcedure counting = [&](Adatok1&, MainWindowPort&, const std::string&) { return ++written > 0; };
    f.modules = {counting, counting, counting, counting, counting};
    // With state 2, Save As and the grain age export open their dialogs rather than sending the
    // user to frmSecond.
    f.state->flags.Data_State = 2;
    GetParam().command(f);
    ASSERT_EQ(f.host.dialogs.size(), 1u);
    EXPECT_EQ(f.host.dialogs[0], GetParam().expected);
    // Cancelled: nothing read or written, no message, no window.
    EXPECT_EQ(written, 0);
    EXPECT_TRUE(f.port.messages.empty());
    // The one log entry is the dialog itself, so no window was shown or unloaded.
    EXPECT_EQ(f.host.log.size(), 1u);
    // A cancel must not overwrite the remembered dialog path.
    EXPECT_EQ(f.state->files.Dlg_File_Name, "before");
    EXPECT_TRUE(f.port.captions.empty());
    EXPECT_TRUE(f.port.enabled.empty());
}

// Expected open request: the fixture's sample directory, no preset name, and save left at its
// default.
FileDialogRequest open(std::string filter, int index) { return {std::move(filter), index, "/data/samples", ""}; }
// Expected save request, marked save = true and carrying the preset file name that defaultSaveName
// builds from "Untitled.dat".
FileDialogRequest save(std::string filter, int index, std::string name) {
    return {.filter = std::move(filter), .filterIndex = index, .initDir = "/data/samples", .fileName = std::move(name), .save = true};
}

// The export names use the upper-case extensions GRA, SPE, AGE and FTZ, and lower-case dxf,
// through defaultSaveName. The grain age export alone lists its own filter first, so it preselects
// index 1. The test names come from the name field.
INSTANTIATE_TEST_SUITE_P(
    FileMenu, Recipes,
    ::testing::Values(
        RecipeCase{"Open", [](Fixture& f) { mnuFileItem_Click(f.ctx, 1); }, open(kMineral, 2)},
        RecipeCase{"ImportGrainAge", [](Fixture& f) { mnuImportItem_Click(f.ctx, 0); },
                   open("All Files (*.*)|*.*|Grain Age Files (*.gra)|*.gra", 2)},
        RecipeCase{"ImportVasrad", [](Fixture& f) { mnuImportItem_Click(f.ctx, 2); },
                   open("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Data Files (*.dat)|*.dat", 3)},
        RecipeCase{"ImportBinomfit", [](Fixture& f) { mnuImportItem_Click(f.ctx, 3); },
                   open("All Files (*.*)|*.*|Yale Files (*.ftz)|*.ftz", 2)},
        RecipeCase{"ImportMacTrack", [](Fixture& f) { mnuImportItem_Click(f.ctx, 4); },
                   open("All Files (*.*)|*.*|Text Files (*.txt)|*.txt", 2)},
        RecipeCase{"ExportGrainAge", [](Fixture& f) { mnuExportItem_Click(f.ctx, 0); },
                   save("Age Files (*.gra)|*.gra|All Files (*.*)|*.*|", 1, "Untitled.GRA")},
        RecipeCase{"ExportSpectrum", [](Fixture& f) { mnuExportItem_Click(f.ctx, 1); },
                   save("All Files (*.*)|*.*|Spectrum Files (*.spe)|*.spe", 2, "Untitled.SPE")},
        RecipeCase{"ExportDxf", [](Fixture& f) { mnuExportItem_Click(f.ctx, 2); },
                   save("All Files (*.*)|*.*|DXF Files (*.dxf)|*.dxf", 2, "Untitled.dxf")},
        RecipeCase{"ExportAftSolve", [](Fixture& f) { mnuExportItem_Click(f.ctx, 4); },
                   save("All Files (*.*)|*.*|AFTSolve 'AGE' File (*.age)|*.age", 2, "Untitled.AGE")},
        RecipeCase{"ExportBinomfit", [](Fixture& f) { mnuExportItem_Click(f.ctx, 5); },
                   save("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Yale Files (*.ftz)|*.ftz", 3, "Untitled.FTZ")},
        RecipeCase{"SaveAsZircon",
                   [](Fixture& f) {
                       // Mineral 2 gives the Zircon filter (4) and ".zir", as in SaveAsByMineral.
                       f.state->calibration.Mineral_Index = 2;
                       // File item 3 is Save As.
                       mnuFileItem_Click(f.ctx, 3);
                   },
                   save(kMineral, 4, "Untitled.zir")}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- Save As ---------------------------------------------------------------------

struct MineralCase {
    int mineralIndex;
    int filterIndex;
    const char* ext;
};

class SaveAsByMineral : public ::testing::TestWithParam<MineralCase> {};

// The extension is written into File_Ext before the dialog opens, so it is still set after the
// cancel.
TEST_P(SaveAsByMineral, PreselectsTheMineralsFilterAndExtension) {
    Fixture f;
    f.state->flags.Data_State = 2;
    f.state->files.Data_File_Name = "MH-7.dat";
    f.state->calibration.Mineral_Index = static_cast<short>(GetParam().mineralIndex);
    mnuFileItem_Click(f.ctx, 3);
    ASSERT_EQ(f.host.dialogs.size(), 1u);
    EXPECT_EQ(f.host.dialogs[0].filterIndex, GetParam().filterIndex);
    // "MH-7.dat" loses "dat" and takes the mineral's extension, giving e.g. "MH-7.tit".
    EXPECT_EQ(f.host.dialogs[0].fileName, std::string("MH-7.") + GetParam().ext);
    // The extension stays chosen although the dialog was cancelled.
    EXPECT_EQ(f.state->files.File_Ext, GetParam().ext);
}

// Minerals 1 to 3 map to filters 3 to 5. Mineral 4 falls back to All Files (1) and "min".
INSTANTIATE_TEST_SUITE_P(FileMenu, SaveAsByMineral,
                         ::testing::Values(MineralCase{1, 3, "apa"}, MineralCase{2, 4, "zir"}, MineralCase{3, 5, "tit"},
                                           MineralCase{4, 1, "min"}));

// For data states 3 and 5 to 9, Save As opens no dialog and only shows frmSecond.
TEST(SaveAs, CombinedOrGrainAgeDataGoToTheSecondFileWindow) {
    for (int state : {3, 5, 6, 7, 8, 9}) {
        Fixture f;
        f.state->flags.Data_State = state;
        mnuFileItem_Click(f.ctx, 3);
        EXPECT_TRUE(f.host.dialogs.empty()) << state;
        EXPECT_EQ(f.host.log, std::vector<std::string>{"show frmSecond"}) << state;
    }
}

// Of 20 crystals, 15 are accepted, so 5 are rejected; with Edit_Request set, Save As shows the
// editor instead of a dialog. It marks Save_Selected, clears Edit_Request and still records the
// mineral 3 extension "tit".
TEST(SaveAs, RejectedGrainsOpenTheEditorToSaveTheSelection) {
    Fixture f;
    f.state->flags.Data_State = 2;
    f.state->calibration.Mineral_Index = 3;
    f.state->grains.N_Crystals = 20;
    f.state->grains.N_Accepted = 15;
    f.state->flags.Edit_Request = true;
    mnuFileItem_Click(f.ctx, 3);
    EXPECT_TRUE(f.host.dialogs.empty());
    EXPECT_EQ(f.host.log, std::vector<std::string>{"show frmDATA_IN"});
    EXPECT_TRUE(f.state->flags.Save_Selected);
    EXPECT_FALSE(f.state->flags.Edit_Request);
    EXPECT_EQ(f.state->files.File_Ext, "tit");
}

// The full path: a cancelled Open, a real Open, then a Save As into a temporary directory. This
// checks the written file, the remembered path, the cleared flags and the new window caption.
TEST(SaveAs, WritesEveryGrainToTheChosenFile) {
    Fixture f;
    menutest::TempDir dir;
    mnuFileItem_Click(f.ctx, 1);  // cancelled: nothing
    // Queued answers are taken in order, one per dialog; an empty queue means cancel.
    f.host.answers.push_back(menutest::sampleFile());
    mnuFileItem_Click(f.ctx, 1);
    // ASSERT, because the Save As below needs the loaded sample.
    ASSERT_EQ(f.state->flags.Data_State, 2);
    f.state->flags.Data_Changed = true;
    f.state->flags.Save_Selected = true;  // left over; a plain Save As writes all grains
    const std::string target = dir.file("copy.apa");
    f.host.answers.push_back(target);
    mnuFileItem_Click(f.ctx, 3);
    // Filter 3 matches mineral 1 in SaveAsByMineral. The preset name is the loaded file's name
    // with its last three characters replaced by "apa".
    EXPECT_EQ(f.host.dialogs.back(), save(kMineral, 3, "sample_a.apa"));
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_EQ(f.state->files.Dlg_File_Name, target);
    // A completed Save As clears both the left-over Save_Selected and Data_Changed.
    EXPECT_FALSE(f.state->flags.Save_Selected);
    EXPECT_FALSE(f.state->flags.Data_Changed);
    EXPECT_EQ(f.port.caption("frmMain"), "SARVEL : " + target);
}

// ---- Open ------------------------------------------------------------------------

TEST(Open, ReadsTheSampleThenRecalculatesAndRedraws) {
    // Opening the sample loads 6 grains, sets Data_State to 2, puts the path in the caption and
    // redraws the plots.
    Fixture f;
    f.host.answers.push_back(menutest::sampleFile());
    mnuFileItem_Click(f.ctx, 1);
    EXPECT_EQ(f.state->files.Dlg_File_Name, menutest::sampleFile());
    EXPECT_EQ(f.state->flags.Data_State, 2);
    EXPECT_EQ(f.state->grains.N_Crystals, 6);
    EXPECT_EQ(f.port.caption("frmMain"), "SARVEL : " + menutest::sampleFile());
    // gtest evaluates the streamed text only when the check fails, which is exactly when messages
    // has an element to print.
    EXPECT_TRUE(f.port.messages.empty()) << f.port.messages[0].text;
    // Only the three plot calls are kept, in the order they were made. This checks that the
    // spectrum is recalculated before the XY and radial plots, whatever other calls come between
    // them.
    const std::vector<std::string> chain = {"SPcalculatePlot", "XYplot", "RADIALplot"};
    std::vector<std::string> drawn;
    for (const auto& c : f.port.calls)
        if (c == "SPcalculatePlot" || c == "XYplot" || c == "RADIALplot") drawn.push_back(c);
    EXPECT_EQ(drawn, chain);
    // After a load, Close (item 2) is enabled and Open (item 1) is disabled; Close reverses this.
    EXPECT_TRUE(f.port.enabled.at("mnuFileItem(2)"));
    EXPECT_FALSE(f.port.enabled.at("mnuFileItem(1)"));
}

TEST(Open, AFailedReadShowsOnlyTheReadersMessageAndChangesNothing) {
    Fixture f;
    menutest::TempDir dir;
    // A path inside a fresh temporary directory that is never created, so the reader must fail.
    const std::string missing = dir.file("nothing.apa");
    f.host.answers.push_back(missing);
    mnuFileItem_Click(f.ctx, 1);
    ASSERT_EQ(f.port.messages.size(), 1u);
    // The reader's message alone, with the full path embedded, and nothing else from the command.
    EXPECT_EQ(f.port.messages[0].text,
              "Error occurred while trying to load file: " + missing + " , please retry or check the file.");
    EXPECT_EQ(f.state->flags.Data_State, 0);
    EXPECT_FALSE(f.called("SPcalculatePlot"));
    EXPECT_FALSE(f.called("XYplot"));
    // No menu was enabled or disabled and no caption was set, so the main window is left as it was
    // before the command.
    EXPECT_TRUE(f.port.enabled.empty());
    EXPECT_EQ(f.port.captions.count("frmMain"), 0u);
}

// ---- Close -----------------------------------------------------------------------

struct Loaded : Fixture {
    // Opens the sample, then empties the message, log and dialog recorders so each Close test sees
    // only what the close itself does. Port calls, captions and enabled states are kept.
    Loaded() {
        host.answers.push_back(menutest::sampleFile());
        mnuFileItem_Click(ctx, 1);
        port.messages.clear();
        host.log.clear();
        host.dialogs.clear();
    }
};

// Expected close question: the loaded file's full path in the text, the "Data have been modified"
// title and Yes, No and Cancel buttons.
const MessageRequest kSaveQuestion{"Save changes in datafile " + menutest::sampleFile() + " ?",
                                   std::string("Data have been modified"), MsgIcon::None, MsgButtons::YesNoCancel, 1};

// With Data_Changed false, Close asks nothing. It unloads frmPearson and resets the sample to
// state 0, no crystals and the name "Untitled".
TEST(Close, UnchangedDataCloseAtOnce) {
    Loaded f;
    mnuFileItem_Click(f.ctx, 2);
    EXPECT_TRUE(f.port.messages.empty());
    EXPECT_EQ(f.host.log, std::vector<std::string>{"unload frmPearson"});
    EXPECT_EQ(f.state->flags.Data_State, 0);
    EXPECT_EQ(f.state->grains.N_Crystals, 0);
    EXPECT_EQ(f.state->files.Dlg_File_Name, "Untitled");
    EXPECT_EQ(f.port.caption("frmMain"), "SARVEL : Untitled");
    EXPECT_FALSE(f.port.enabled.at("mnuFileItem(2)"));
    EXPECT_TRUE(f.port.enabled.at("mnuFileItem(1)"));
}

// Cancel on the question keeps the sample, the flag and the caption, and touches no window.
TEST(Close, ChangedDataCancelChangesNothing) {
    Loaded f;
    f.state->flags.Data_Changed = true;
    f.port.answers.push_back(MsgAnswer::Cancel);
    mnuFileItem_Click(f.ctx, 2);
    ASSERT_EQ(f.port.messages.size(), 1u);
    EXPECT_EQ(f.port.messages[0], kSaveQuestion);
    EXPECT_TRUE(f.host.log.empty());
    EXPECT_EQ(f.state->flags.Data_State, 2);
    EXPECT_TRUE(f.state->flags.Data_Changed);
    EXPECT_EQ(f.port.caption("frmMain"), "SARVEL : " + menutest::sampleFile());
}

// No discards the changes: no save dialog, state 0, and Data_Changed cleared.
TEST(Close, ChangedDataNoClosesWithoutSaving) {
    Loaded f;
    f.state->flags.Data_Changed = true;
    f.port.answers.push_back(MsgAnswer::No);
    mnuFileItem_Click(f.ctx, 2);
    EXPECT_EQ(f.port.messages.size(), 1u);
    EXPECT_TRUE(f.host.dialogs.empty());
    EXPECT_EQ(f.state->flags.Data_State, 0);
    EXPECT_FALSE(f.state->flags.Data_Changed);
    EXPECT_EQ(f.port.caption("frmMain"), "SARVEL : Untitled");
}

// Yes runs Save As. Once the file is written, the sample stays loaded with Data_Changed cleared,
// so the next Close asks nothing and closes.
TEST(Close, ChangedDataYesSavesAndKeepsTheSampleThenASecondCloseDoesNotAsk) {
    Loaded f;
    menutest::TempDir dir;
    f.state->flags.Data_Changed = true;
    f.port.answers.push_back(MsgAnswer::Yes);
    f.host.answers.push_back(dir.file("saved.apa"));
    mnuFileItem_Click(f.ctx, 2);
    ASSERT_EQ(f.host.dialogs.size(), 1u);
    EXPECT_TRUE(f.host.dialogs[0].save);
    EXPECT_EQ(f.state->flags.Data_State, 2);
    EXPECT_FALSE(f.state->flags.Data_Changed);
    EXPECT_TRUE(std::filesystem::exists(dir.file("saved.apa")));
    mnuFileItem_Click(f.ctx, 2);
    // The message count is still 1 from the first close, so the second close asked no question.
    EXPECT_EQ(f.port.messages.size(), 1u);  // no second question
    EXPECT_EQ(f.state->flags.Data_State, 0);
}

// A cancelled save dialog after Yes leaves Data_Changed true, so the next Close asks again.
TEST(Close, ChangedDataYesThenCancelledDialogKeepsAskingNextTime) {
    Loaded f;
    f.state->flags.Data_Changed = true;
    f.port.answers.push_back(MsgAnswer::Yes);
    mnuFileItem_Click(f.ctx, 2);  // the Save As dialog is cancelled
    EXPECT_EQ(f.state->flags.Data_State, 2);
    EXPECT_TRUE(f.state->flags.Data_Changed);
    f.port.answers.push_back(MsgAnswer::Cancel);
    mnuFileItem_Click(f.ctx, 2);
    // One question from each close.
    EXPECT_EQ(f.port.messages.size(), 2u);
}

// ---- Exports, imports and the other File items -----------------------------------

TEST(Export, GrainAgeFileOfAppendedDataGoesToTheSecondFileWindow) {
    // The grain age export sends appended data (states 5 to 9) to frmSecond. States 2 and 3 open
    // the save dialog, whereas Save As in state 3 goes to frmSecond.
    for (int state : {5, 6, 7, 8, 9}) {
        Fixture f;
        f.state->flags.Data_State = state;
        mnuExportItem_Click(f.ctx, 0);
        EXPECT_TRUE(f.host.dialogs.empty());
        EXPECT_EQ(f.host.log, std::vector<std::string>{"show frmSecond"});
    }
    for (int state : {2, 3}) {
        Fixture f;
        f.state->flags.Data_State = state;
        mnuExportItem_Click(f.ctx, 0);
        EXPECT_EQ(f.host.dialogs.size(), 1u) << state;
    }
}

// Export item 6 needs N_Lengths > 0. With none it warns and shows no window; with 12 lengths it
// shows frmAFTInvOpti and adds no message.
TEST(Export, AftInvNeedsLengths) {
    Fixture f;
    f.host.windows = {"frmAFTInvOpti"};
    mnuExportItem_Click(f.ctx, 6);
    ASSERT_EQ(f.port.messages.size(), 1u);
    EXPECT_EQ(f.port.messages[0],
              exclamation("The export to AFTInv file need also track length data. Load a length file and start the "
                          "export again."));
    EXPECT_TRUE(f.host.log.empty());
    f.state->lengths.N_Lengths = 12;
    mnuExportItem_Click(f.ctx, 6);
    EXPECT_EQ(f.port.messages.size(), 1u);
    EXPECT_EQ(f.host.log, std::vector<std::string>{"show frmAFTInvOpti"});
}

// The DXF (item 2) and AFTSolve (item 4) exports each store the chosen path in Dlg_File_Name
// before showing their options window. The HeFTy export (item 7) shows its window with no dialog,
// as the log order proves.
TEST(Export, OptionWindowsFollowTheChosenName) {
    Fixture f;
    f.host.windows = {"frmDXFOptions", "frmAFTSolveOpti", "frmHeFTyOpti"};
    f.host.answers = {"/out/plot.dxf", "/out/run.AGE"};
    mnuExportItem_Click(f.ctx, 2);
    EXPECT_EQ(f.state->files.Dlg_File_Name, "/out/plot.dxf");
    mnuExportItem_Click(f.ctx, 4);
    EXPECT_EQ(f.state->files.Dlg_File_Name, "/out/run.AGE");
    mnuExportItem_Click(f.ctx, 7);
    EXPECT_EQ(f.host.log, (std::vector<std::string>{"save dialog", "show frmDXFOptions", "save dialog",
                                                    "show frmAFTSolveOpti", "show frmHeFTyOpti"}));
}

// ---- failures: a run-time failure ends the command, a fault of the program surfaces ----

struct CommandCase {
    const char* name;
    // Calls one command directly on the menu context.
    std::function<void(MenuContext&)> command;
};

// With a default Fixture these five commands throw logic_error, while Recipes sets all five
// procedures and reaches their dialogs.
const CommandCase kFileCommands[] = {
    {"Import Vasrad", [](MenuContext& c) { mnuImportItem_Click(c, 2); }},
    {"Import Binomfit", [](MenuContext& c) { mnuImportItem_Click(c, 3); }},
    {"Import MacTrack", [](MenuContext& c) { mnuImportItem_Click(c, 4); }},
    {"Export age spectrum", [](MenuContext& c) { mnuExportItem_Click(c, 1); }},
    {"Export Binomfit", [](MenuContext& c) { mnuExportItem_Click(c, 5); }},
};

class UnwiredProcedure : public ::testing::TestWithParam<CommandCase> {};

TEST_P(UnwiredProcedure, IsAnErrorBeforeAnyDialog) {
    Fixture f;
    // State 2 keeps any state-based redirect from handling the command first.
    f.state->flags.Data_State = 2;
    EXPECT_THROW(GetParam().command(f.ctx), std::logic_error);
    EXPECT_TRUE(f.host.dialogs.empty());
    EXPECT_TRUE(f.port.messages.empty());
}

// Spaces become underscores, because gtest parameter names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(FileMenu, UnwiredProcedure, ::testing::ValuesIn(kFileCommands),
                         [](const ::testing::TestParamInfo<CommandCase>& c) {
                             std::string n = c.param.name;
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

// A CommandFailure from a procedure is caught inside the command: no exception leaves it and no
// message is shown. Both dialogs still appear, and the export path set before the failure stays in
// Dlg_File_Name.
TEST(Failures, ACommandFailureEndsTheCommandSilently) {
    Fixture f;
    f.state->flags.Data_State = 2;
    f.state->files.Data_File_Name = "Untitled.dat";
    const FileProcedure failing = [](Adatok1&, MainWindowPort&, const std::string&) -> bool {
        throw CommandFailure("the file ended early");
    };
    f.modules = {failing, failing, failing, failing, failing};
    // The first answer goes to the Vasrad import, the second to the spectrum export.
    f.host.answers = {"/in/a.dat", "/out/b.txt"};
    mnuImportItem_Click(f.ctx, 2);
    mnuExportItem_Click(f.ctx, 1);
    EXPECT_EQ(f.host.dialogs.size(), 2u);
    EXPECT_TRUE(f.port.messages.empty());
    // What was done before the failure stays done.
    EXPECT_EQ(f.state->files.Dlg_File_Name, "/out/b.txt");
}

// A port that rejects frmMain makes Close fail when it reaches the main window. Unlike
// CommandFailure, this out_of_range leaves the command.
TEST(Failures, CloseWithAPortRefusingTheMainWindowDoesNotReturnNormally) {
    Fixture f;
    f.port.knownControls = [](const std::string& name) { return name != "frmMain" && mainWindowHas(name); };
    EXPECT_THROW(mnuFileItem_Click(f.ctx, 2), std::out_of_range);
}

// With frmTable removed from the host, the Table item (12) throws. With frmDXFOptions removed, the
// DXF export throws after its dialog is answered.
TEST(Failures, AWindowTheProgramDoesNotHaveIsAnError) {
    Fixture f;
    f.host.windows.erase("frmTable");
    EXPECT_THROW(mnuFileItem_Click(f.ctx, 12), std::out_of_range);
    f.host.windows.erase("frmDXFOptions");
    f.host.answers = {"/out/plot.dxf"};
    f.state->flags.Data_State = 2;
    EXPECT_THROW(mnuExportItem_Click(f.ctx, 2), std::out_of_range);
}

// Run once with a failing reader and once with a working one. The Vasrad import redraws (XYplot)
// only after a successful read. The MacTrack import never redraws, whatever its reader returns.
TEST(Import, ReaderOutcomeDecidesTheRecalculation) {
    for (bool readOk : {false, true}) {
        Fixture f;
        std::string readPath;
        // Records the path it was given. On success it loads the real sample through
        // ADATOK1::OpenDataFile, so a read has real data to redraw.
        auto reader = [&](Adatok1& a, MainWindowPort& port, const std::string& path) {
            readPath = path;
            if (!readOk) return false;
            // What a reader leaves: a sample in the model, its menus and caption.
            return ADATOK1::OpenDataFile(a, port, menutest::sampleFile());
        };
        f.modules.ImportVasradFile = reader;
        f.modules.ImportMacTrackFile = reader;
        f.host.answers = {"/in/old.dat", "/in/mac.txt"};
        mnuImportItem_Click(f.ctx, 2);
        EXPECT_EQ(readPath, "/in/old.dat");
        EXPECT_EQ(f.state->files.Dlg_File_Name, "/in/old.dat");
        EXPECT_EQ(f.called("XYplot"), readOk);
        // The MacTrack import recalculates nothing itself.
        f.port.calls.clear();
        mnuImportItem_Click(f.ctx, 4);
        EXPECT_EQ(readPath, "/in/mac.txt");
        EXPECT_FALSE(f.called("XYplot"));
    }
}

// The MacTrack file lacks its header: a read file opens the editor, a refused one does not.
TEST(Import, MacTrackOpensTheEditorOnlyAfterARead) {
    // The reader returns readOk with no side effect, so only the command's own reaction decides
    // whether frmDATA_IN is shown.
    for (bool readOk : {false, true}) {
        Fixture f;
        f.modules.ImportMacTrackFile = [&](Adatok1&, MainWindowPort&, const std::string&) { return readOk; };
        f.host.answers = {"/in/mac.txt"};
        mnuImportItem_Click(f.ctx, 4);
        const bool editorShown =
            std::find(f.host.log.begin(), f.host.log.end(), "show frmDATA_IN") != f.host.log.end();
        EXPECT_EQ(editorShown, readOk);
    }
}

// New (item 0) and the Input menu each set Edit_Request and show the editor, Table (12) shows
// frmTable and Exit (17) logs "end". Item 15 then drops the lengths and resets the length menu
// items and plot item 3.
TEST(FileItems, NewEditTableExitAndLengthClose) {
    Fixture f;
    mnuFileItem_Click(f.ctx, 0);
    EXPECT_TRUE(f.state->flags.Edit_Request);
    f.state->flags.Edit_Request = false;
    mnuInput_Click(f.ctx);
    EXPECT_TRUE(f.state->flags.Edit_Request);
    mnuFileItem_Click(f.ctx, 12);
    mnuFileItem_Click(f.ctx, 17);
    EXPECT_EQ(f.host.log, (std::vector<std::string>{"show frmDATA_IN", "show frmDATA_IN", "show frmTable", "end"}));

    f.state->lengths.N_Lengths = 3;
    // A different caption is put in first, to prove item 15 writes "&Load Length File" back.
    f.port.captions["mnuFileItem(14)"] = "something else";
    mnuFileItem_Click(f.ctx, 15);
    EXPECT_EQ(f.state->lengths.N_Lengths, 0);
    EXPECT_EQ(f.port.caption("mnuFileItem(14)"), "&Load Length File");
    EXPECT_TRUE(f.port.enabled.at("mnuFileItem(14)"));
    EXPECT_FALSE(f.port.enabled.at("mnuFileItem(15)"));
    EXPECT_FALSE(f.port.enabled.at("mnuPlotItem(3)"));
}

// Separators, submenu headers and indexes outside the menus, including -1, must record no window,
// call or message.
TEST(FileItems, SeparatorsSubmenusAndUnknownIndexesDoNothing) {
    Fixture f;
    for (int i : {4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 16, 18, -1}) mnuFileItem_Click(f.ctx, i);
    for (int i : {1, 5}) mnuImportItem_Click(f.ctx, i);
    for (int i : {3, 8}) mnuExportItem_Click(f.ctx, i);
    EXPECT_TRUE(f.host.log.empty());
    EXPECT_TRUE(f.port.calls.empty());
    EXPECT_TRUE(f.port.messages.empty());
}

}  // namespace
}  // namespace ft
