#pragma once
// Qualto's two help texts, read whole from the program folder into the text boxes of
// the help window: "qto-map.txt" (mapping) and "qto-ref.txt" (references).
#include <string>

#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"

namespace ft::qto {

inline constexpr const char* kMapHelpFile = "qto-map.txt";
inline constexpr const char* kRefHelpFile = "qto-ref.txt";

// The message of a help file that cannot be read.
std::string helpFileMessage(const std::string& fileName);

namespace Qto_DATA {

// The file's text into "frmHelp_QTO.txtMapping" / "frmHelp_QTO.txtREF"; a file that
// cannot be read is reported and the box keeps its text (false then).
bool LoadMapHelp(const QtoData& d, QtoWindowPort& port);
bool LoadRefHelp(const QtoData& d, QtoWindowPort& port);

}  // namespace Qto_DATA

}  // namespace ft::qto
