#pragma once
// The version of both programs: their start windows and Help pages show this one text.
namespace ft {

inline constexpr const char* kProgramVersion = "4.2.g";

}  // namespace ft
