#pragma once
// Counts, areas and calibration values are never negative: the parsers refuse a file
// that holds one, naming the first such field.
#include <string>

#include "formats/core/parse_status.h"

namespace ft {

class NegativeFinder {
public:
    NegativeFinder& check(const char* field, double v, int grain = 0) {
        if (found_.ok() && v < 0) found_ = {ParseFault::NegativeValue, field, grain};
        return *this;
    }
    // Ns, Ni and Area of every grain, counted from 1.
    template <class Grains>
    NegativeFinder& checkGrains(const Grains& grains) {
        int grain = 0;
        for (const auto& g : grains) {
            ++grain;
            check("Ns", g.Ns, grain).check("Ni", g.Ni, grain).check("Area", g.Area, grain);
        }
        return *this;
    }
    ParseStatus status() const { return found_; }

private:
    ParseStatus found_;
};

}  // namespace ft
