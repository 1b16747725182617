#include "grain_tools/core/editor_help.h"

namespace ft {

std::string editorHelpText() {
    static const char* const kLines[] = {
        "   Ns = number of spontaneous tracks    NUMBER",
        "   Ni = number of induced tracks        NUMBER",
        "   A = number of microscope fields      NUMBER",
        "   Cl = chlorine content (wt. %)        NUMBER",
        "   F = fluorine content (wt. %)         NUMBER",
        "   Dp = Dpar (\xC2\xB5m)                       NUMBER",
        "   L = mean track length (\xC2\xB5m)           NUMBER",
        "   S = selected                         Y (or empty), N, CHARACTERS",
        "   Sh = shape                           E, S, A, R CHARACTERS",
        "        (Euhedral, Subhedral, Ahedral, Rounded)",
        "   Co = colour                          ONE CHARACTER",
        "   Zo = zoning                          ONE CHARACTER",
        "   Goodn. = goodness                    STRING",
        "   Comment                              STRING",
        "",
        "  The data sequence must be continuous in the 'Ni' and in the 'A'",
        "  columns! The program will not consider crystal data below a gap!",
    };
    std::string text = "\r";
    for (const char* line : kLines) text += std::string(line) + "\r";
    return text;
}

}  // namespace ft
