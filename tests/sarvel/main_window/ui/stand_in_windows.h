#pragma once
// Stand-ins for the first program's windows that a test does not link: registered as
// main() registers the real ones, so a procedure that names one of their controls finds it
// and a name the program lacks stays an error.
#include <QWidget>

#include "platform/ui/design_controls.h"
#include "platform/ui/window_registry.h"
#include "tests/sarvel/main_window/core/main_window_names.h"

namespace ft::testenv {

// Empty, or made with the controls of its design table.
class Placeholder : public QWidget {
public:
    explicit Placeholder(const char* name) { setObjectName(name); }
    Placeholder(const char* name, const WindowDesign& design) : Placeholder(name) {
        applyWindowDesign(*this, *this, design);
        makeControls(design, *this);
    }
};

// Every window of the program not registered yet; a test registers the real ones it
// drives first.
inline void registerStandInWindows(WindowRegistry& windows) {
    for (const OtherWindow& w : kSarvelWindows) {
        if (windows.isRegistered(w.name)) continue;
        const char* name = w.name;
        const auto design = w.design;
        windows.registerWindow(name, [name, design] {
            return design ? new Placeholder(name, *design()) : new Placeholder(name);
        });
    }
}

}  // namespace ft::testenv
