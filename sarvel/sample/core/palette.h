#pragma once
// What the colours mark in Sarvel's plots, windows, printed page and drawing file. The
// same data keep one colour in every plot and in the legends beside them; where the
// printed page gives a part its own colour, its role says so.
#include "platform/core/palette.h"

namespace ft::palette {

// On screen and on paper.
inline constexpr Rgb kBelowCut = QBColor(kCyan);        // crosses of grains below the cut value
inline constexpr Rgb kFromCut = QBColor(kBrown);        // squares of grains at or above the cut value
inline constexpr Rgb kRest = QBColor(kBrown);           // crosses of the grains outside the chosen population
inline constexpr Rgb kSampleBars = QBColor(kGrey);      // the sample's histogram bars
inline constexpr Rgb kAgeRay = QBColor(kGrey);          // the radial plot's lines from an age to the origin
inline constexpr Rgb kChiCurve = QBColor(kLightGreen);  // the chi-square group's curves
inline constexpr Rgb kDeselected = QBColor(kLightRed);  // the oblique cross over a deselected grain
inline constexpr Rgb kSecondFile = QBColor(kLightMagenta);  // the appended second file, its name and values
inline constexpr Rgb kFixedSpectrum = QBColor(kLightCyan);  // the fixed spectrum's curves and legend line
inline constexpr Rgb kZeroTrackGrain = QBColor(kLightRed);  // accumulation: a grain without spontaneous tracks
inline constexpr Rgb kPoissonError = QBColor(kGreen);       // accumulation: the Poisson error lines
inline constexpr Rgb kStdDevBand = QBColor(kLightGrey);     // accumulation: the standard-deviation band

// On screen.
inline constexpr Rgb kXYLines = QBColor(kRed);            // the X-Y plot's origin and regression lines
inline constexpr Rgb kRadialSquare = QBColor(kBrown);     // the radial plot's filled-square symbol
inline constexpr Rgb kUnitRatioTick = QBColor(kBrown);    // the spectrum's tick at the unit-ratio age
inline constexpr Rgb kCursorRay = QBColor(kLightBlue);    // the spectrum cursors' rays
inline constexpr Rgb kPopulation = QBColor(kLightGreen);  // squares of the chosen population
inline constexpr Rgb kChiText = QBColor(kGreen);          // the chi-square group's caption and table
inline constexpr Rgb kRadialGrainLabel = QBColor(kLightGrey);  // grain numbers beside radial points

// On paper.
inline constexpr Rgb kPrintedXYLines = QBColor(kGrey);          // origin and regression lines
inline constexpr Rgb kPrintedCursor = QBColor(kBlue);           // the cursors: lines, their ages and rays
inline constexpr Rgb kPrintedPopulation = QBColor(kGreen);      // squares of the chosen population
inline constexpr Rgb kPrintedGrainNumber = QBColor(kGrey);      // grain numbers beside radial points
inline constexpr Rgb kPrintedStatisticsLabel = QBColor(kBlue);  // names of the printed statistics
inline constexpr Rgb kPrintedUnitRatioTick = Rgb::fromRgb(255, 192, 128);  // the unit-ratio age's tick

}  // namespace ft::palette
