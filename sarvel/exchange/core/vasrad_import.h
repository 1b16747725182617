#pragma once
// Files of the lab's older format ("Vasrad Format Data File"): grain count, five
// header texts with RhoD, then rows of grain number, Ns, Ni and area (1000 um2). Glass,
// zeta and grid come from the settings, Nd from the irradiation list, the mineral from
// the file name's first letter.
#include <string>
#include <vector>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "sarvel/exchange/core/imported_sample.h"

namespace ft {

struct VasradRow {
    double Ns = 0, Ni = 0;
    double area = 0;  // 1000 um2, as in the file
};

struct VasradContent {
    Sample_Header header;  // locality, code, petrography, stratigraphy; the code without "#"
    double rhoD = 0;       // 1e5 tracks/cm2
    std::vector<VasradRow> rows;
};

// False on a read error: too few items, a non-number where a number is read, a grain
// count that is not a whole number from 0 to 300, a negative RhoD, count or area.
[[nodiscard]] bool parseVasrad(std::string content, VasradContent& out);

// Area in grid squares: the whole number nearest to area x 1000 / grid (halves to
// the even neighbour); nothing for a grid of 0 or a result beyond -32768..32767.
std::optional<int> vasradSquares(double area, double gridArea);

namespace ADATOK1 {

// Makes the file the current sample (the caller computes it). Shows which settings
// values it used, except during a table run. Returns true when it was imported; on a
// read error it shows the load error and changes nothing.
bool ImportVasradFile(Adatok1& a, MainWindowPort& port, const std::string& path);

}  // namespace ADATOK1

}  // namespace ft
