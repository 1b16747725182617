#pragma once
// A scripted command host and a prepared state for the menu-command tests.
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "sarvel/sample/core/settings_file.h"
#include "sarvel/sample/core/startup.h"
#include "sarvel/main_window/core/file_menu.h"

namespace ft::menutest {

namespace fs = std::filesystem;

class FakeHost : public CommandHost {
public:
    // The windows the program has: every window the menus open. Any other name is an
    // error, as in the program's window registry.
    std::set<std::string> windows{"frmDATA_IN", "frmSecond", "frmTable", "frmPearson", "frmDXFOptions",
                                  "frmAFTSolveOpti", "frmAFTInvOpti", "frmHeFTyOpti", "frmReject", "frmAge",
                                  "frmAge_Acti", "frmZeta", "frmCHI_SQ", "frmSettings", "frmXYOptions",
                                  "frmRADOptions", "frmSpectOptions", "frmLenOptions", "frmAccu"};
    std::deque<std::optional<std::string>> answers;  // dialog answers; empty = cancel
    std::vector<FileDialogRequest> dialogs;
    std::vector<std::string> log;  // "show frmX", "unload frmX", "end"

    std::optional<std::string> showFileDialog(const FileDialogRequest& recipe) override {
        dialogs.push_back(recipe);
        log.push_back(recipe.save ? "save dialog" : "open dialog");
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    void showWindow(const std::string& name) override { log.push_back("show " + known(name)); }
    void unloadWindow(const std::string& name) override { log.push_back("unload " + known(name)); }
    void endProgram() override { log.push_back("end"); }

private:
    const std::string& known(const std::string& name) const {
        if (!windows.count(name)) throw std::out_of_range("No window named '" + name + "' is registered");
        return name;
    }
};

using testing_support::TempDir;

// The program-wide state after start-up with the settings a lab would have read.
struct Fixture {
    std::unique_ptr<Adatok1> state = std::make_unique<Adatok1>();
    MainRecordingPort port;
    FakeHost host;
    ModuleProcedures modules;
    MenuContext ctx{*state, port, host, modules};

    // The program's own default settings file, with a start folder of our choosing.
    Fixture() {
        ADATOK1::Main(*state, FT_PROGRAM_DIR);
        if (!ADATOK1::ReadSettingFile(*state, port)) throw std::runtime_error("no settings file in " FT_PROGRAM_DIR);
        state->files.Default_Path = "/data/samples";
        port = MainRecordingPort();
    }
    bool called(const std::string& procedure) const {
        for (const auto& c : port.calls)
            if (c == procedure) return true;
        return false;
    }
};

inline std::string sampleFile() { return std::string(FT_TEST_DATA_DIR) + "/main_window/sample_a.apa"; }

}  // namespace ft::menutest
