#pragma once
// One way for tests and benchmarks to put a sample into the program-wide state: a
// calibration, settings, grains with their counts and areas, rejected grains and any
// further value of a grain or of the state as an override. Only what is asked for is
// set; build() starts from a fresh state, applyTo() from one the caller prepared.
//
//   auto d = SampleBuilder().mineral("Apatite").glass("CN_5").zeta(350, 10.3f).rhoD(12.345, 5000)
//                .gridArea(65.4).grains({{12, 25, 20}, {7, 16, 8.7f}}).rejected({2})
//                .dataState(dataState::kSample).build();
//
// The parts are applied in this order, whatever the order of the calls: start-up,
// calibration, settings and other state values, the grains (with the counts of the
// grain table), the overrides of single grains, then the overrides of the state.
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/data_file_format.h"
#include "sarvel/sample/core/startup.h"

namespace ft::testing_support {

// One grain as a table row of a test: counts, area, whether it is deselected, goodness.
struct GrainRow {
    double ns = 0;
    double ni = 0;
    float area = 0;
    float reject = 0;  // 1: deselected
    std::optional<Value> goodness = std::nullopt;  // left as it is when not given
};

// The constants start-up puts into the calibration (decay constant, isotope ratio,
// cross-section), for a state that does not go through start-up.
inline constexpr double kLambdaD = 1.55125e-10;   // 1/year
inline constexpr double kUIsoRatio = 0.0072527;
inline constexpr double kU235Sigma = 5.802e-22;   // cm2

class SampleBuilder {
public:
    using StateEdit = std::function<void(Adatok1&)>;
    using GrainEdit = std::function<void(Adatok1&, int grain)>;

    // ---- Start-up: the state as the program has it before any settings file ----------------
    SampleBuilder& startUp(std::string programFolder = "/nonexistent/program") {
        startUpFolder_ = std::move(programFolder);
        return *this;
    }

    // ---- Calibration ----------------------------------------------------------------------
    // The name with the index a reader gives it.
    SampleBuilder& mineral(const std::string& name) {
        return calibrationEdit([name](Calibration_Record& c) {
            c.Mineral_Name = name;
            c.Mineral_Index = mineralIndexFor(name);
        });
    }
    SampleBuilder& glass(const std::string& name) {
        return calibrationEdit([name](Calibration_Record& c) {
            c.Glass_Name = name;
            c.Glass_Index = glassIndexFor(name);
        });
    }
    SampleBuilder& zeta(double value, float err) {
        return calibrationEdit([=](Calibration_Record& c) {
            c.Zeta = value;
            c.Zeta_Err = err;
        });
    }
    // RhoD in 1e5 tracks/cm2 and the tracks Nd it was counted from.
    SampleBuilder& rhoD(double value, double nd) {
        return calibrationEdit([=](Calibration_Record& c) {
            c.Rho_D = value;
            c.Nd = nd;
        });
    }
    SampleBuilder& gridArea(double um2) {
        return calibrationEdit([=](Calibration_Record& c) { c.Grid_Area = um2; });
    }
    SampleBuilder& geometryFactor(double g) {
        return calibrationEdit([=](Calibration_Record& c) { c.Geom_Factor = g; });
    }
    SampleBuilder& physicalConstants() {
        return calibrationEdit([](Calibration_Record& c) {
            c.Lambda_D = kLambdaD;
            c.U_Iso_Ratio = kUIsoRatio;
            c.U235_Sigma = kU235Sigma;
        });
    }
    // The activation method: glass "Activation", the fluence (which its files carry in
    // the zeta field as well) and the decay constant of fission.
    SampleBuilder& activation(double fluence, double fluenceErr, double lambdaF) {
        glass("Activation");
        return calibrationEdit([=](Calibration_Record& c) {
            c.Zeta = fluence;
            c.Fluence = fluence;
            c.Fluence_Err = fluenceErr;
            c.Lambda_F = lambdaF;
        });
    }
    SampleBuilder& calibration(const Calibration_Record& whole) {
        return calibrationEdit([whole](Calibration_Record& c) { c = whole; });
    }
    SampleBuilder& calibrationEdit(std::function<void(Calibration_Record&)> edit) {
        calibrationEdits_.push_back(std::move(edit));
        return *this;
    }
    // The calibration as the edits so far make it, from an empty record.
    Calibration_Record calibrationRecord() const {
        Calibration_Record c;
        for (const auto& e : calibrationEdits_) e(c);
        return c;
    }

