/*
 * Reads a settings file in two stages. First, the shared parser (capped at kMaxIrradiations pairs)
 * and take turn the file text into Qualto's SettingsFileContent. Second, readInto moves those
 * values into d's settings, files, calibration and diagram parts. It does so only once the whole
 * file parsed, so a refused file changes nothing. ReadSettingFile reads the program folder's
 * default file; ReadSettingFileFrom reads a chosen one and then shows frmQTO.
 */
#include "qualto/data/core/settings_reader.h"

#include <filesystem>

#include "qualto/data/core/load_messages.h"
#include "platform/core/atomic_file.h"
#include "formats/core/settings_file.h"

namespace ft::qto {

namespace {

// The zeta tables are used from index 1: glasses 1 to 6 and minerals 1 to 3. Entry 0 is not
// copied.
constexpr int kGlasses = 6;
constexpr int kMinerals = 3;

// What Qualto keeps of the file.
void take(const ft::SettingsFileContent& f, SettingsFileContent& out) {
    Settings_Record& s = out.settings;
    out.Default_Path = f.Default_Path;
    s.Grid_Area_Set = f.Grid_Area_Set;
    s.Zeta_From = f.Zeta_From;
    out.Lambda_F = f.Lambda_F;
    out.Lambda_F_Err = f.Lambda_F_Err;
    for (int glass = 1; glass <= kGlasses; ++glass)
        for (int mineral = 1; mineral <= kMinerals; ++mineral) {
            s.Zeta_Tab[mineral][glass] = f.Zeta_Tab[mineral][glass];
            s.Zeta_Err_Tab[mineral][glass] = f.Zeta_Err_Tab[mineral][glass];
        }
    out.Bar_Width = f.Bar_Width;
    s.Special_Glass = f.Special_Glass;
    s.Glass_U = f.Glass_U;
    s.Range_Ratio = f.Range_Ratio;
    s.Acti_Const = f.Acti_Const;
    // The irradiation arrays are 0-based, and Irr_Last is the index of the last pair. For example,
    // 3 pairs give Irr_Last 2, and no pairs give -1.
    int n = 0;
    for (const IrradiationPair& p : f.irradiations) {
        s.Irr_Code[n] = p.code;
        s.Irr_Nd[n] = p.Nd;
        ++n;
    }
    s.Irr_Last = n - 1;
}

bool readInto(QtoData& d, QtoWindowPort& port, const std::string& path) {
    std::string content;
    SettingsFileContent f;
    // An empty path is refused before any read is tried.
    if (path.empty() || !readTextFile(path, content) || !parseSettingsFile(std::move(content), f)) {
        port.message(loadMessage(loadErrorText(path)));
        return false;
    }
    // Values reach d only after the whole file parsed.
    d.settings = std::move(f.settings);
    d.files.Default_Path = std::move(f.Default_Path);
    d.calibration.Lambda_F = f.Lambda_F;
    d.calibration.Lambda_F_Err = f.Lambda_F_Err;
    d.diagram.Bar_Width = f.Bar_Width;
    return true;
}

}  // namespace

bool parseSettingsFile(std::string content, SettingsFileContent& out) {
    // out is reset first, so a refusal leaves the defaults rather than part of the file.
    out = SettingsFileContent{};
    ft::SettingsFileContent f;
    if (!ft::parseSettingsFile(std::move(content), f, kMaxIrradiations).ok()) return false;
    take(f, out);
    return true;
}

std::string defaultSettingsPath(const QtoData& d) {
    return (std::filesystem::path(d.files.App_Path) / kDefaultSettingsFile).string();
}

namespace Qto_DATA {

bool ReadSettingFile(QtoData& d, QtoWindowPort& port) { return readInto(d, port, defaultSettingsPath(d)); }

bool ReadSettingFileFrom(QtoData& d, QtoWindowPort& port, const std::string& path) {
    if (!readInto(d, port, path)) return false;
    port.setVisible("frmQTO", true);
    return true;
}

}  // namespace Qto_DATA

}  // namespace ft::qto
