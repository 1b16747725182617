#pragma once
// What the two programs' start windows have in common: their fonts and the block at the
// top with the picture, the program's name, its subject, the version and four lines
// saying what it does.
#include <array>
#include <string>

#include "platform/core/design_table.h"

namespace ft::start_design {

inline constexpr FontDesign kWindowFont{9, false, false, kSystemFace};
inline constexpr FontDesign kTitleFont{16.2, true, false, kSystemFace};
inline constexpr FontDesign kSentenceFont{11.25, false, false, kSystemFace};

// A table in the start window's font, with its texts centred on their lines.
design::Table startTable();

// Picture1, Label1 (name), Label4 (subject), Label5 (version), Label6..Label9 (lines).
void addAboutBlock(design::Table& t, const std::string& name, const std::string& subject,
                   const std::array<std::string, 4>& lines);

}  // namespace ft::start_design
