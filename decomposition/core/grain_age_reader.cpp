#include "decomposition/core/grain_age_reader.h"

#include <cmath>

#include "decomposition/core/close_all.h"
#include "decomposition/core/end_of_load.h"
#include "decomposition/core/startup.h"
#include "platform/core/atomic_file.h"
#include "formats/core/typed_item_reader.h"

namespace ft::qto {

namespace {

constexpr int kCurrentColumns = 18;
constexpr int kOlderColumns = 9;

int grainCount(TypedItemReader& r) {
    const double v = r.number();
    if (v != std::floor(v) || v < 0 || v > 1E+09) throw TypedItemReader::ReadError{};
    return static_cast<int>(v);
}

void readLines2To5(TypedItemReader& r, GrainAgeFileContent& out) {
    out.composite = r.text() == kCompositeKind;
    out.Zeta = r.numberOrEmpty();  // empty in a composite
    r.skip(1);
    out.Zeta_Err = r.singleOrEmpty();
    out.Mineral_Name = r.text();
    if (out.currentLayout) r.skip(3);  // observer, date of counting, microscope
    if (out.composite) {
        r.skip(5);  // the composite's own bookkeeping
        r.skip(3);
        out.Nd = r.numberOrEmpty();
        r.skip(1);
    } else {
        r.skip(1);
        out.Sample_Irr_Code = r.text();
        r.skip(1);
        out.Rho_D = r.numberOrEmpty();
        out.Glass_Name = r.text();
        r.skip(1);
        out.Grid_Area = r.numberOrEmpty();
        r.skip(1);
        out.Nd = r.numberOrEmpty();
    }
    r.skip(out.currentLayout ? kCurrentColumns : kOlderColumns);  // headings
}

void readRows(TypedItemReader& r, GrainAgeFileContent& out) {
    if (out.count > kMaxGrains) return;  // refused as such, whatever follows
    out.rows.resize(static_cast<std::size_t>(out.count));
    for (GrainAgeRow& g : out.rows) {
        r.skip(1);  // grain label
        g.Ns = r.number();
        g.Ni = r.number();
        g.Area = r.single();
        g.RhoS = r.number();
        g.RhoI = r.number();
        g.Age = r.number();
        g.Age_Err = r.number();
        g.U = r.number();
        if (out.currentLayout)
            for (Value& v : g.optional) v = r.value();
    }
}

void takeContent(QtoData& s, const GrainAgeFileContent& f) {
    Sample_Header& h = s.header;
    h.Locality = f.Locality;
    h.Sample_Code = f.Sample_Code;
    h.Stratigraphy = f.Stratigraphy;
    h.Petrography = f.Petrography;
    Calibration_Record& c = s.calibration;
    c.Zeta = f.Zeta;
    c.Zeta_Err = f.Zeta_Err;
    c.Mineral_Name = f.Mineral_Name;
    c.Nd = f.Nd;
    if (!f.composite) {  // a composite has no single irradiation, dosimeter or grid
        h.Sample_Irr_Code = f.Sample_Irr_Code;
        c.Rho_D = f.Rho_D;
        c.Glass_Name = f.Glass_Name;
        c.Grid_Area = f.Grid_Area;
    }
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
        setOptionalParams(g, i, r.optional);
        a.Stat_Age[i] = r.Age;
        a.Stat_Age_Err[i] = r.Age_Err;
        if (g.Gr_Ns[i] == 0) {
            g.Gr_Ns[i] = kZeroTrackNs;
            ++a.N_Zero_Ns;
            a.Stat_Age[i] = kZeroTrackNs;
            a.Stat_Age_Err[i] = kZeroTrackNs;
        }
    }
    a.N_Accepted = a.N_Crystals;
}

}  // namespace

ReadStatus parseGrainAgeFile(std::string content, GrainAgeFileContent& out) {
    out = GrainAgeFileContent{};
    try {
        TypedItemReader first(content);
        out.count = grainCount(first);
        out.Locality = first.text();
        out.Sample_Code = first.text();
        out.Stratigraphy = first.text();
        out.Petrography = first.text();
        out.currentLayout = out.Locality.empty() && out.Sample_Code == kVersionText;
        if (out.currentLayout) {
            TypedItemReader r(std::move(content));
            out.count = grainCount(r);
            r.skip(2);
            out.Locality = r.text();
            out.Sample_Code = r.text();
            out.Stratigraphy = r.text();
            out.Petrography = r.text();
            readLines2To5(r, out);
            readRows(r, out);
        } else {
            readLines2To5(first, out);
            readRows(first, out);
        }
    } catch (const TypedItemReader::ReadError&) {
        return ReadStatus::Unreadable;
    }
    if (out.count > kMaxGrains) return ReadStatus::TooManyGrains;
    if (out.count == 0) return ReadStatus::NoGrain;
    return ReadStatus::Ok;
}

namespace Qto_DATA {

bool ImportGrainAgeFile(QtoData& d, QtoWindowPort& port, const std::string& path) {
    std::string content;
    GrainAgeFileContent f;
    const ReadStatus status =
        readWholeFile(path, content) ? parseGrainAgeFile(std::move(content), f) : ReadStatus::Unreadable;
    if (status != ReadStatus::Ok) {
        port.message(loadMessage(refusalText(status, path)));
        return false;
    }
    QtoData s = emptyDataSetFrom(d);
    takeContent(s, f);
    s.files.Dlg_File_Name = path;
    GetDataFileName(s);
    return endOfLoad(d, port, std::move(s), LoadedData::Ages, path);
}

}  // namespace Qto_DATA

}  // namespace ft::qto
