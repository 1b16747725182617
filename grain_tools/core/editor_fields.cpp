#include "grain_tools/core/editor_fields.h"

namespace ft {

std::string boxName(int index) { return "txtInp(" + std::to_string(index) + ")"; }

bool isTextRecordBox(int index) { return index <= kBoxPetrography || index == kBoxMineral || index >= kBoxObserver; }

}  // namespace ft
