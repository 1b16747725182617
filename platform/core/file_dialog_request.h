#pragma once
// One use of the programs' common file dialog, as the code that asks for a file sets
// it: the filter "description|pattern|description|pattern...", the preselected filter
// counted from 1, the start folder, the preset file name, the title and whether the
// dialog saves (Save As) or opens.
#include <string>

namespace ft {

// Every field has its default, so a request names only what it sets.
struct FileDialogRequest {
    std::string filter{};
    int filterIndex = 1;
    std::string initDir{};
    std::string fileName{};
    std::string title{};  // empty: the dialog's own Open or Save As title
    bool save = false;  // Save As; otherwise Open
    bool operator==(const FileDialogRequest&) const = default;
};

}  // namespace ft
