#include "sarvel/main_window/core/file_menu.h"

#include <stdexcept>

#include "sarvel/sample/core/close_all.h"
#include "sarvel/sample/core/data_file.h"
#include "sarvel/sample/core/grain_age_file.h"
#include "sarvel/sample/core/grain_values.h"
#include "sarvel/sample/core/menu_profiles.h"
#include "platform/core/command_failure.h"

namespace ft {

namespace {

// Counts UTF-8 lead bytes so that a name with accented letters loses whole characters.
bool isContinuationByte(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0x80; }

struct RecipeText {
    bool save;
    const char* filter;
    int filterIndex;
    const char* ext;  // default save name's extension; nullptr: no preset name
};

RecipeText recipeText(DialogRecipe which) {
    switch (which) {
        case DialogRecipe::O1: return {false, kMineralFilter, 2, nullptr};
        case DialogRecipe::O2: return {false, kGrainAgeFilter, 2, nullptr};
        case DialogRecipe::O3:
            return {false, "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Data Files (*.dat)|*.dat", 3, nullptr};
        case DialogRecipe::O4: return {false, kYaleFilter, 2, nullptr};
        case DialogRecipe::O5: return {false, kTextFilter, 2, nullptr};
        case DialogRecipe::S2: return {true, kGrainAgeSaveFilter, 1, "GRA"};
        case DialogRecipe::S3: return {true, kSpectrumFilter, 2, "SPE"};
        case DialogRecipe::S4: return {true, "All Files (*.*)|*.*|DXF Files (*.dxf)|*.dxf", 2, "dxf"};
        case DialogRecipe::S5:
            return {true, "All Files (*.*)|*.*|AFTSolve 'AGE' File (*.age)|*.age", 2, "AGE"};
        case DialogRecipe::S6:
            return {true, "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Yale Files (*.ftz)|*.ftz", 3, "FTZ"};
    }
    return {false, "", 1, nullptr};
}

// Shows the recipe's dialog; the chosen path goes into Dlg_File_Name. A cancel (or a
// recipe that cannot be formed) ends the command with Dlg_File_Name as it was.
std::optional<std::string> choose(MenuContext& c, DialogRecipe which) {
    const std::optional<FileDialogRequest> recipe = recipeFor(which, c.state);
    if (!recipe) return std::nullopt;
    std::optional<std::string> path = c.host.showFileDialog(*recipe);
    if (path) c.state.files.Dlg_File_Name = *path;
    return path;
}

void recalculate(MenuContext& c) { ADATOK1::CalcBasicValues(c.state, c.port); }

void openDataFile(MenuContext& c) {
    const auto path = choose(c, DialogRecipe::O1);
    if (!path) return;
    // Only a file that was read is recalculated: after a failed read the screen keeps
    // what it showed before.
    if (ADATOK1::OpenDataFile(c.state, c.port, *path)) recalculate(c);
}

void showEditor(MenuContext& c) {
    c.state.flags.Edit_Request = true;
    c.host.showWindow("frmDATA_IN");
}

// A reader or writer the program did not wire to its menu command is a fault of the
// program, not of the user's file: it is met before any dialog is shown.
const FileProcedure& wired(const FileProcedure& procedure) {
    if (!procedure) throw std::logic_error("a file command has no reader or writer wired to it");
    return procedure;
}

// An import of another program's file. Returns whether the file was imported.
bool importWith(MenuContext& c, const FileProcedure& reader, DialogRecipe recipe, bool thenRecalculate) {
    const FileProcedure& read = wired(reader);
    const auto path = choose(c, recipe);
    if (!path) return false;
    if (!read(c.state, c.port, *path)) return false;
    if (thenRecalculate) recalculate(c);
    return true;
}

void exportWith(MenuContext& c, const FileProcedure& writer, DialogRecipe recipe) {
    const FileProcedure& write = wired(writer);
    const auto path = choose(c, recipe);
    if (!path) return;
    (void)write(c.state, c.port, *path);
}

// An export whose options window writes the file to Dlg_File_Name.
void exportThroughWindow(MenuContext& c, DialogRecipe recipe, const char* window) {
    if (!choose(c, recipe)) return;
    c.host.showWindow(window);
}

template <class F>
void endingSilently(F&& command) {
    try {
        command();
    } catch (const CommandFailure&) {
        // The command ends where it failed; what it did so far stays done.
    }
}

}  // namespace

std::optional<std::string> defaultSaveName(const std::string& dataFileName, const std::string& ext) {
    std::size_t end = dataFileName.size();
    for (int dropped = 0; dropped < 3; ++dropped) {
        if (end == 0) return std::nullopt;
        do {
            --end;
        } while (end > 0 && isContinuationByte(dataFileName[end]));
    }
    return dataFileName.substr(0, end) + ext;
}

std::optional<FileDialogRequest> recipeFor(DialogRecipe which, const Adatok1& state) {
    const RecipeText t = recipeText(which);
    FileDialogRequest r;
    r.save = t.save;
    r.filter = t.filter;
    r.filterIndex = t.filterIndex;
    r.initDir = state.files.Default_Path;
    if (t.ext) {
        const auto name = defaultSaveName(state.files.Data_File_Name, t.ext);
        if (!name) return std::nullopt;
        r.fileName = *name;
    }
    return r;
}

void closeSequence(MenuContext& c) {
    Adatok1& s = c.state;
    if (s.flags.Data_Changed) {
        const MessageRequest question{"Save changes in datafile " + s.files.Dlg_File_Name + " ?",
                                      std::string("Data have been modified"), MsgIcon::None, MsgButtons::YesNoCancel,
                                      1};
        const MsgAnswer answer = c.port.message(question);
        if (answer == MsgAnswer::Yes) {
            saveAsSequence(c);  // the sample stays loaded; a second Close no longer asks once saved
            return;
        }
        if (answer != MsgAnswer::No) return;
    }
    s.files.Dlg_File_Name = "Untitled";
    c.port.setCaption("frmMain", "SARVEL : " + s.files.Dlg_File_Name);
    c.host.unloadWindow("frmPearson");  // built afresh for the next sample
    ADATOK1::CloseAll(s, c.port);
}

void saveAsSequence(MenuContext& c) {
    Adatok1& s = c.state;
    if (combinesFiles(s.flags.Data_State)) {
        c.host.showWindow("frmSecond");  // it saves combined and grain-age data
        return;
    }
    FileDialogRequest recipe;
    recipe.save = true;
    recipe.filter = kMineralFilter;
    if (const auto choice = mineralChoice(s.calibration.Mineral_Index)) {
        recipe.filterIndex = choice->filterIndex;
        s.files.File_Ext = choice->ext;
    }
    if (s.grains.N_Crystals != s.grains.N_Accepted) {
        // Only the accepted grains can be saved; the editor offers that.
        s.flags.Save_Selected = true;
        s.flags.Edit_Request = false;
        c.host.showWindow("frmDATA_IN");
        return;
    }
    const auto name = defaultSaveName(s.files.Data_File_Name, s.files.File_Ext);
    if (!name) return;
    recipe.fileName = *name;
    recipe.initDir = s.files.Default_Path;
    const auto path = c.host.showFileDialog(recipe);
    if (!path) return;
    s.files.Dlg_File_Name = *path;
    s.flags.Save_Selected = false;
    (void)ADATOK1::SaveDataFile(s, c.port, *path);
}

void mnuFileItem_Click(MenuContext& c, int index) {
    endingSilently([&] {
        switch (index) {
            case 0: showEditor(c); break;
            case 1: openDataFile(c); break;
            case 2: closeSequence(c); break;
            case 3: saveAsSequence(c); break;
            case 12: c.host.showWindow("frmTable"); break;
            case 15:
                ADATOK1::CloseLengthFile(c.state, c.port);
                menus::lengthFileClosed().applyTo(c.port);
                break;
            case 17: c.host.endProgram(); break;
            default: break;
        }
    });
}

void mnuImportItem_Click(MenuContext& c, int index) {
    endingSilently([&] {
        switch (index) {
            case 0:
                if (const auto path = choose(c, DialogRecipe::O2))
                    (void)ADATOK1::ImportGrainAgeFile(c.state, c.port, *path);
                break;
            case 2: importWith(c, c.modules.ImportVasradFile, DialogRecipe::O3, true); break;
            case 3: importWith(c, c.modules.ImportBinomfitFile, DialogRecipe::O4, true); break;
            case 4:
                // The imported grains lack their header: the editor opens to complete it.
                if (importWith(c, c.modules.ImportMacTrackFile, DialogRecipe::O5, false))
                    c.host.showWindow("frmDATA_IN");
                break;
            default: break;
        }
    });
}

void mnuExportItem_Click(MenuContext& c, int index) {
    endingSilently([&] {
        switch (index) {
            case 0:
                if (isGrainAgeCombination(c.state.flags.Data_State)) {
                    c.host.showWindow("frmSecond");
                } else if (const auto path = choose(c, DialogRecipe::S2)) {
                    (void)ADATOK1::SaveGrainAgeFile(c.state, c.port, *path);
                }
                break;
            case 1: exportWith(c, c.modules.SaveAgeSpectrumFile, DialogRecipe::S3); break;
            case 2: exportThroughWindow(c, DialogRecipe::S4, "frmDXFOptions"); break;
            case 4: exportThroughWindow(c, DialogRecipe::S5, "frmAFTSolveOpti"); break;
            case 5: exportWith(c, c.modules.SaveBinomfitFile, DialogRecipe::S6); break;
            case 6:
                if (c.state.lengths.N_Lengths == 0) {
                    c.port.message(exclamation(kAftInvNeedsLengths));
                } else {
                    c.host.showWindow("frmAFTInvOpti");
                }
                break;
            case 7: c.host.showWindow("frmHeFTyOpti"); break;
            default: break;
        }
    });
}

void mnuInput_Click(MenuContext& c) { showEditor(c); }

}  // namespace ft
