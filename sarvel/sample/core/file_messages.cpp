/*
 * Builds the load-error text, naming the file that could not be read.
 */
#include "sarvel/sample/core/file_messages.h"

namespace ft {

std::string loadErrorText(const std::string& path) {
    return "Error occurred while trying to load file: " + path + " , please retry or check the file.";
}

}  // namespace ft
