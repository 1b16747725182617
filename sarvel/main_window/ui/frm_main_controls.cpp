// The main window's controls, made from its design table.
#include "sarvel/main_window/core/main_window_design.h"
#include "sarvel/main_window/ui/frm_main.h"
#include "platform/core/element_name.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"

namespace ft {

void FrmMainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    applyWindowDesign(*this, *client, frmMainDesign());
    client->setFixedSize(client->size());
    setCentralWidget(client);

    const auto made = makeControls(frmMainDesign(), *client);
    controls().adopt(made);

    // The right button on the result panel opens the editor; on the info panel it
    // describes the second file.
    for (const auto& [name, w] : made) {
        const std::string array = splitElementName(name).array;
        if (array == "lblInfo")
            onMouseDown(w, [this](int button, int) { infoMouseDown(button); });
        else if (name == "Frame1" || name == "Frame2" || array == "lblData" || array == "lblDataName")
            onMouseDown(w, [this](int button, int) { resultPanelMouseDown(button); });
    }
}

}  // namespace ft
