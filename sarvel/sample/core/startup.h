#pragma once
// Start-up of the first program and the small procedures several windows share:
// the end on unload, the file-name procedures and the help-text loaders.
#include <optional>
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft::ADATOK1 {

// The program-wide state at start-up: program folder, flags, plot, length,
// accumulation and export defaults, physical constants, empty grain slots 1..300 and
// the "Untitled" names. The settings proper get no values here; the start window
// (shown by the caller afterwards) reads them from a settings file.
void Main(Adatok1& s, const std::string& programFolder);

// Whether closing the main window ends the program at once: for UnloadMode 0 (closed
// by the user from the title bar or control menu) and 3 (closed by the task manager),
// without any question about unsaved data. Any other mode lets the unload proceed.
bool EndOnUnload(short& UnloadMode);

// The name part of Dlg_File_Name (text after the last '\' or '/' before its last
// character) into Data_File_Name and Second_File_Name.
void GetDataFileName(Adatok1& s);
void GetSecondFileName(Adatok1& s);

// The help texts "sv-faq.txt" and "sv-ref.txt" of the program folder, whole and
// unchanged, become the text of the help window's text box "frmHelp1.txtREF". A file
// that cannot be read is reported (the text box keeps its text); false then.
bool LoadFAQHelp(const Adatok1& s, ControlPort& port);
bool LoadRefHelp(const Adatok1& s, ControlPort& port);

// The whole content of a help file of the program folder, or nullopt.
std::optional<std::string> readHelpFile(const std::string& programFolder, const std::string& fileName);
// The message shown when a help file is missing.
std::string helpFileMessage(const std::string& fileName);

}  // namespace ft::ADATOK1
