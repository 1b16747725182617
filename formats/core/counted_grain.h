#pragma once
// A grain as the imported grain tables give it: counts and area only.

namespace ft {

struct CountedGrain {
    double Ns = 0;  // as in the file: a zero-track grain reads 0
    double Ni = 0;
    float Area = 0;
};

}  // namespace ft
