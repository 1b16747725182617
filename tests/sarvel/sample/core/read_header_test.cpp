// Taking over a parsed header: which texts each kind of file hands over, into the
// loaded sample and into the second file's copies alike.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "sarvel/sample/core/read_header.h"

namespace ft {
namespace {

// Gives the field names in the order the HeaderTexts views are read here. Each filled text is a
// prefix followed by its field's name.
const std::array<const char*, 8> kFields = {"Locality",        "Sample_Code", "Petrography", "Stratigraphy",
                                            "Sample_Irr_Code", "Observer",    "Count_Date",  "Microscope"};

// Writes through the HeaderTexts view of h. The returned header must hold the prefixed texts, so
// the view's members have to refer into h.
Sample_Header filled(const std::string& prefix) {
    Sample_Header h;
    HeaderTexts t = headerTextsOf(h);
    std::string* fields[8] = {&t.Locality,        &t.Sample_Code, &t.Petrography, &t.Stratigraphy,
                              &t.Sample_Irr_Code, &t.Observer,    &t.Count_Date,  &t.Microscope};
    for (std::size_t k = 0; k < 8; ++k) *fields[k] = prefix + kFields[k];
    return h;
}

// Copies the eight texts out of a view, in kFields order, so that two headers can be compared as
// arrays.
std::array<std::string, 8> texts(HeaderTexts t) {
    return {t.Locality, t.Sample_Code, t.Petrography, t.Stratigraphy,
            t.Sample_Irr_Code, t.Observer, t.Count_Date, t.Microscope};
}

enum class Kind { DataFile, GrainAgeFile, CompositeFile };

struct AdoptCase {
    const char* name;
    Kind kind;
    bool currentLayout;
    // taken holds one character for each kFields entry, in the same order.
    const char* taken;  // per field in order: 'n' the read text, 'o' the old one kept
};

// Composite files go through GrainAgeFileContent with its composite flag set. Each kind gets a
// header whose texts all start with "new ".
void adopt(HeaderTexts to, const AdoptCase& c) {
    if (c.kind == Kind::DataFile) {
        DataFileContent d;
        d.header = filled("new ");
        d.currentLayout = c.currentLayout;
        adoptHeader(to, d);
    } else {
        GrainAgeFileContent g;
        g.header = filled("new ");
        g.currentLayout = c.currentLayout;
        g.composite = c.kind == Kind::CompositeFile;
        adoptHeader(to, g);
    }
}

// Turns taken into the texts the target should hold, e.g. 'o' at index 4 gives "old
// Sample_Irr_Code".
std::array<std::string, 8> expected(const AdoptCase& c) {
    std::array<std::string, 8> out;
    for (std::size_t k = 0; k < 8; ++k) out[k] = std::string(c.taken[k] == 'n' ? "new " : "old ") + kFields[k];
    return out;
}

class AdoptHeader : public ::testing::TestWithParam<AdoptCase> {};

// The target starts with every text as "old ...". Whatever adoptHeader replaces then reads "new
// ...".
TEST_P(AdoptHeader, IntoTheLoadedSample) {
    Sample_Header h = filled("old ");
    adopt(headerTextsOf(h), GetParam());
    EXPECT_EQ(texts(headerTextsOf(h)), expected(GetParam()));
}

// Seeds the second file's _2 copies with the old texts, then adopts through a view over them. This
// checks that the same rules reach those fields.
TEST_P(AdoptHeader, IntoTheSecondFile) {
    Second_File_Info f;
    const Sample_Header old = filled("old ");
    f.Locality_2 = old.Locality;
    f.Sample_Code_2 = old.Sample_Code;
    f.Petrography_2 = old.Petrography;
    f.Stratigraphy_2 = old.Stratigraphy;
    f.Sample_Irr_Code_2 = old.Sample_Irr_Code;
    f.Observer_2 = old.Observer;
    f.Count_Date_2 = old.Count_Date;
    f.Microscope_2 = old.Microscope;
    adopt(headerTextsOf(f), GetParam());
    const std::array<std::string, 8> e = expected(GetParam());
    EXPECT_EQ(f.Locality_2, e[0]);
    EXPECT_EQ(f.Sample_Code_2, e[1]);
    EXPECT_EQ(f.Petrography_2, e[2]);
    EXPECT_EQ(f.Stratigraphy_2, e[3]);
    EXPECT_EQ(f.Sample_Irr_Code_2, e[4]);
    EXPECT_EQ(f.Observer_2, e[5]);
    EXPECT_EQ(f.Count_Date_2, e[6]);
    EXPECT_EQ(f.Microscope_2, e[7]);
}

// Older layouts keep the old Observer, Count_Date and Microscope. Composites always keep the old
// Sample_Irr_Code, and when older they also keep the last three.
INSTANTIATE_TEST_SUITE_P(
    Files, AdoptHeader,
    ::testing::Values(AdoptCase{"DataFileCurrent", Kind::DataFile, true, "nnnnnnnn"},
                      AdoptCase{"DataFileOlder", Kind::DataFile, false, "nnnnnooo"},
                      AdoptCase{"GrainAgeFileCurrent", Kind::GrainAgeFile, true, "nnnnnnnn"},
                      AdoptCase{"GrainAgeFileOlder", Kind::GrainAgeFile, false, "nnnnnooo"},
                      AdoptCase{"CompositeCurrent", Kind::CompositeFile, true, "nnnnonnn"},
                      AdoptCase{"CompositeOlder", Kind::CompositeFile, false, "nnnnoooo"}),
    [](const ::testing::TestParamInfo<AdoptCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace ft
