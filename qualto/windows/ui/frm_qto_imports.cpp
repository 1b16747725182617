// Import items 2 and 3 of the main window: the Yale (BINOMFIT) and MacTrack files.
#include "qualto/data/core/binomfit_reader.h"
#include "qualto/data/core/mactrack_reader.h"
#include "qualto/windows/ui/frm_qto.h"
#include "qualto/windows/ui/frm_qto_handlers.h"

namespace ft::qto {

bool importYaleFile(FrmQto& window, const std::string& path) {
    return Qto_DATA::ImportBinomfitFile(window.state(), window, path);
}

bool importMacTrackFile(FrmQto& window, const std::string& path) {
    return Qto_DATA::ImportMacTrackFile(window.state(), window, path);
}

}  // namespace ft::qto
