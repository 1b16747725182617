/*
 * Loads one sample data file into a scratch copy of the data set and hands that copy to endOfLoad.
 * The file text goes through the shared parser, and takeContent copies the header, calibration and
 * grains into a data set built from d. OpenDataFile then derives the mineral and glass indices,
 * looks up Nd and, when Zeta_From is 1, takes the zeta from the settings tables. d itself is left
 * alone until one of two calls. If the irradiation code is unknown, CloseAll empties it. Otherwise
 * endOfLoad receives both d and the prepared copy.
 */
#include "qualto/data/core/sample_reader.h"

#include <algorithm>
#include <cmath>

#include "qualto/data/core/close_all.h"
#include "qualto/data/core/end_of_load.h"
#include "qualto/data/core/startup.h"
#include "platform/core/atomic_file.h"

namespace ft::qto {

namespace {

const std::string kCr2 = "\r\r";  // two carriage returns: an empty line in the box

// File grains are 0-based and the Gr_ arrays are 1-based, so grain i comes from f.grains[i - 1]. A
// count of 0 tracks is stored as kZeroTrackNs and counted in N_Zero_Ns. For example, a file whose
// third grain has Ns 0 gets Gr_Ns[3] = kZeroTrackNs and N_Zero_Ns 1. Every grain starts out
// accepted.
void takeContent(QtoData& s, const SampleFileContent& f) {
    s.header = {f.header.Locality, f.header.Sample_Code, f.header.Petrography, f.header.Stratigraphy,
                f.header.Sample_Irr_Code};
    Calibration_Record& c = s.calibration;
    c.Zeta = f.Zeta;
    c.Zeta_Err = f.Zeta_Err;
    c.Grid_Area = f.Grid_Area;
    c.Rho_D = f.Rho_D;
    c.Glass_Name = f.Glass_Name;
    c.Mineral_Name = f.Mineral_Name;

    Grain_Record& g = s.grains;
    Grain_Age_Set& a = s.ages;
    a.N_Crystals = f.count;
    // The loop trusts f.count to match the grains the parser returned; the parser was given
    // kMaxGrains as its limit.
    for (int i = 1; i <= f.count; ++i) {
        const SampleFileGrain& r = f.grains[static_cast<std::size_t>(i - 1)];
        g.Gr_Ns[i] = r.Ns;
        g.Gr_Ni[i] = r.Ni;
        g.Gr_Area[i] = r.Area;
        setOptionalParams(g, i, r.optional);
        // This test runs after setOptionalParams, on the Ns stored from the file.
        if (g.Gr_Ns[i] == 0) {
            g.Gr_Ns[i] = kZeroTrackNs;
            ++a.N_Zero_Ns;
        }
    }
    a.N_Accepted = a.N_Crystals;
}

// True when Sample_Irr_Code is found among Irr_Code entries up to Irr_Last.
bool irradiationKnown(const QtoData& s) {
    return irradiationIndex(s.settings.Irr_Code, s.settings.Irr_Last, s.header.Sample_Irr_Code).has_value();
}

// With an unknown code Nd keeps what it held; OpenDataFile refuses that case later.
void lookUpNd(QtoData& s) {
    const Settings_Record& st = s.settings;
    if (const auto k = irradiationIndex(st.Irr_Code, st.Irr_Last, s.header.Sample_Irr_Code))
        s.calibration.Nd = st.Irr_Nd[static_cast<std::size_t>(*k)];
}

// The tables are indexed [mineral][glass], so Mineral_Index and Glass_Index must already be set. A
// positive entry replaces the file's zeta and error. An entry of 0 keeps the file's zeta and
// reports it. A negative entry keeps the file's zeta without a message.
void takeSettingsZeta(QtoData& s, QtoWindowPort& port) {
    Calibration_Record& c = s.calibration;
    const double z = s.settings.Zeta_Tab[c.Mineral_Index][c.Glass_Index];
    if (z > 0) {
        c.Zeta = z;
        c.Zeta_Err = static_cast<float>(s.settings.Zeta_Err_Tab[c.Mineral_Index][c.Glass_Index]);
    } else if (z == 0) {
        port.message(exclamation(
            "The actual default is to calculate the age with the zeta of the SETTING file. "
            "However, there is no zeta in the SETTING file for the mineral / glass pair of: " +
            kCr2 + c.Mineral_Name + "    " + c.Glass_Name + kCr2 +
            "The age will be calculated with the zeta of the DATA file."));
    }
}

void reportUnknownIrradiation(const QtoData& s, QtoWindowPort& port) {
    port.message(loadMessage("The opened data file contains an irradiation code: " + s.header.Sample_Irr_Code + "." +
                             kCr2 + "This irradiation code does not exist in the list of the setting file." + kCr2 +
                             "1) Close the data file (it is loaded, but 'invisible')." + kCr2 +
                             "2) Go to Settings menu 'ND values of Irradiations'." + kCr2 +
                             "3) Type the irradiation code, ND and save the setting file." + kCr2 +
                             "4) Open the data file again." + kCr2));
}

}  // namespace

// Passes kMaxGrains as the grain limit and maps the shared parser's result to a ReadStatus.
ReadStatus parseSampleFile(std::string content, SampleFileContent& out) {
    return readStatusOf(ft::parseSampleFile(std::move(content), out, kMaxGrains));
}

namespace Qto_DATA {

bool OpenDataFile(QtoData& d, QtoWindowPort& port, const std::string& path) {
    std::string content;
    SampleFileContent f;
    // A file that cannot be read counts as Unreadable, so read and parse failures get the same
    // refusal path.
    const ReadStatus status =
        readTextFile(path, content) ? parseSampleFile(std::move(content), f) : ReadStatus::Unreadable;
    if (status != ReadStatus::Ok) {
        port.message(loadMessage(refusalText(status, path)));
        return false;
    }

    // All work happens on s; d is unchanged unless CloseAll or endOfLoad runs.
    QtoData s = emptyDataSetFrom(d);
    takeContent(s, f);
    s.files.Dlg_File_Name = path;
    GetDataFileName(s);
    s.flags.Data_State = kDataSetLoaded;

    Calibration_Record& c = s.calibration;
    // This copy must come before takeSettingsZeta, which may overwrite Zeta. The fluence therefore
    // always holds the data file's value.
    if (c.Glass_Name == "Activation") {  // the zeta items hold the fluence and its error
        c.Fluence = c.Zeta;
        c.Fluence_Err = c.Zeta_Err;
    }
    lookUpNd(s);
    // Both indices are needed by takeSettingsZeta below.
    c.Mineral_Index = mineralIndexFor(c.Mineral_Name);
    c.Glass_Index = glassIndexFor(c.Glass_Name);
    if (c.Glass_Index == kOwnGlass) s.settings.Special_Glass = c.Glass_Name;
    if (s.settings.Zeta_From == 1) takeSettingsZeta(s, port);
    if (!irradiationKnown(s)) {
        // Nothing is computed; closing makes the menus match what is loaded.
        reportUnknownIrradiation(s, port);
        // It is d that is closed; the prepared copy s is simply dropped.
        CloseAll(d, port);
        return false;
    }
    // endOfLoad may still refuse, for grains whose ages cannot be computed.
    return endOfLoad(d, port, std::move(s), LoadedData::Counts, path);
}

}  // namespace Qto_DATA

}  // namespace ft::qto
