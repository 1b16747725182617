#pragma once
// Small text helpers the plots share.
#include <string>

namespace ft {

// "1 warning" / "2 warnings": a count with the singular or plural noun.
std::string countWithNoun(int count, const std::string& singular, const std::string& plural);

}  // namespace ft
