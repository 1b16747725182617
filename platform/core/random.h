#pragma once
#include <cstdint>

namespace ft {

// Uniform numbers in [0, 1) that repeat from run to run: the generator is never seeded
// and every new instance starts the same sequence (0.7055475..., 0.5334240..., ...).
// It is the 24-bit linear congruential generator
//   x = (x * 0x43FD43FD + 0xC39EC3) mod 2^24,  x0 = 0x50000,  result x / 2^24.
class Rnd {
public:
    double next();

private:
    std::uint32_t state_ = 0x50000;
};

}  // namespace ft
