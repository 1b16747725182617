/*
 * Joins a count with its noun, using the singular only for exactly 1, so 0 and negative counts
 * take the plural.
 */
#include "sarvel/main_window/core/plot_text.h"

namespace ft {

std::string countWithNoun(int count, const std::string& singular, const std::string& plural) {
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

}  // namespace ft
