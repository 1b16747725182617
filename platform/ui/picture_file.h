#pragma once
// A picture file shown by an image control: an SVG drawn at its own size from the
// control's top left corner, as a picture control shows its picture.
#include <QString>

class QLabel;

namespace ft {

// False when the file is missing or no readable SVG: the control keeps its picture.
bool showPictureFile(QLabel& image, const QString& path);

}  // namespace ft
