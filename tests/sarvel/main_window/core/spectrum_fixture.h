#pragma once
// A loaded main window as the spectrum procedures see it: the places of the spectrum's
// boxes and labels, the user scales the window sets when it loads, and a sample of
// grains given by their spectrum ages.
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "sarvel/sample/core/adatok1.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "tests/support/sample_builder.h"

namespace ft::test {

struct SpectrumGrain {
    double age = 0, err = 0;
    double weight = 1;
    bool rejected = false;
};

inline std::unique_ptr<Adatok1> spectrumState(const std::vector<SpectrumGrain>& grains, int speLog = 0,
                                              int oldSide = 0, int mode = 0) {
    testing_support::SampleBuilder b;
    for (const SpectrumGrain& g : grains)
        b.grain({0, 0, 0, g.rejected ? 1.0f : 0.0f}).grainEdit([g](Adatok1& a, int i) {
            a.spectrum.Stat_Age[i] = g.age;
            a.spectrum.Stat_Age_Err[i] = g.err;
            a.grains.Gr_Ratio_W[i] = g.weight;
        });
    auto d = b.edit([=](Adatok1& a) {
                  a.settings.Spe_Log = speLog;
                  a.settings.Spe_Old_Side = oldSide;
                  a.settings.Spe_Mode = mode;
                  a.settings.Bar_Width = 10;
                  a.speOptions.Spe_StDev = 1;
                  a.speOptions.Spe_Log_Min = 10;
                  a.flags.Spe_Recalc = true;
              })
                 .build();
    d->spectrum.Age_Min = 1e300;
    for (const SpectrumGrain& g : grains) {
        if (g.rejected) continue;
        d->spectrum.Age_Max = std::max(d->spectrum.Age_Max, g.age);
        d->spectrum.Age_Min = std::min(d->spectrum.Age_Min, g.age);
    }
    return d;
}

// The window's design: pictSPE at 6480, 3120, 4550 x 2340 twips with its strips and the
// histogram under it; labels of fixed widths; label sizes in the spectrum box of 8 units
// per character and 23 high.
inline void loadedWindow(MainRecordingPort& port, const std::string& axisMax, const std::string& shownMin = "0") {
    port.enabled["mnuFileItem(2)"] = true;
    port.captions["lblSpe3"] = axisMax;
    port.captions["lblSpe1"] = shownMin;
    port.rects["pictSPE"] = {6480, 3120, 4550, 2340};
    port.rects["pictSPscale"] = {6480, 5460, 4550, 100};
    port.rects["pictBAR"] = {6480, 5560, 4550, 1950};
    port.rects["pictBARscale"] = {6480, 7510, 4550, 100};
    port.rects["pictVertBar"] = {6380, 5560, 100, 1950};
    for (const char* l : {"lblSpe1", "lblSpe3", "lblSpe10", "lblSpe100", "lblSpe1000"})
        port.rects[l] = {0, 7660, 300, 195};
    port.rects["txtSpeMaxInp"] = {8760, 7660, 615, 285};
    port.rects["txtSpeMinInp"] = {8880, 7660, 615, 285};
    port.rects["lblBARside"] = {0, 0, 240, 195};
    port.rects["lblSP(1)"] = {0, 0, 455, 195};
    port.labelMetrics["pictSPE"] = {8, 23};
    port.surface("pictSPE")->setScale({0, 220, 400, -220});
    port.surface("pictSPscale")->setScale({0, 0, 401, 100});
    port.surface("pictBAR")->setScale({0, 1950, 400, -1950});
    port.surface("pictBARscale")->setScale({0, 0, 401, 100});
    port.surface("pictVertBar")->setScale({0, 1950, 100, -1950});
    port.surface("pictRAD")->setScale({-10, 110, 130, -130});
    for (auto& [name, s] : port.surfaces) s.clearRecording();
}

// The recorded lines of a box that start with a word ("line", "fill", ...).
inline std::vector<std::string> linesStarting(MainRecordingPort& port, const std::string& box, const std::string& word) {
    std::vector<std::string> out;
    for (const std::string& l : port.surfaces[box].lines())
        if (l.rfind(word + " ", 0) == 0) out.push_back(l);
    return out;
}

// The coordinates of the recorded "line" calls of a box (lines, boxes and filled boxes),
// with the rest of each line (kind and colour) beside them.
struct RecordedLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string rest;
};
inline std::vector<RecordedLine> recordedLines(MainRecordingPort& port, const std::string& box) {
    std::vector<RecordedLine> out;
    for (const std::string& l : linesStarting(port, box, "line")) {
        std::istringstream in(l.substr(5));
        RecordedLine r;
        in >> r.x1 >> r.y1 >> r.x2 >> r.y2;
        std::getline(in, r.rest);
        if (!r.rest.empty() && r.rest[0] == ' ') r.rest.erase(0, 1);
        out.push_back(r);
    }
    return out;
}

}  // namespace ft::test
