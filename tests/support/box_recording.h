#pragma once
// A picture box's recording as a golden file holds it: the surface calls of the box
// followed by the labels the plot placed in it.
#include <string>

#include "tests/support/recording_port.h"
#include "platform/core/recording_surface.h"

namespace ft::testing_support {

// The box's recording, then one line per label placed in it (sorted by name):
//   label <name> "<caption>" shown|hidden <left> <top> <width> <height>
inline std::string boxRecording(RecordingPort& port, const std::string& box) {
    std::string out = port.surfaces[box].text();
    for (const auto& [label, place] : port.boxPlaces) {
        if (port.boxOfLabel[label] != box) continue;
        const auto v = port.visible.find(label);
        const char* shown = v == port.visible.end() ? "unset" : v->second ? "shown" : "hidden";
        out += "label " + label + " \"" + port.caption(label) + "\" " + shown;
        for (double n : place) out += " " + RecordingSurface::numberWord(n);
        out += "\n";
    }
    return out;
}

}  // namespace ft::testing_support
