// Reading and saving files: a 300-grain sample file and its grain-age file, with plain
// texts and with accented ones in the header and in every grain's colour and comment
// (the code page's pass, both ways), through the entry points of the File menus:
// Sarvel's Open, Save As, grain-age Import and Export, Qualto's Open and Import. Read
// and save are timed apart; a save ends with the atomic write's two flushes to disk,
// so the text it writes is timed once more on its own.
//
// Both programs' cores are linked here only so that each reads the very files Sarvel
// wrote; the programs themselves never link each other's code.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "bench_runner.h"
#include "bench_sample.h"
#include "qto_recording_port.h"
#include "platform/core/atomic_file.h"
#include "platform/core/windows1252.h"
#include "qualto/data/core/grain_age_reader.h"
#include "qualto/data/core/sample_reader.h"
#include "qualto/data/core/settings_reader.h"
#include "qualto/data/core/startup.h"
#include "sarvel/sample/core/data_file.h"
#include "sarvel/sample/core/data_file_format.h"
#include "sarvel/sample/core/grain_age_file.h"
#include "sarvel/sample/core/grain_age_format.h"
#include "sarvel/sample/core/grain_values.h"
#include "sarvel/sample/core/settings_file.h"
#include "sarvel/sample/core/startup.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "tests/support/temp_dir.h"

namespace {

struct Texts {
    ft::Sample_Header header;
    const char* colour;
    const char* comment;
};

// A Hungarian lab's texts, and the same in plain letters.
const Texts kPlain{{"Oreg-hegy, Szeged - +-", "SZ-300 u", "granit", "Miocen, felso", "IRR-2021-1", "Kovacs Adam",
                    "12 marc. 24", "Zeiss - +-"},
                   "sargas",
                   "ep, atlatszo - +-"};
const Texts kAccented{{"Öreg-hegy, Szeged — ±", "SZ-300 µ", "gránit", "Miocén, felső", "IRR-2021-1", "Kovács Ádám",
                       "12 márc. 24", "Zeiss — ±"},
                      "sárgás",
                      "ép, átlátszó — ±"};

// Each benchmark runs twice: range(0) 0 with the plain texts, 1 with the accented ones.
bool accented(const benchmark::State& st) { return st.range(0) != 0; }
const Texts& textsOf(const benchmark::State& st) { return accented(st) ? kAccented : kPlain; }

// Sarvel as its start window leaves it with the default settings of the program
// folder, which know the sample's irradiation.
std::unique_ptr<ft::Adatok1> sarvelStarted() {
    auto a = std::make_unique<ft::Adatok1>();
    ft::ADATOK1::Main(*a, FT_PROGRAM_DIR);
    ft::MainRecordingPort port;
    if (!ft::ADATOK1::ReadSettingFile(*a, port)) return nullptr;
    return a;
}

// The benchmarks' 300-grain sample with the texts, its grain values computed.
std::unique_ptr<ft::Adatok1> sarvelSample(const Texts& t) {
    auto a = sarvelStarted();
    if (!a) return nullptr;
    ftbench::fillSample300(*a);
    a->header = t.header;
    for (int i = 1; i <= a->grains.N_Crystals; ++i) {
        a->grains.Gr_Colour[static_cast<std::size_t>(i)] = ft::Value(t.colour);
        a->grains.Gr_Comment[static_cast<std::size_t>(i)] = ft::Value(t.comment);
    }
    ft::MainRecordingPort port;
    ft::ADATOK1::CalcBasicValues(*a, port);
    return a;
}

// The two files of both variants, written once by Sarvel's writers.
class Files {
public:
    static const Files& get() {
        static const Files files;
        return files;
    }
    const std::string& sample(bool accented) const { return files_[accented].sample; }
    const std::string& grainAge(bool accented) const { return files_[accented].grainAge; }
    std::string scratch(const std::string& name) const { return dir_.file(name); }
    bool ok() const { return ok_; }

private:
    struct Pair {
        std::string sample, grainAge;
    };
    Files() {
        ok_ = write(kPlain, "plain", files_[0]) && write(kAccented, "accented", files_[1]);
    }
    bool write(const Texts& t, const std::string& name, Pair& p) {
        p = {dir_.file(name + ".apa"), dir_.file(name + ".gra")};
        auto a = sarvelSample(t);
        if (!a) return false;
        ft::MainRecordingPort port;
        a->files.Dlg_File_Name = p.sample;
        return ft::ADATOK1::SaveDataFile(*a, port, p.sample) && ft::ADATOK1::SaveGrainAgeFile(*a, port, p.grainAge) &&
               port.messages.empty();
    }

    ft::testing_support::TempDir dir_;
    std::array<Pair, 2> files_;  // plain, accented
    bool ok_ = false;
};

std::string bytesOf(const std::string& path) {
    std::string bytes;
    return ft::readWholeFile(path, bytes) ? bytes : std::string();
}

// Every read went without a message and the last one gave the texts back as written.
template <class Data>
void endOfReads(benchmark::State& st, bool ok, const Data* d, const std::string& path) {
    const Texts& t = textsOf(st);
    if (!ok || !d)
        st.SkipWithError("the file was not read without a message");
    else if (d->header.Locality != t.header.Locality || d->grains.Gr_Comment[300] != ft::Value(t.comment))
        st.SkipWithError("the texts did not come back as written");
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * bytesOf(path).size()));
}

// ---- Sarvel ------------------------------------------------------------------------------

