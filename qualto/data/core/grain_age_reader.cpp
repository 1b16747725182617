/*
 * Reads a grain-age file into a scratch state and ends the load with its ages as given.
 * parseGrainAgeFile passes the content to the shared parser with this program's grain limit and
 * maps the result to a ReadStatus. takeContent copies the header, calibration and grain rows into
 * the scratch state, and ImportGrainAgeFile refuses any file that cannot be read or parsed.
 */
#include "qualto/data/core/grain_age_reader.h"

#include "qualto/data/core/close_all.h"
#include "qualto/data/core/end_of_load.h"
#include "qualto/data/core/startup.h"
#include "platform/core/atomic_file.h"

namespace ft::qto {

namespace {

void takeContent(QtoData& s, const GrainAgeFileContent& f) {
    Sample_Header& h = s.header;
    h.Locality = f.header.Locality;
    h.Sample_Code = f.header.Sample_Code;
    h.Stratigraphy = f.header.Stratigraphy;
    h.Petrography = f.header.Petrography;
    Calibration_Record& c = s.calibration;
    c.Zeta = f.Zeta;
    c.Zeta_Err = f.Zeta_Err;
    c.Mineral_Name = f.Mineral_Name;
    c.Nd = f.Nd;
    if (!f.composite) {  // a composite has no single irradiation, dosimeter or grid
        h.Sample_Irr_Code = f.header.Sample_Irr_Code;
        c.Rho_D = f.Rho_D;
        c.Glass_Name = f.Glass_Name;
        c.Grid_Area = f.Grid_Area;
    }
    // A composite gets its own data state, so the fields skipped above can be told apart from a
    // single sample's.
    s.flags.Data_State = f.composite ? kCompositeLoaded : kDataSetLoaded;

    Grain_Record& g = s.grains;
    Grain_Age_Set& a = s.ages;
    a.N_Crystals = f.count;
    for (int i = 1; i <= f.count; ++i) {
        const GrainAgeRow& r = f.rows[static_cast<std::size_t>(i - 1)];
        g.Gr_Ns[i] = r.Ns;
        g.Gr_Ni[i] = r.Ni;
        g.Gr_Area[i] = r.Area;
        g.Gr_RhoS[i] = r.RhoS;
        g.Gr_RhoI[i] = r.RhoI;
        a.Gr_Age[i] = r.Age;
        a.Gr_Age_Err[i] = r.Age_Err;
        g.Gr_U[i] = r.U;
        // setOptionalParams fills grain i's optional parameters from the row.
        setOptionalParams(g, i, r.optional);
        a.Stat_Age[i] = r.Age;
        a.Stat_Age_Err[i] = r.Age_Err;
        // A grain with no spontaneous tracks has Ns and both plot copies set to the kZeroTrackNs
        // marker and is counted in N_Zero_Ns, while Gr_Age and Gr_Age_Err keep the file's values.
        if (g.Gr_Ns[i] == 0) {
            g.Gr_Ns[i] = kZeroTrackNs;
            ++a.N_Zero_Ns;
            a.Stat_Age[i] = kZeroTrackNs;
            a.Stat_Age_Err[i] = kZeroTrackNs;
        }
    }
    // Every grain starts accepted.
    a.N_Accepted = a.N_Crystals;
}

}  // namespace

ReadStatus parseGrainAgeFile(std::string content, GrainAgeFileContent& out) {
    return readStatusOf(ft::parseGrainAgeFile(std::move(content), out, GrainAgeParseRules{kMaxGrains, false}));
}

namespace Qto_DATA {

bool ImportGrainAgeFile(QtoData& d, QtoWindowPort& port, const std::string& path) {
    std::string content;
    GrainAgeFileContent f;
    const ReadStatus status =
        readTextFile(path, content) ? parseGrainAgeFile(std::move(content), f) : ReadStatus::Unreadable;
    if (status != ReadStatus::Ok) {
        port.message(loadMessage(refusalText(status, path)));
        return false;
    }
    // Filled into a scratch copy, so a refused load leaves d unchanged.
    QtoData s = emptyDataSetFrom(d);
    takeContent(s, f);
    s.files.Dlg_File_Name = path;
    GetDataFileName(s);
    return endOfLoad(d, port, std::move(s), LoadedData::Ages, path);
}

}  // namespace Qto_DATA

}  // namespace ft::qto
