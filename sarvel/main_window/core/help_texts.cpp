/*
 * Builds the texts that the help window shows on its pages: titles, advices, citation, history,
 * contact, bug and thanks notes, the file-format text, the age-spectrum tab and the result legend.
 * Each function returns a freshly built value and shares no state with the others. Texts of
 * several lines are joined with a lone CR, either through joinLines or, for the main points, with
 * two CRs after each advice. The program version from program_version.h is spliced into the title
 * and the history, and the picture messages name the first and last entries of the picture arrays
 * in the header.
 */
#include "sarvel/main_window/core/help_texts.h"

#include <initializer_list>

#include "platform/core/program_version.h"

namespace ft::help {

namespace {

// Puts a CR between neighbouring lines but none after the last, so {"a", "", "b"} gives "a\r\rb":
// an empty entry becomes a blank line. An empty list gives an empty string.
std::string joinLines(std::initializer_list<std::string> lines) {
    std::string out;
    bool first = true;
    for (const std::string& l : lines) {
        if (!first) out += '\r';
        out += l;
        first = false;
    }
    return out;
}

}  // namespace

// The two file names stand on one line, joined by dots and padding, with a blank line above and
// below them.
std::string pictureMessage(const std::string& firstFile, const std::string& lastFile) {
    return "Error occurred while trying to load a help file. Maybe the start directory (where is the SARVEL.EXE) "
           "does not contain one of the following files: \r\r" +
           firstFile + "    .....    " + lastFile +
           "\r\rThe program is able to run, just the Help will be incomplete.";
}

// Both arrays have a fixed, non-zero size, so front() and back() are always defined; the format
// message names sv-hlp-6 last because the array skips picture 5.
std::string equationPictureMessage() { return pictureMessage(kEquationPictures.front(), kEquationPictures.back()); }
std::string formatPictureMessage() { return pictureMessage(kFormatPictures.front(), kFormatPictures.back()); }

// The CR puts the version on a second line; with finalDot the citation page gets "version X."
// instead of "version X".
std::string programTitle(bool finalDot) {
    return std::string("SARVEL for windows\rversion ") + kProgramVersion + (finalDot ? "." : "");
}

// The advices are kept as separate literals so that each can be followed by its own pair of CRs
// below.
std::string mainPointsText() {
    static constexpr const char* points[] = {
        "1) The start directory (with SARVEL.EXE) must contain the SV-BASE.SET file.",
        "2) Set 'Region' to UK/US and 'Decimal separator' to dot and 'List Separator' to comma in your Windows "
        "(Start / System / Regional Settings / Numbers).",
        "3) Do not use very long (>20 chars.) file names.",
        "4) Recent version is able to calculate results from 2 to 300 grains.",
        "5) In the EDIT DATA window the data column must be continuous, when an Ni or an Area value is zero, the "
        "program will consider only the data above this gap.",
        "6) The setting file contains the personal values (zetas, microscope grid size, Nd values of "
        "irradiations, prefered LambdaF and the place of the data files). Before editing your own data files set "
        "your default values in the setting file.",
        "7) Click on right mouse button shows the option window of the given plot.",
        "8) Dimensions: track densities are 10^5 tr/cm^2; size of the counting grid is in square micrometer; "
        "neutron fluence in 10^15 n/cm^2; ages in Ma, single error presented; uranium content in ppm.",
    };
    // Unlike joinLines, each advice, including the eighth, is followed by two CRs, so the text
    // ends with a blank line and the label shows a gap between advices.
    std::string out;
    for (const char* p : points) {
        out += p;
        out += "\r\r";
    }
    return out;
}

// The two closing CRs are part of the page text, so whatever follows on Label1 starts after a
// blank line.
std::string onlineHelpText() {
    return "Visit the SARVEL home page for the latest version of the program and for the on-line tutorial. "
           "Until the home page is published, the button opens the help page that came with the program.\r\r";
}

std::string citationText() {
    return joinLines({
        " Cite this paper, please:",
        "    the reference publication of SARVEL,",
        "    as given on the SARVEL home page.",
        "",
        " Some detailed description can be found also in this publication:",
        "    the description of the methods and files on the",
        "    SARVEL home page; the equations and the literature",
        "    are in the Help of the program (Equations, References).",
    });
}

// Only the third line is built at run time, so the version shown here always matches programTitle.
std::string historyText() {
    return joinLines({
        "                History:",
        "",
        std::string("Version ") + kProgramVersion + ", the present version, for the desktop",
        "systems that Qt 6 supports:",
        "    zeta and activation method, age spectrum, radial plot,",
        "    X-Y plot of the grain parameters, track-length histogram,",
        "    statistics windows, printed report, DXF drawings,",
        "    result copies for spreadsheets, export files for the",
        "    thermal-modelling programs; sample, settings and",
        "    help files are plain text files.",
    });
}

std::string contactText() {
    return joinLines({
        "Questions, remarks and problem reports are welcome.",
        "The contact address is given on the SARVEL home page",
        "(Help > Online Help > Online Connection to Sarvel Homepage).",
    });
}

// The two leading empty entries make the text start with two CRs, pushing the first sentence down.
// The trailing "" and " " entries pad the bottom with further lines.
std::string bugsText() {
    return joinLines({"", "", "The most problems occur at printing - as usual.", "",
                      "Very long filenames may not be presented completely", "on the plots and prints.", "",
                      "Report me if you have any trouble with the program, please.", "I shall try to fix it.", "",
                      "", " ", " "});
}

std::string thanksText() {
    return joinLines({"", "", "Many thanks to the colleagues who counted their samples",
                      "with the program, tested it, reported problems and", "suggested improvements,", "",
                      "and to the authors of the statistical methods that the",
                      "program is built on (see Help > References).", "", " ", " "});
}

// The paragraphs hold no CR of their own; lblGeneral is laid out with word wrap, which breaks
// them, and the empty entries give the blank lines between them.
std::string filesGeneralText() {
    return joinLines({
        "All data and export files of the program are text files of ASCII characters only: the records are "
        "separated by commas, and text records stand between two double-quote characters (\"like this\").",
        "",
        "Any word processor opens them, and so does any spreadsheet program with its 'comma delimited' option.",
        "",
        "The age-spectrum files hold the curves with a horizontal resolution of 400 points, enough for plots of "
        "publication quality drawn in any graphics program.",
        "",
        "Import files:",
        "   Vasrad type: the old DOS format of this program.",
        "   Gaussfit type: the data files of Quillan's Gaussfit program.",
        "   MacTrack format: the data files of Telmar's Mac program.",
    });
}

// The three paragraphs are returned in the order of the tab's labels, top to bottom.
std::array<std::string, 3> spectrumTabTexts() {
    return {
        "The age spectrum is the sum of one Gaussian curve per grain, as proposed by Hurford, Fitch and Clarke "
        "(1984) and Brandon (1996). The individual Gauss curves are calculated until 6 sigma.",
        "Data outside the horizontal scale are also calculated. If some grains are outside the plot the 'older "
        "end' of the age spectrum is complete, but the cummulative percentage is incorrect. ",
        "Weighting modifies the areas below the individual Gaussian curves. Weights according to W II. (see "
        "equation in Age II window).",
    };
}

// The outer pair of braces initialises std::array itself. The a/b/r row carries three captions
// side by side with one explanation, and each number is the caption's index among lblDataName.
std::array<LegendRow, 7> resultLegend() {
    return {{
        {{{0, "Cryst.:"}}, "47 (60) : number of the considered (and all) crystals"},
        {{{1, "Area:"}}, "number of microscope squares"},
        {{{4, "RhoS:"}}, "all densities are 10e5 tracks/cm2"},
        {{{14, "Chi-sq.:"}}, "chi-square test of the grain counts after Galbraith (1981)"},
        {{{9, "a:"}, {10, "b:"}, {11, "r:"}}, "parameters of the liner regression"},
        {{{16, "Zeta:"}},
         "underline means that the actual value is taken from the setting file, otherwise the zeta of the data "
         "file is used"},
        {{{19, "U (ppm):    V.C.:"}},
         "average of the U content of the considered crystals and its variation coefficient"},
    }};
}

std::string radialPlotSourceText() { return "Radial plot after Galbraith (1988, 1990)."; }

}  // namespace ft::help
