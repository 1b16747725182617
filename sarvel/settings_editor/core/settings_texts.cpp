/*
 * Builds the settings editor's fixed texts each time they are asked for. uraniumNote joins four
 * sentences into one paragraph; each part but the last ends with a space that keeps the words
 * apart. The three help texts are joined by lines, which puts a lone CR between parts, so an empty
 * part gives a blank line.
 */
#include "sarvel/settings_editor/core/settings_texts.h"

#include <initializer_list>

namespace ft::frmSettings {

namespace {

// A CR goes before every part but the first, so there is no trailing break. For example, {"a", "",
// "b"} gives "a\r\rb".
std::string lines(std::initializer_list<const char*> parts) {
    std::string out;
    for (const char* p : parts) {
        if (!out.empty()) out += '\r';
        out += p;
    }
    return out;
}

}  // namespace

std::string uraniumNote() {
    std::string s = "For EDM samples the uranium content of the dated minerals is calculated from the U content of the ";
    s += "used glass standard and the ratio of RhoI and RhoD. ";
    s += "The ranges of fission fragment are not identical in the minerals and in the glass, ";
    s += "thus the multiplication must consider also the ratio of ranges.";
    return s;
}

// The empty part after the introduction leaves a blank line before the numbered steps.
std::string helpUranium() {
    return lines({"The name of the last glass type in the list can be modified and also the uranium content can be "
                  "customized: ",
                  "", "1)  Use the 'Zeta' sheet and type the name of your glass in the dialogue box at the bottom.",
                  "2)  Save the setting file.",
                  "3)  Open again the the settings window. The name of the new glass type will appear in the "
                  "'Uranium calculation' sheet. Modify the uranium content.",
                  "4)  Save again the setting file."});
}

// The empty parts set the explanation, the source note and the four-row table apart with blank
// lines.
std::string helpZetaConstant() {
    return lines({"The K constant considers the different ranges of the uranium fission fragments in the different "
                  "materials and the different densities of the minerals and detector glass. ",
                  "",
                  "The values of K were computed from the densities of the phases and the lengths of their latent "
                  "fission tracks, as given in the fission-track literature:",
                  "", "Phase     Density      Computed length of latent track",
                  "Apatite       3.20                 22.3 \xC2\xB5m", "Zircon        4.70                 17.2 \xC2\xB5m",
                  "Sphene      3.50                 19.7 \xC2\xB5m", "U-Glass      2.45                 26.3 \xC2\xB5m"});
}

// The empty parts separate the factor list, the suggested values, the shipped values and the
// closing notes.
std::string helpActivationConstant() {
    return lines({"The constant depends mainly on the following factors: ", "",
                  "- material and etching of external detector,", "- personal track counting efficiency,",
                  "- density of the dated material,", "- range of fission track particles in the dated material,",
                  "- thermal-neutron self shielding.", "",
                  "Values suggested in the fission-track literature for muscovite external detectors are", "",
                  "7.4 for apatite and 5.0 for zircon.", "",
                  "The default settings file shipped with the program holds the personal values of its author:", "",
                  "F-Apatite: 6.81 \xC2\xB1 0.20", "Zircon: 5.85 \xC2\xB1 0.18", "Sphene: 6.75 \xC2\xB1 0.20", "",
                  "These constants comprise a personal calibration factor: the track-counting efficiency in the "
                  "external detector, as described in the literature on the external-detector method.",
                  "", "Compiled for the help of this program."});
}

}  // namespace ft::frmSettings
