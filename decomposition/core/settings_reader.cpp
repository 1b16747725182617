#include "decomposition/core/settings_reader.h"

#include <filesystem>

#include "decomposition/core/load_messages.h"
#include "platform/core/atomic_file.h"
#include "formats/core/typed_item_reader.h"

namespace ft::qto {

namespace {

constexpr int kShortMin = -32768;  // the flags of the file are short integers
constexpr int kShortMax = 32767;
constexpr int kGlasses = 6;
constexpr int kMinerals = 3;

// Lines of one value and its label.
void skipLines(TypedItemReader& r, int lines) { r.skip(2 * lines); }

// A value the settings editor may leave empty: a number or empty, read as 0.
double labelled(TypedItemReader& r) {
    const double v = r.numberOrEmpty();
    r.skip(1);
    return v;
}

void readAll(TypedItemReader& r, SettingsFileContent& out) {
    Settings_Record& s = out.settings;
    out.Default_Path = r.text();
    r.skip(1);
    s.Grid_Area_Set = labelled(r);
    s.Zeta_From = r.whole(kShortMin, kShortMax);
    r.skip(1);
    out.Lambda_F = labelled(r);
    out.Lambda_F_Err = labelled(r);
    for (int glass = 1; glass <= kGlasses; ++glass)
        for (int mineral = 1; mineral <= kMinerals; ++mineral) s.Zeta_Tab[mineral][glass] = r.numberOrEmpty();
    for (int glass = 1; glass <= kGlasses; ++glass)
        for (int mineral = 1; mineral <= kMinerals; ++mineral) s.Zeta_Err_Tab[mineral][glass] = r.numberOrEmpty();
    skipLines(r, 2);  // age-calculation prompt, weighted ages
    out.Bar_Width = labelled(r);
    skipLines(r, 3);  // spectrum side, linear or logarithmic, frequency or cumulative
    s.Special_Glass = r.text();
    r.skip(1);
    for (int g = 1; g <= kGlasses; ++g) s.Glass_U[g] = r.numberOrEmpty();
    r.skip(1);
    for (int m = 1; m <= kMinerals; ++m) s.Range_Ratio[m] = r.numberOrEmpty();
    r.skip(1);
    for (int m = 1; m <= kMinerals; ++m) s.Acti_Const[m] = r.numberOrEmpty();
    r.skip(1);
    skipLines(r, 10);  // radial plot, geometry factor (Qualto's is fixed), reserve lines
    skipLines(r, 1);   // comment

    int n = 0;
    while (!r.atEnd()) {
        if (n == kMaxIrradiations) throw TypedItemReader::ReadError{};
        s.Irr_Code[n] = r.text();
        s.Irr_Nd[n] = r.numberOrEmpty();
        ++n;
    }
    s.Irr_Last = n - 1;
}

bool readInto(QtoData& d, QtoWindowPort& port, const std::string& path) {
    std::string content;
    SettingsFileContent f;
    if (path.empty() || !readWholeFile(path, content) || !parseSettingsFile(std::move(content), f)) {
        port.message(loadMessage(loadErrorText(path)));
        return false;
    }
    d.settings = std::move(f.settings);
    d.files.Default_Path = std::move(f.Default_Path);
    d.calibration.Lambda_F = f.Lambda_F;
    d.calibration.Lambda_F_Err = f.Lambda_F_Err;
    d.diagram.Bar_Width = f.Bar_Width;
    return true;
}

}  // namespace

bool parseSettingsFile(std::string content, SettingsFileContent& out) {
    out = SettingsFileContent{};
    TypedItemReader r(std::move(content));
    try {
        readAll(r, out);
    } catch (const TypedItemReader::ReadError&) {
        return false;
    }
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
