// Import items 2 and 3 of the main window: the Yale (BINOMFIT) and MacTrack files.
// Their readers are not built yet: nothing is read.
#include "decomposition/ui/frm_qto.h"
#include "decomposition/ui/frm_qto_handlers.h"

namespace ft::qto {

bool importYaleFile(FrmQto& /*window*/, const std::string& /*path*/) { return false; }

bool importMacTrackFile(FrmQto& /*window*/, const std::string& /*path*/) { return false; }

}  // namespace ft::qto