    // ---- Settings and the rest of the state ---------------------------------------------------
    // Uranium of the glasses 1..6 (ppm), range ratios and activation constants of the
    // minerals 1..3; slot 0 unused.
    SampleBuilder& glassUranium(const std::array<double, 7>& ppm) {
        return edit([=](Adatok1& a) { a.settings.Glass_U = ppm; });
    }
    SampleBuilder& rangeRatios(const std::array<double, 4>& r) {
        return edit([=](Adatok1& a) { a.settings.Range_Ratio = r; });
    }
    SampleBuilder& activationConstants(const std::array<double, 4>& k) {
        return edit([=](Adatok1& a) { a.settings.Acti_Const = k; });
    }
    SampleBuilder& header(const Sample_Header& h) {
        return edit([=](Adatok1& a) { a.header = h; });
    }
    SampleBuilder& dataFile(const std::string& name) {
        return edit([=](Adatok1& a) { a.files.Data_File_Name = name; });
    }
    SampleBuilder& dataState(Data_State_Code s) {
        return edit([=](Adatok1& a) { a.flags.Data_State = s; });
    }
    SampleBuilder& edit(StateEdit e) {
        stateEdits_.push_back(std::move(e));
        return *this;
    }

    // ---- Grains -------------------------------------------------------------------------
    // Grain n+1 behind the n given so far. The grain table gets labels 1 + i/1000 (as a
    // sample file's reader numbers them), N_Crystals, N_Accepted (grains not
    // deselected) and N_Zero_Ns (grains held with kZeroTrackNs).
    SampleBuilder& grain(const GrainRow& row) {
        grains_.push_back(row);
        return *this;
    }
    SampleBuilder& grain(double ns, double ni, float area) { return grain(GrainRow{ns, ni, area}); }
    SampleBuilder& grains(const std::vector<GrainRow>& rows) {
        for (const GrainRow& r : rows) grain(r);
        return *this;
    }
    // Deselects grains by number (1-based), given so far or later.
    SampleBuilder& rejected(std::initializer_list<int> numbers) { return rejected(std::vector<int>(numbers)); }
    SampleBuilder& rejected(const std::vector<int>& numbers) {
        for (int n : numbers) rejected_.push_back(n);
        return *this;
    }
    // Any further value of the last grain given, e.g.
    //   .grain(10, 20, 5).grainValue(&Grain_Record::Gr_Comment, Value("g1"))
    template <class T, class V>
    SampleBuilder& grainValue(GrainArray<T> Grain_Record::*field, V value) {
        return grainEdit([field, value](Adatok1& a, int i) { (a.grains.*field)[i] = value; });
    }
    // The nine optional parameters of the last grain in file order (Cl, F, Dpar, Length,
    // Shape, Colour, Zoning, Goodness, Comment).
    SampleBuilder& optionalParams(const OptionalParams& p) {
        return grainEdit([p](Adatok1& a, int i) { setOptionalParams(a.grains, i, p); });
    }
    // Any edit of the state for the last grain given, with its number.
    SampleBuilder& grainEdit(GrainEdit e) {
        grainEdits_.push_back({static_cast<int>(grains_.size()), std::move(e)});
        return *this;
    }

    // A preset of several calls: .apply(labSettings).
    template <class Preset>
    SampleBuilder& apply(Preset preset) {
        preset(*this);
        return *this;
    }

    // ---- Overrides, after everything else -----------------------------------------------------
    SampleBuilder& with(StateEdit e) {
        overrides_.push_back(std::move(e));
        return *this;
    }

    // ---- The state ---------------------------------------------------------------------------
    std::unique_ptr<Adatok1> build() const {
        auto a = std::make_unique<Adatok1>();
        applyTo(*a);
        return a;
    }

    void applyTo(Adatok1& a) const {
        if (!startUpFolder_.empty()) ADATOK1::Main(a, startUpFolder_);
        for (const auto& e : calibrationEdits_) e(a.calibration);
        for (const auto& e : stateEdits_) e(a);
        if (!grains_.empty()) putGrains(a.grains);
        for (const auto& [grainNumber, e] : grainEdits_) e(a, grainNumber);
        for (const auto& e : overrides_) e(a);
    }

private:
    void putGrains(Grain_Record& g) const {
        g.N_Crystals = static_cast<int>(grains_.size());
        for (int i = 1; i <= g.N_Crystals; ++i) {
            const GrainRow& r = grains_[static_cast<std::size_t>(i - 1)];
            g.Gr_Label[i] = 1 + i / 1000.0;
            g.Gr_Ns[i] = r.ns;
            g.Gr_Ni[i] = r.ni;
            g.Gr_Area[i] = r.area;
            g.Reject_Flag[i] = r.reject;
            if (r.goodness) g.Gr_Goodness[i] = *r.goodness;
        }
        for (int n : rejected_) g.Reject_Flag[n] = 1;
        g.N_Accepted = 0;
        g.N_Zero_Ns = 0;
        for (int i = 1; i <= g.N_Crystals; ++i) {
            if (g.Reject_Flag[i] < 1) ++g.N_Accepted;
            if (g.Gr_Ns[i] == kZeroTrackNs) ++g.N_Zero_Ns;
        }
    }

    std::string startUpFolder_;
    std::vector<std::function<void(Calibration_Record&)>> calibrationEdits_;
    std::vector<StateEdit> stateEdits_;
    std::vector<GrainRow> grains_;
    std::vector<int> rejected_;
    std::vector<std::pair<int, GrainEdit>> grainEdits_;
    std::vector<StateEdit> overrides_;
};

}  // namespace ft::testing_support
