#pragma once
// The texts of the help window and its pages, and the names of the help pictures in
// the program folder. Lines inside a text are separated by CR alone.
#include <array>
#include <string>
#include <vector>

namespace ft::help {

// The program's web page, opened by "Online Connection to Sarvel Homepage". The
// project has no public page yet, so it is empty and the button opens the help page
// shipped beside the program instead; put the address here once there is one.
inline constexpr const char* kSarvelHomepage = "";
// The program's own help page in the program folder.
inline constexpr const char* kLocalHelpPage = "sv-help.html";

// Pictures of the program folder: the four equations (tabs "Age I" to "Zeta") and
// the file formats of the buttons "DATA file" to "AGE-SPECTRUM file" (there is no
// picture 5).
inline constexpr std::array<const char*, 4> kEquationPictures{"sv-equ-1.svg", "sv-equ-2.svg", "sv-equ-3.svg",
                                                              "sv-equ-4.svg"};
inline constexpr std::array<const char*, 5> kFormatPictures{"sv-hlp-1.svg", "sv-hlp-2.svg", "sv-hlp-3.svg",
                                                            "sv-hlp-4.svg", "sv-hlp-6.svg"};

// The message for a help picture that cannot be loaded, naming the first and the last
// file of its group.
std::string pictureMessage(const std::string& firstFile, const std::string& lastFile);
std::string equationPictureMessage();
std::string formatPictureMessage();

// Page titles (Label3).
inline constexpr const char* kTitleMainPoints = "Most important limitations and advices:";
inline constexpr const char* kTitleFaq = "FAQ";
inline constexpr const char* kTitleFileFormats = "Format of the data and export files:";
inline constexpr const char* kTitleEquations = "Equations used to calculate the results:";
inline constexpr const char* kTitleReferences = "References:";
// "SARVEL for windows", CR, the version; the citation page ends it with a dot.
std::string programTitle(bool finalDot);

// Page texts.
std::string mainPointsText();  // Label2: the eight advices, each followed by two CRs
std::string onlineHelpText();  // Label1 of the Online Help page, ends with two CRs
std::string citationText();    // Label5 of the Description and Citation page
std::string historyText();     // Label5 of the About page
std::string contactText();     // Label1 of the About page
std::string bugsText();        // Label5 after "Bugs"
std::string thanksText();      // Label5 after "Thanks"

// The general text of the file-format panel (lblGeneral).
std::string filesGeneralText();

// The "Age Spectrum" tab, top to bottom.
std::array<std::string, 3> spectrumTabTexts();

// The "Others" tab: the sample captions of the main window's result labels with
// their index there and their explanation, and the texts on the right.
struct LegendCaption {
    int index;            // of lblDataName
    const char* caption;
};
struct LegendRow {
    std::vector<LegendCaption> captions;  // side by side in one row
    std::string explanation;
};
std::array<LegendRow, 7> resultLegend();
std::string radialPlotSourceText();
inline constexpr const char* kUnitAgeLineText =
    ": represents the 'one-to-one- -age' of the irradiation         (where Ns/Ni=1)";
inline constexpr const char* kUnofficialValuesText =
    "The weighted ages, the curtosis and the skewness are 'unofficial' values. Together with the parameters of "
    "the linear regression are plotted mainly to fulfil the curiosity of some Homo ludens.";

}  // namespace ft::help
