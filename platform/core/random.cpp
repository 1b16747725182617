#include "platform/core/random.h"

namespace ft {

double Rnd::next() {
    // Unsigned arithmetic wraps modulo 2^32, which keeps the low 24 bits exact.
    state_ = (state_ * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return static_cast<double>(state_) / 16777216.0;
}

}  // namespace ft
