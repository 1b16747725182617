/*
 * Asks before replacing an existing file and then writes the table text atomically. It returns
 * true only when the write succeeded, and reports a failed write through the port.
 */
#include "qualto/fit/core/save_mapping_table.h"

#include "qualto/fit/core/mapping_table.h"
#include "platform/core/atomic_file.h"

namespace ft::qto {

bool SaveMappingTable(const Map_Grid& grid, ControlPort& port, const std::string& path) {
    // A declined overwrite returns false without any further message.
    if (fileExists(path) && port.message(overwriteQuestion()) == MsgAnswer::No) return false;
    if (writeTextFileAtomically(path, mapFileContent(grid.Map_Table)).ok) return true;
    port.message(exclamation("Error occurred while trying to save: " + path + " , please retry or check the file.",
                             "SARVEL"));
    return false;
}

}  // namespace ft::qto
