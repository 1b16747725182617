#pragma once
// Shared by Qualto's core tests: the fixture files, a started program with or without
// Sarvel's settings file, and byte-exact file access.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/settings_reader.h"
#include "qualto/data/core/startup.h"
#include "qto_recording_port.h"
#include "tests/support/temp_dir.h"

namespace ft::qto::testing {

using ft::testing_support::TempDir;

inline std::string fixture(const std::string& name) {
    return (std::filesystem::path(FT_TEST_DATA_DIR) / "qualto" / name).string();
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Every CR LF of a text replaced by another line end.
inline std::string withLineEnds(const std::string& s, const std::string& lineEnd) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            out += lineEnd;
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The state is large: tests keep it on the heap.
inline std::unique_ptr<QtoData> startedProgram(const std::string& programFolder = "/opt/qualto") {
    auto d = std::make_unique<QtoData>();
    RecordingQtoPort port;
    Qto_DATA::Main(*d, port, programFolder);
    return d;
}

// Started in the fission-track mode with the fixture settings file.
inline std::unique_ptr<QtoData> startedWithSettings() {
    auto d = startedProgram(FT_TEST_DATA_DIR);
    RecordingQtoPort port;
    if (!Qto_DATA::ReadSettingFileFrom(*d, port, fixture("settings.set"))) return nullptr;
    return d;
}

inline std::unique_ptr<QtoData> startedInGeneralMode() {
    auto d = startedProgram();
    RecordingQtoPort port;
    startInGeneralMode(*d, port);
    return d;
}

inline std::unique_ptr<QtoData> copyOf(const QtoData& d) { return std::make_unique<QtoData>(d); }

}  // namespace ft::qto::testing
