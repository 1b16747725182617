#pragma once
// The message texts of the sample, grain-age and settings files' readers and writers.
#include <string>
#include <string_view>

namespace ft {

// The first program's name, the title of several of its messages.
inline constexpr std::string_view kProgramTitle = "SARVEL";

std::string loadErrorText(const std::string& path);
inline constexpr std::string_view kSaveErrorText = "Error occurred while trying to save file, please retry.";
inline constexpr std::string_view kCompositeFirstText =
    "Create the composite file first (Combine Files > Create Composite File from the Two Files).";

}  // namespace ft
