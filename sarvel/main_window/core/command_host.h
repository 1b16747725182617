#pragma once
// What the main window's menu commands need besides the state and the port: the
// window's shared file dialog, the other windows by name, and the end of the program.
// The window implements it over its services and window registry; tests fake it.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/file_dialog_request.h"
#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft {

class CommandHost {
public:
    virtual ~CommandHost() = default;
    // The chosen full path, or nothing when the user cancelled.
    virtual std::optional<std::string> showFileDialog(const FileDialogRequest& request) = 0;
    // Shows the window modeless (loading it first) and brings it forward. A name the
    // program has no window for is an error (std::out_of_range).
    virtual void showWindow(const std::string& name) = 0;
    // Unloads the window when it is loaded; the next showing builds it afresh. A name the
    // program has no window for is an error (std::out_of_range).
    virtual void unloadWindow(const std::string& name) = 0;
    // Ends the program at once.
    virtual void endProgram() = 0;
};

// Readers and writers of other file formats that the menus call with the chosen
// path. Each returns whether it read or wrote the file (it reports its own failures).
// The program wires every one where it registers the main window; a command whose
// procedure is missing is an error before any dialog is shown.
using FileProcedure = std::function<bool(Adatok1&, MainWindowPort&, const std::string&)>;

struct ModuleProcedures {
    FileProcedure ImportVasradFile;
    FileProcedure ImportBinomfitFile;
    FileProcedure ImportMacTrackFile;
    FileProcedure SaveAgeSpectrumFile;
    FileProcedure SaveBinomfitFile;
};

}  // namespace ft
