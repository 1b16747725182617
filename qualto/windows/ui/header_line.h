#pragma once
// The sample information line of the main window (lblWhat(0) to (4)): a text longer than
// its label, such as a BINOMFIT title of up to 100 characters, ends in "…" instead of
// being cut off at the label's edge, and shows whole in the label's tool tip. The port
// reads back the whole text.
#include <QLabel>
#include <string>

namespace ft::qto {

bool isHeaderLabel(const std::string& name);

// After the port has set the caption text: shortens what the label shows to its width.
void fitHeaderText(QLabel& label, const std::string& text);

// The whole text last written to a header label.
std::string headerText(const QLabel& label);

}  // namespace ft::qto
