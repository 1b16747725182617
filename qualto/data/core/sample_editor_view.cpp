/*
 * Turns the data set into what the sample editor displays: the box texts, whether the zeta boxes
 * are locked, the locality length, and the captions and defaults of the calibration part. Each
 * function only reads QtoData and returns values for the window to apply.
 */
#include "qualto/data/core/sample_editor_view.h"

#include "platform/core/number_format.h"

namespace ft::qto {

namespace {


// Returns a reference, so assignments write the box text in place.
std::string& box(EditorFields& f, int index) { return f.txtInp[static_cast<std::size_t>(index)]; }

// A sample file's fluence error is its single-precision zeta error item: shown in that
// item's short form, as box 7 shows a zeta error, not as the long double it widens to
// ("0.05", not "0.0500000007450581"); a value typed into the box shows as it is.
std::string fluenceErrorText(double e) {
    // Example: a float error of 0.05 widened to double survives the round trip and shows as its
    // short single form. A double of 0.05 does not survive it and is shown with generalNumber.
    const auto single = static_cast<float>(e);
    return static_cast<double>(single) == e ? generalSingle(single) : generalNumber(e);
}

}  // namespace

EditorFields sampleEditorBoxes(const QtoData& d, const std::string& loadedGridSize) {
    const Sample_Header& h = d.header;
    const Calibration_Record& c = d.calibration;
    EditorFields f;
    box(f, kBoxLocality) = h.Locality;
    box(f, kBoxSampleCode) = h.Sample_Code;
    box(f, kBoxStratigraphy) = h.Stratigraphy;
    box(f, kBoxPetrography) = h.Petrography;
    box(f, kBoxRhoD) = generalNumber(c.Rho_D);
    box(f, kBoxZeta) = generalNumber(c.Zeta);
    box(f, kBoxZetaErr) = generalSingle(c.Zeta_Err);
    f.comboIrr = h.Sample_Irr_Code;
    // For the activation glass, RhoD and the zeta boxes set just above are overwritten with the
    // fluence, lambda F and lambda F's error.
    if (c.Glass_Index == kActivationGlass) {
        box(f, kBoxFluenceErr) = fluenceErrorText(c.Fluence_Err);
        box(f, kBoxRhoD) = generalNumber(c.Fluence);
        box(f, kBoxZeta) = generalNumber(c.Lambda_F);
        box(f, kBoxZetaErr) = generalNumber(c.Lambda_F_Err);
    }
    if (c.Mineral_Index == kOtherMineral) box(f, kBoxMineral) = c.Mineral_Name;
    // A grid size of 0 or less falls back to the text written at loading.
    box(f, kBoxGridSize) = c.Grid_Area > 0 ? generalNumber(c.Grid_Area) : loadedGridSize;
    f.compositeCover = d.flags.Data_State > 4;
    return f;
}

bool zetaBoxesLocked(const QtoData& d) { return d.calibration.Glass_Index == kActivationGlass; }

int localityLength(const QtoData& d) { return d.header.Sample_Irr_Code == "#phantom" ? 100 : 17; }

SampleEditorCalibration sampleEditorCalibration(const QtoData& d) {
    const int glass = d.calibration.Glass_Index;
    const int mineral = d.calibration.Mineral_Index;
    const Calibration_Record& c = d.calibration;
    SampleEditorCalibration s;
    s.rhoDCaption = kQtoRhoDCaption;
    s.zetaCaption = "Zeta";
    // These activation defaults can still be replaced by the mineral branch below.
    if (glass == kActivationGlass) {
        s.rhoDCaption = kQtoFluenceCaption;
        s.zetaCaption = "Lambda F";
        s.box6 = generalNumber(c.Lambda_F);
        s.box7 = generalNumber(c.Lambda_F_Err);
        s.fluenceErrorShown = true;
        s.lockZetaBoxes = true;
    }
    if (mineral != kOtherMineral) {
        // The tables are read only for glasses below activation and minerals 1 to 3. Glass 0 reads
        // column 0, which the settings leave at 0.
        if (glass < kActivationGlass && glass >= 0 && mineral >= 1 && mineral <= 3) {
            s.box6 = generalNumber(d.settings.Zeta_Tab[static_cast<std::size_t>(mineral)][static_cast<std::size_t>(glass)]);
            s.box7 =
                generalNumber(d.settings.Zeta_Err_Tab[static_cast<std::size_t>(mineral)][static_cast<std::size_t>(glass)]);
        }
    } else {
        // For another mineral the defaults are cleared, and only the activation glass refills them
        // with lambda F.
        s.box6.clear();
        s.box7.clear();
        if (glass == kActivationGlass) {
            s.box6 = generalNumber(c.Lambda_F);
            s.box7 = generalNumber(c.Lambda_F_Err);
        }
        s.mineralBoxShown = true;
    }
    return s;
}

}  // namespace ft::qto
