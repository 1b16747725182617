/*
 * Derives the sample editor's design once from sampleEditorDesign(false). It then disables or
 * hides chosen controls by name and keeps the result in a function-local static.
 */
#include "qualto/windows/core/frm_data_in_design.h"

#include "grain_tools/core/sample_editor_design.h"
#include "platform/core/element_name.h"

namespace ft::qto {

namespace {

// Changes every control that has the name, so a name that matches none changes nothing. hide works
// the same way on visibility.
void disable(WindowDesign& w, const std::string& name) {
    for (ControlDesign& c : w.controls)
        if (c.name == name) c.enabled = false;
}

void hide(WindowDesign& w, const std::string& name) {
    for (ControlDesign& c : w.controls)
        if (c.name == name) c.visible = false;
}

}  // namespace

const WindowDesign& frmDataInDesign() {
    static const WindowDesign design = [] {
        WindowDesign w = sampleEditorDesign(false);
        // Box 8 (the name of the mineral "Other") and the irradiation list stay open.
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12}) disable(w, elementName("txtInp", i));
        for (int i = 1; i <= 7; ++i) disable(w, elementName("optGlass", i));
        for (int i = 1; i <= 4; ++i) disable(w, elementName("optMineral", i));
        for (const char* n : {"Frame1", "cmdUndo", "cmdDelete", "cmdToday"}) disable(w, n);
        // These buttons are hidden, not only disabled.
        for (const char* n : {"cmdSelectAll", "cmdDeselectAll", "cmdSave", "cmdSave2", "cmdCancel2"}) hide(w, n);
        return w;
    }();
    return design;
}

}  // namespace ft::qto
