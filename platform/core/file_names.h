#pragma once
#include <string>
#include <string_view>

namespace ft {

// The file name cut out of a dialog path: counting k = 1, 2, ... the character at
// position length - k (counted from 1) is looked at until it is a separator ('\' or
// '/'); the result is the last k characters. So "C:\data\ab12.apa" gives "ab12.apa"
// and "C:\data\" gives "data\". A path without a separator before its last character
// is returned whole; "" gives "".
std::string nameAfterLastSeparator(std::string_view path);

// The path of the file called name in folder, its letters in any case, as file names
// of the working folder are meant to be: the exact name when it exists, else the first
// entry (in name order) that differs only in the case of its ASCII letters, else the
// exact name, which does not exist.
std::string fileInFolderAnyCase(const std::string& folder, const std::string& name);

}  // namespace ft
