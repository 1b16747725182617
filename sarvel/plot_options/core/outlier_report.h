#pragma once
// The outlier tests run on the X-Y plot as last drawn: each grain's plotted values,
// its reject flag and the sample's pooled ratio, with the critical-value tables from
// the program folder.
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/plot_options/core/outlier_tests.h"

namespace ft {

// The tests' input from the state; a grain without one of the plotted values gives NaN.
OutlierInput outlierInput(const Adatok1& d);

// The report of both tests (lines separated by LF); it always holds a text.
std::string outlierReport(const Adatok1& d);

}  // namespace ft
