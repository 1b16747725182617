#pragma once
// Taking over the header texts a reader parsed, into the loaded sample or into the
// second file's copies: every reader of a sample, grain-age or composite file does
// it the same way.
#include <string>

#include "sarvel/sample/core/data_file_format.h"
#include "sarvel/sample/core/grain_age_format.h"
#include "sarvel/sample/core/sample_model.h"
#include "sarvel/sample/core/second_file_info.h"

namespace ft {

// Where a sample's eight header texts are kept.
struct HeaderTexts {
    std::string& Locality;
    std::string& Sample_Code;
    std::string& Petrography;
    std::string& Stratigraphy;
    std::string& Sample_Irr_Code;
    std::string& Observer;
    std::string& Count_Date;
    std::string& Microscope;
};
HeaderTexts headerTextsOf(Sample_Header& h);
HeaderTexts headerTextsOf(Second_File_Info& f);  // Locality_2, Sample_Code_2, ...

// The older layouts have no observer, count date or microscope, and a composite
// grain-age file no irradiation code: those texts keep what they held.
void adoptHeader(HeaderTexts to, const Sample_Header& read, bool currentLayout, bool withIrrCode);
void adoptHeader(HeaderTexts to, const DataFileContent& read);
void adoptHeader(HeaderTexts to, const GrainAgeFileContent& read);

}  // namespace ft
