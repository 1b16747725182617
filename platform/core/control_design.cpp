#include "platform/core/control_design.h"

namespace ft {

FontSpec fontSpecOf(const FontDesign& font) {
    FontSpec f;
    f.name = std::string(font.face);
    f.size = font.size;
    f.bold = font.bold;
    f.italic = font.italic;
    return f;
}

const ControlDesign* WindowDesign::find(std::string_view control) const {
    for (const ControlDesign& d : controls)
        if (d.name == control) return &d;
    return nullptr;
}

}  // namespace ft
