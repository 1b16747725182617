// Import items 2 and 3 of the main window: the Yale (BINOMFIT) and MacTrack files.
#include "decomposition/core/binomfit_reader.h"
#include "decomposition/core/mactrack_reader.h"
#include "decomposition/ui/frm_qto.h"
#include "decomposition/ui/frm_qto_handlers.h"

namespace ft::qto {

bool importYaleFile(FrmQto& window, const std::string& path) {
    return Qto_DATA::ImportBinomfitFile(window.state(), window, path);
}

bool importMacTrackFile(FrmQto& window, const std::string& path) {
    return Qto_DATA::ImportMacTrackFile(window.state(), window, path);
}

}  // namespace ft::qto
