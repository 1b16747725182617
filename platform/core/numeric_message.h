#pragma once
// The message of the numeric-entry test, shared by every dialog with number fields.
namespace ft {

inline constexpr const char* kNotNumericMessage = "The entered valaue is not numeric!";

}  // namespace ft
