/*
 * Reads a help text file whole from the program folder and sets it as the caption of a named text
 * box in the help window. If the file cannot be read, it shows an exclamation message under the
 * load-message title and leaves the box unchanged. The two Qto_DATA functions differ only in the
 * file and the box they pass to loadHelp.
 */
#include "qualto/windows/core/help_texts.h"

#include <filesystem>

#include "qualto/data/core/load_messages.h"
#include "platform/core/atomic_file.h"

namespace ft::qto {

namespace {

bool loadHelp(const QtoData& d, QtoWindowPort& port, const std::string& fileName, const std::string& box) {
    // App_Path and the file name are joined with std::filesystem, so a folder given without a
    // trailing separator still yields a valid path.
    const std::string path = (std::filesystem::path(d.files.App_Path) / fileName).string();
    std::string text;
    if (!readTextFile(path, text)) {
        port.message(exclamation(helpFileMessage(fileName), std::string(kLoadMessageTitle)));
        return false;
    }
    port.setCaption(box, text);
    return true;
}

}  // namespace

// Line breaks are lone '\r' characters; each pair leaves a blank line around the file name.
std::string helpFileMessage(const std::string& fileName) {
    return "Error occurred while trying to load a help file. Maybe the start directory (where the "
           "SARVEL.EXE is) does not contain the following file: \r\r" +
           fileName + "\r\rThe program is able to run, just the Help will be incomplete.";
}

namespace Qto_DATA {

bool LoadMapHelp(const QtoData& d, QtoWindowPort& port) {
    return loadHelp(d, port, kMapHelpFile, "frmHelp_QTO.txtMapping");
}

bool LoadRefHelp(const QtoData& d, QtoWindowPort& port) { return loadHelp(d, port, kRefHelpFile, "frmHelp_QTO.txtREF"); }

}  // namespace Qto_DATA

}  // namespace ft::qto
