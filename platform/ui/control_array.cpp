#include "platform/ui/control_array.h"

namespace ft {

std::string controlName(std::string_view base, int index) {
    return std::string(base) + "(" + std::to_string(index) + ")";
}

}  // namespace ft
