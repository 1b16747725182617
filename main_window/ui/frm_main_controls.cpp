// The main window's controls, made from its design table.
#include <QLabel>

#include "main_window/core/main_window_design.h"
#include "main_window/ui/frm_main.h"
#include "platform/core/element_name.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/twips.h"

namespace ft {

void FrmMainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    applyWindowDesign(*this, *client, frmMainDesign());
    client->setFixedSize(client->size());
    setCentralWidget(client);

    controls_ = makeControls(frmMainDesign(), *client);
    for (const ControlDesign& d : mainWindowDesign()) {
        const auto [base, index] = splitElementName(d.name);
        if (index >= 0 && d.kind == ControlKind::Label)
            labelArray(base).adopt(index, static_cast<QLabel*>(controls_.at(d.name)));
    }

    // The right button on the result panel opens the editor; on the info panel it
    // describes the second file.
    for (const auto& [name, w] : controls_) {
        const std::string base = splitElementName(name).array;
        if (name == "Frame1" || name == "Frame2" || base == "lblData" || base == "lblDataName" || base == "lblInfo")
            w->installEventFilter(this);
    }
}

ControlArray<QLabel>& FrmMainWindow::labelArray(const std::string& base) {
    return labelArrays_.try_emplace(base, base).first->second;
}

}  // namespace ft
