#pragma once
// What the first program's windows share: the program-wide state, the platform
// services and the window registry. main() (or a test) owns all three and the context
// outlives every window.
#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "platform/ui/services.h"
#include "platform/ui/window_registry.h"

namespace ft {

struct SarvelContext {
    Adatok1& state;
    Services& services;
    WindowRegistry& windows;

    // The main window as the module procedures see it (loaded hidden when not open).
    MainWindowPort& mainPort();
};

// Registers frmStart and frmSecond with the context's registry. Not frmMain: the
// program registers its main window itself (registerMainWindow), after this call.
void registerSarvelWindows(SarvelContext& ctx);

// Unloads a window of the registry, or hides and deletes one made outside of it.
void unloadWindow(SarvelContext& ctx, QWidget* window);

}  // namespace ft
