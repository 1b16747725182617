// The main window's controls, made from its design table.
#include <QLabel>

#include "main_window/core/main_window_design.h"
#include "main_window/ui/frm_main.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/twips.h"

namespace ft {

namespace {

// "lblData(3)" -> "lblData", 3; a plain name gives -1.
std::pair<std::string, int> splitIndexed(const std::string& name) {
    const auto open = name.find('(');
    if (open == std::string::npos || name.back() != ')') return {name, -1};
    return {name.substr(0, open), std::stoi(name.substr(open + 1, name.size() - open - 2))};
}

}  // namespace

void FrmMainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    applyWindowDesign(*this, *client, frmMainDesign());
    client->setFixedSize(client->size());
    setCentralWidget(client);

    controls_ = makeControls(frmMainDesign(), *client);
    for (const ControlDesign& d : mainWindowDesign()) {
        const auto [base, index] = splitIndexed(d.name);
        if (index >= 0 && d.kind == ControlKind::Label)
            labelArray(base).adopt(index, static_cast<QLabel*>(controls_.at(d.name)));
    }

    // The right button on the result panel opens the editor; on the info panel it
    // describes the second file.
    for (const auto& [name, w] : controls_) {
        const std::string base = splitIndexed(name).first;
        if (name == "Frame1" || name == "Frame2" || base == "lblData" || base == "lblDataName" || base == "lblInfo")
            w->installEventFilter(this);
    }
}

ControlArray<QLabel>& FrmMainWindow::labelArray(const std::string& base) {
    return labelArrays_.try_emplace(base, base).first->second;
}

}  // namespace ft
