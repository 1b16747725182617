#pragma once
// The input files of the thermal-modelling programs AFTSolve (*.age), AFTInv (*.L1,
// *.L2) and HeFTy (-for-HeFTy.txt). Every grain 1..N_Crystals is written, rejected
// ones too; the sample is not changed (a zero-track grain is written as 0 only).
#include <optional>
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft {

inline constexpr const char* kAFTSolveErrorText = "Error occurred while trying to close file, please retry.";
inline constexpr const char* kAFTInvErrorText = "Error occurred while trying to save AFTInv file, please retry.";
inline constexpr const char* kHeFTyErrorText = "Error occurred while trying to close file, please retry.";
inline constexpr const char* kIncompleteFlag = "nem koser";
inline constexpr const char* kSelectKinParText = "Select kinetic parameter, please.";

// AFTSolve: one line per grain, Ns, Ni, age, error and the kinetic parameter
// (AFTSolve_KinPar: 0 Cl, 1 Dpar; empty as 0) in print form and print zones.
// Each compose gives nothing when a number to be written is not finite (an age that
// could not be computed).
std::optional<std::string> composeAFTSolveFile(const Adatok1& a);

// AFTInv: the completeness test of the dialog: "" when the chosen parameter (0 Cl,
// 1 Dpar) is present for every grain and every track, else "nem koser".
std::string aftInvCompleteness(const Adatok1& a, int kinPar);
// The proposed name: the data-file name without its extension (".L1" and ".L2" lose
// two characters, others three) followed by "L1" (type 0) or "L2" (type 1).
std::string aftInvProposedName(const std::string& dataFileName, int type);
// The file of AFTInv_Type with the kinetic parameter AFTInv_KinPar, complete when
// Scratch_Var is empty. An empty track angle is written as 0.
std::optional<std::string> composeAFTInvFile(const Adatok1& a);

// HeFTy: the completeness test (grains only) and the proposed name: the data-file
// name without its last four characters, or the whole of a shorter one, followed by
// "-for-HeFTy.txt".
std::string heftyCompleteness(const Adatok1& a, int kinPar);
std::string heftyProposedName(const std::string& dataFileName);
std::optional<std::string> composeHeFTyFile(const Adatok1& a);

namespace ADATOK1 {

// Each asks before replacing, writes atomically and shows its own message when it
// cannot; it returns whether the file was written. Afterwards the data-file name is
// set again from Dlg_File_Name (which for AFTSolve and AFTInv is the exported file).
bool SaveAFTSolveFile(Adatok1& a, MainWindowPort& port, const std::string& path);
// Track angles that were empty are 0 in the length data after a written file.
bool SaveAFTInvFile(Adatok1& a, MainWindowPort& port, const std::string& path);
bool SaveHeFTyFile(Adatok1& a, MainWindowPort& port, const std::string& path);

}  // namespace ADATOK1

}  // namespace ft
