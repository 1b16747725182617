#pragma once
// The numeric-entry test shared by every dialog with number fields.
#include <string_view>

#include "platform/core/numeric_message.h"
#include "platform/ui/message_box_service.h"

namespace ft {

// Returns the failed flag: 0 when the text is empty or numeric; 1 when it is not, after
// a beep and the message (exclamation icon, OK, empty title). The text itself is left
// alone: emptying the field and resetting the flag are the caller's.
int checkNumeric(std::string_view text, MessageBoxService& messages);

}  // namespace ft
