#include "decomposition/core/sample_reader.h"

#include <algorithm>
#include <cmath>

#include "decomposition/core/close_all.h"
#include "decomposition/core/end_of_load.h"
#include "decomposition/core/negative_values.h"
#include "decomposition/core/startup.h"
#include "platform/core/atomic_file.h"
#include "platform/core/typed_item_reader.h"

namespace ft::qto {

namespace {

constexpr int kItemsPerLine = 12;
constexpr short kPreferredGlass = 4;
const std::string kCr2 = "\r\r";  // two carriage returns: an empty line in the box

// The grain count: a whole number, checked against the grains a data set can hold
// only once the rest of the file was read.
int grainCount(TypedItemReader& r) {
    const double v = r.number();
    if (v != std::floor(v) || v < 0 || v > 1E+09) throw TypedItemReader::ReadError{};
    return static_cast<int>(v);
}

void readGrains(TypedItemReader& r, SampleFileContent& out, bool optional) {
    if (out.count > kMaxGrains) return;  // refused as such, whatever follows
    out.grains.resize(static_cast<std::size_t>(out.count));
    for (SampleFileGrain& g : out.grains) {
        g.Ns = r.number();
        g.Ni = r.number();
        g.Area = r.single();
        if (optional)
            for (Value& v : g.optional) v = r.value();
    }
}

void readCurrent(TypedItemReader& r, SampleFileContent& out) {
    out.count = grainCount(r);
    r.skip(kItemsPerLine - 1);
    Sample_Header& h = out.header;
    h.Locality = r.text();
    h.Sample_Code = r.text();
    h.Petrography = r.text();
    h.Stratigraphy = r.text();
    h.Sample_Irr_Code = r.text();
    r.skip(3 + 4);  // observer, date of counting, microscope: not kept
    out.Zeta = r.numberOrEmpty();
    out.Zeta_Err = r.singleOrEmpty();
    out.Grid_Area = r.numberOrEmpty();
    out.Rho_D = r.numberOrEmpty();
    out.Glass_Name = r.text();
    out.Mineral_Name = r.text();
    r.skip(6);
    r.skip(kItemsPerLine);  // headings
    readGrains(r, out, true);
}

// The older layout after its first three items (count, locality, sample code).
void readOlder(TypedItemReader& r, SampleFileContent& out) {
    Sample_Header& h = out.header;
    h.Petrography = r.text();
    h.Stratigraphy = r.text();
    h.Sample_Irr_Code = r.text();
    out.Zeta = r.numberOrEmpty();
    out.Zeta_Err = r.singleOrEmpty();
    out.Grid_Area = r.numberOrEmpty();
    out.Rho_D = r.numberOrEmpty();
    out.Glass_Name = r.text();
    out.Mineral_Name = r.text();
    readGrains(r, out, false);
}

void takeContent(QtoData& s, const SampleFileContent& f) {
    s.header = f.header;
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
    for (int i = 1; i <= f.count; ++i) {
        const SampleFileGrain& r = f.grains[static_cast<std::size_t>(i - 1)];
        g.Gr_Ns[i] = r.Ns;
        g.Gr_Ni[i] = r.Ni;
        g.Gr_Area[i] = r.Area;
        setOptionalParams(g, i, r.optional);
        if (g.Gr_Ns[i] == 0) {
            g.Gr_Ns[i] = kZeroTrackNs;
            ++a.N_Zero_Ns;
        }
    }
    a.N_Accepted = a.N_Crystals;
}

bool irradiationKnown(const QtoData& s) {
    const Settings_Record& st = s.settings;
    const int last = std::min(st.Irr_Last, kMaxIrradiations - 1);
    for (int k = 0; k <= last; ++k)
        if (st.Irr_Code[k] == s.header.Sample_Irr_Code) return true;
    return false;
}

void lookUpNd(QtoData& s) {
    const Settings_Record& st = s.settings;
    const int last = std::min(st.Irr_Last, kMaxIrradiations - 1);
    for (int k = 0; k <= last; ++k)  // the last match wins
        if (st.Irr_Code[k] == s.header.Sample_Irr_Code) s.calibration.Nd = st.Irr_Nd[k];
}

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

void setOptionalParams(Grain_Record& g, int i, const OptionalParams& p) {
    g.Gr_Cl[i] = p[0];
    g.Gr_F[i] = p[1];
    g.Gr_Dpar[i] = p[2];
    g.Gr_Length[i] = p[3];
    g.Gr_Shape[i] = p[4];
    g.Gr_Colour[i] = p[5];
    g.Gr_Zoning[i] = p[6];
    g.Gr_Goodness[i] = p[7];
    g.Gr_Comment[i] = p[8];
}

ReadStatus parseSampleFile(std::string content, SampleFileContent& out) {
    out = SampleFileContent{};
    try {
        // The layout is told by items 2 and 3 alone.
        TypedItemReader first(content);
        out.count = grainCount(first);
        out.header.Locality = first.text();
        out.header.Sample_Code = first.text();
        out.currentLayout = out.header.Locality.empty() && out.header.Sample_Code == kVersionText;
        if (out.currentLayout) {
            TypedItemReader again(std::move(content));
            readCurrent(again, out);
        } else {
            readOlder(first, out);
        }
    } catch (const TypedItemReader::ReadError&) {
        return ReadStatus::Unreadable;
    }
    if (out.count > kMaxGrains) return ReadStatus::TooManyGrains;
    if (out.count == 0) return ReadStatus::NoGrain;
    if (anyNegativeCount(out.grains) || anyNegative({out.Zeta, out.Zeta_Err, out.Grid_Area, out.Rho_D}))
        return ReadStatus::Unreadable;
    return ReadStatus::Ok;
}

namespace Qto_DATA {

bool OpenDataFile(QtoData& d, QtoWindowPort& port, const std::string& path) {
    std::string content;
    SampleFileContent f;
    const ReadStatus status =
        readTextFile(path, content) ? parseSampleFile(std::move(content), f) : ReadStatus::Unreadable;
    if (status != ReadStatus::Ok) {
        port.message(loadMessage(refusalText(status, path)));
        return false;
    }

    QtoData s = emptyDataSetFrom(d);
    takeContent(s, f);
    s.files.Dlg_File_Name = path;
    GetDataFileName(s);
    s.flags.Data_State = kDataSetLoaded;

    Calibration_Record& c = s.calibration;
    if (c.Glass_Name == "Activation") {  // the zeta items hold the fluence and its error
        c.Fluence = c.Zeta;
        c.Fluence_Err = c.Zeta_Err;
    }
    lookUpNd(s);
    c.Mineral_Index = mineralIndexFor(c.Mineral_Name);
    c.Glass_Index = glassIndexFor(c.Glass_Name);
    if (c.Glass_Index == kPreferredGlass) s.settings.Special_Glass = c.Glass_Name;
    if (s.settings.Zeta_From == 1) takeSettingsZeta(s, port);
    if (!irradiationKnown(s)) {
        // Nothing is computed; closing makes the menus match what is loaded.
        reportUnknownIrradiation(s, port);
        CloseAll(d, port);
        return false;
    }
    return endOfLoad(d, port, std::move(s), LoadedData::Counts, path);
}

}  // namespace Qto_DATA

}  // namespace ft::qto