// Each read adopts into the state start-up left, copied in while the clock stops, as
// the readers expect the state closing leaves.
template <class Read>
void sarvelRead(benchmark::State& st, const std::string& path, Read read) {
    const auto started = sarvelStarted();
    auto a = sarvelStarted();
    bool ok = Files::get().ok() && started && a;
    std::size_t messages = 0;
    for (auto _ : st) {
        if (!ok) break;
        st.PauseTiming();
        *a = *started;
        a->files.Dlg_File_Name = path;
        ft::MainRecordingPort port;  // a fresh main window: its caption names no file yet
        st.ResumeTiming();
        ok = read(*a, port, path) && ok;
        messages += port.messages.size();
    }
    endOfReads(st, ok && messages == 0, a.get(), path);
}

void BM_SarvelOpenSampleFile(benchmark::State& st) {
    sarvelRead(st, Files::get().sample(accented(st)), ft::ADATOK1::OpenDataFile);
}
BENCHMARK(BM_SarvelOpenSampleFile)->ArgName("accented")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A sample's grain-age file is recalculated from its counts: the chain's numbers are
// part of the read (its drawings are the port's, which records them).
void BM_SarvelImportGrainAgeFile(benchmark::State& st) {
    sarvelRead(st, Files::get().grainAge(accented(st)), ft::ADATOK1::ImportGrainAgeFile);
}
BENCHMARK(BM_SarvelImportGrainAgeFile)->ArgName("accented")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Saved over the file of the previous iteration; each must equal the file written first.
template <class Save>
void sarvelSave(benchmark::State& st, const std::string& original, const std::string& name, Save save) {
    auto a = sarvelSample(textsOf(st));
    const std::string path = Files::get().scratch(name + (accented(st) ? "-accented" : "-plain"));
    bool ok = Files::get().ok() && a;
    if (ok) a->files.Dlg_File_Name = path;
    for (auto _ : st) {
        if (!ok) break;
        ft::MainRecordingPort port;
        port.answers.push_back(ft::MsgAnswer::Yes);  // overwrite
        ok = save(*a, port, path) && ok;
    }
    const std::string saved = bytesOf(path);
    if (!ok) st.SkipWithError("the file was not saved");
    else if (saved != bytesOf(original)) st.SkipWithError("the saved file differs from the one written first");
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * saved.size()));
}

void BM_SarvelSaveSampleFile(benchmark::State& st) {
    sarvelSave(st, Files::get().sample(accented(st)), "saved.apa", ft::ADATOK1::SaveDataFile);
}
BENCHMARK(BM_SarvelSaveSampleFile)->ArgName("accented")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SarvelSaveGrainAgeFile(benchmark::State& st) {
    sarvelSave(st, Files::get().grainAge(accented(st)), "saved.gra", ft::ADATOK1::SaveGrainAgeFile);
}
BENCHMARK(BM_SarvelSaveGrainAgeFile)->ArgName("accented")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What a save writes, without the disk: the file's text composed and encoded to the
// code page, so the save's own work stays in view beside the flushes' wait.
template <class Compose>
void sarvelFileBytes(benchmark::State& st, const std::string& original, Compose compose) {
    const auto a = sarvelSample(textsOf(st));
    std::string bytes;
    for (auto _ : st) {
        if (!a) break;
        bytes = ft::utf8ToWindows1252(compose(*a));
        benchmark::DoNotOptimize(bytes.data());
    }
    if (!a || bytes != bytesOf(original)) st.SkipWithError("the bytes differ from the file written first");
    st.SetBytesProcessed(static_cast<std::int64_t>(st.iterations() * bytes.size()));
}

void BM_SarvelSampleFileBytes(benchmark::State& st) {
    sarvelFileBytes(st, Files::get().sample(accented(st)), [](const ft::Adatok1& a) {
        return ft::composeDataFile(a, false);
    });
}
BENCHMARK(BM_SarvelSampleFileBytes)->ArgName("accented")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SarvelGrainAgeFileBytes(benchmark::State& st) {
    sarvelFileBytes(st, Files::get().grainAge(accented(st)), [](const ft::Adatok1& a) {
        return ft::composeGrainAgeFile(a).value_or(std::string());
    });
}
BENCHMARK(BM_SarvelGrainAgeFileBytes)->ArgName("accented")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// ---- Qualto ------------------------------------------------------------------------------

// Qualto started with the default settings of the program folder; each read builds its
// data set apart and takes it only when the whole file was good.
std::unique_ptr<ft::qto::QtoData> qualtoStarted() {
    auto d = std::make_unique<ft::qto::QtoData>();
    ft::qto::RecordingQtoPort port;
    ft::qto::Qto_DATA::Main(*d, port, FT_PROGRAM_DIR);
    if (!ft::qto::Qto_DATA::ReadSettingFile(*d, port)) return nullptr;
    return d;
}

template <class Read>
void qualtoRead(benchmark::State& st, const std::string& path, Read read) {
    auto d = qualtoStarted();
    bool ok = Files::get().ok() && d;
    std::size_t messages = 0;
    for (auto _ : st) {
        if (!ok) break;
        ft::qto::RecordingQtoPort port;
        ok = read(*d, port, path) && ok;
        messages += port.messages.size();
    }
    endOfReads(st, ok && messages == 0, d.get(), path);
}

void BM_QualtoOpenSampleFile(benchmark::State& st) {
    qualtoRead(st, Files::get().sample(accented(st)), ft::qto::Qto_DATA::OpenDataFile);
}
BENCHMARK(BM_QualtoOpenSampleFile)->ArgName("accented")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_QualtoImportGrainAgeFile(benchmark::State& st) {
    qualtoRead(st, Files::get().grainAge(accented(st)), ft::qto::Qto_DATA::ImportGrainAgeFile);
}
BENCHMARK(BM_QualtoImportGrainAgeFile)->ArgName("accented")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return ftbench::runBenchmarks(argc, argv); }
