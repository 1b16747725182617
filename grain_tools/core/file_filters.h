#pragma once
// The filters of the file dialogs both programs show, "description|pattern|...", each
// written once so that every dialog that lists the same files lists them alike.
// Some lists end in "|" or start with the files before "All Files": that is how those
// dialogs show them.

namespace ft {

// The sample data files: filter 1 all files, 2 every mineral, 3 apatite, 4 zircon,
// 5 sphene.
inline constexpr const char* kMineralFilter =
    "All Files (*.*)|*.*|All Mineral Files (*.apa, *.zir, *.tit, *.min)|*.apa; *.zir; *.tit; *.min|"
    "Apatite Files (*.apa)|*.apa|Zircon Files (*.zir)|*.zir|Sphene Files (*.tit)|*.tit";

// Grain-age files: as they are opened, and as they are saved.
inline constexpr const char* kGrainAgeFilter = "All Files (*.*)|*.*|Grain Age Files (*.gra)|*.gra";
inline constexpr const char* kGrainAgeSaveFilter = "Age Files (*.gra)|*.gra|All Files (*.*)|*.*|";

// Settings files: as they are opened at start-up, and as the settings editor saves them.
inline constexpr const char* kSettingsFilter = "All Files (*.*)|*.*|Standard Files (*.set)|*.set";
inline constexpr const char* kSettingsSaveFilter = "Standard Files (*.set)|*.set|All Files (*.*)|*.*|";

// Age spectrum files.
inline constexpr const char* kSpectrumFilter = "All Files (*.*)|*.*|Spectrum Files (*.spe)|*.spe";

// Yale (BINOMFIT) files.
inline constexpr const char* kYaleFilter = "All Files (*.*)|*.*|Yale Files (*.ftz)|*.ftz";

// Plain text files.
inline constexpr const char* kTextFilter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt";

}  // namespace ft
