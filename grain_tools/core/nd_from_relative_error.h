#pragma once
// BINOMFIT files give the dosimeter's track count Nd only as the relative error of
// RhoD; both programs' imports recover it from that error.
#include <cstdint>
#include <optional>

namespace ft {

// Nd from the relative error r (percent) of RhoD: (100 / r)^2 to the nearest whole
// number, halves to the even neighbour; nothing for r <= 0 or an Nd beyond 64 bits.
std::optional<std::int64_t> ndFromRelativeError(double r);

}  // namespace ft
