/*
 * Gathers the eight header texts of either the loaded sample or the second file's copies into a
 * struct of references. One adoptHeader then writes through them into whichever owner was chosen.
 * The content overloads only choose the flags: a data file always brings its irradiation code, and
 * a grain-age file brings it only when it is not composite.
 */
#include "sarvel/sample/core/read_header.h"

namespace ft {

HeaderTexts headerTextsOf(Sample_Header& h) {
    return {h.Locality,        h.Sample_Code, h.Petrography, h.Stratigraphy,
            h.Sample_Irr_Code, h.Observer,    h.Count_Date,  h.Microscope};
}

HeaderTexts headerTextsOf(Second_File_Info& f) {
    return {f.Locality_2,        f.Sample_Code_2, f.Petrography_2,  f.Stratigraphy_2,
            f.Sample_Irr_Code_2, f.Observer_2,    f.Count_Date_2,   f.Microscope_2};
}

// HeaderTexts is taken by value but holds references, so every assignment below changes the
// owner's strings.
void adoptHeader(HeaderTexts to, const Sample_Header& read, bool currentLayout, bool withIrrCode) {
    to.Locality = read.Locality;
    to.Sample_Code = read.Sample_Code;
    to.Petrography = read.Petrography;
    to.Stratigraphy = read.Stratigraphy;
    if (withIrrCode) to.Sample_Irr_Code = read.Sample_Irr_Code;
    // In an older layout, observer, count date and microscope keep whatever the target held
    // before.
    if (currentLayout) {
        to.Observer = read.Observer;
        to.Count_Date = read.Count_Date;
        to.Microscope = read.Microscope;
    }
}

void adoptHeader(HeaderTexts to, const DataFileContent& read) {
    adoptHeader(to, read.header, read.currentLayout, true);
}

void adoptHeader(HeaderTexts to, const GrainAgeFileContent& read) {
    adoptHeader(to, read.header, read.currentLayout, !read.composite);
}

}  // namespace ft
