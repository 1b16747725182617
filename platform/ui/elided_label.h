#pragma once
// A label whose text may be longer than its box (a sample's locality or title, a file
// name): the label shows as much as fits, ending in "…" instead of being cut off at its
// edge, and the whole text in its tool tip. The window's port reads back the whole text.
#include <QLabel>
#include <string>

namespace ft {

// After the port has set the caption text: shortens what the label shows to its width.
void showElided(QLabel& label, const std::string& text);

// The whole text last written to the label.
std::string wholeText(const QLabel& label);

}  // namespace ft
