#pragma once
// What Qualto's windows share: the program-wide state, the platform services, the
// window registry and the way to end the program. main() (or a test) owns them and the
// context outlives every window.
#include <functional>
#include <memory>
#include <string>

#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"
#include "grain_tools/core/editor_grid.h"
#include "platform/ui/services.h"
#include "platform/ui/window_registry.h"

class QWidget;

namespace ft::qto {

struct QtoContext {
    QtoData& state;
    Services& services;
    WindowRegistry& windows;
    // Ends the program (main() quits the event loop).
    std::function<void()> endProgram;
    // The data editors' grid store: it outlives the editor windows.
    std::shared_ptr<Editor_Grid_State> editorGrid = std::make_shared<Editor_Grid_State>();

    // The main window as Qualto's procedures see it (loaded hidden when not open).
    QtoWindowPort& mainPort();
};

// Registers every window of Qualto with the context's registry: frmQTO and frmStart
// here, the others by the files of their layer below.
void registerQualtoWindows(QtoContext& ctx);
// The dialogs of the main window: options, mapping, grain check (qto_dialog_windows.cpp).
void registerDialogWindows(QtoContext& ctx);
// The data windows: the paste window and the data editors (qto_data_windows.cpp).
void registerDataWindows(QtoContext& ctx);

// The start-up: the program-wide state, the main window created hidden, the start
// window shown.
void startQualto(QtoContext& ctx, const std::string& programFolder);

// Unloads a window of the registry, or hides and deletes one made outside of it.
void unloadWindow(QtoContext& ctx, QWidget* window);

}  // namespace ft::qto
