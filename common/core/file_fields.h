#pragma once
// The message texts of the sample, grain-age and settings files' readers and writers,
// and the lenient reading of the few fields that take any item.
#include <string>
#include <string_view>

#include "platform/core/item_file.h"

namespace ft {

// The lenient reading, for the few fields whose meaning says what a non-number
// is (a geometry factor of 0 means 0.5): the item's number when the whole text is
// one, else 0.
double itemNumber(const Item& item);

// The first program's name, the title of several of its messages.
inline constexpr std::string_view kProgramTitle = "SARVEL";

std::string loadErrorText(const std::string& path);
inline constexpr std::string_view kSaveErrorText = "Error occurred while trying to save file, please retry.";
inline constexpr std::string_view kCompositeFirstText =
    "Create the composite file first (Combine Files > Create Composite File from the Two Files).";

}  // namespace ft
