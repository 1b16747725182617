#include "platform/ui/numeric_entry.h"

#include <string>

#include "platform/core/text_to_number.h"

namespace ft {

int checkNumeric(std::string_view text, MessageBoxService& messages) {
    if (text.empty() || isNumericText(text)) return 0;
    messages.beep();
    messages.show(exclamation(kNotNumericMessage, std::string()));
    return 1;
}

}  // namespace ft
