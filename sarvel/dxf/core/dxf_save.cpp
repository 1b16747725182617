// The export driver: the drawing is built whole in memory in the fixed order of its
// parts and written to disk only once it is complete.
#include "sarvel/dxf/core/dxf_export.h"
#include "sarvel/main_window/core/radial_model.h"
#include "platform/core/atomic_file.h"
#include "platform/core/command_failure.h"

namespace ft::DXF_export {

void writeDrawing(DxfExport& e) {
    Adatok1& a = e.a;
    // The radial plot follows the current sample and options, as the screen would.
    computeRadialModel(a);
    DXF_Head(e);
    const Export_Options& o = a.exportOptions;
    if (o.DXF_Put_Radial == 1) {
        DXF_RADIAL_frame(e);
        DXF_RADIAL_captions(e);
        DXF_RADIAL_vertScale(e);
        DXF_RADIAL_points(e);
        DXF_RADIAL_horScale(e);
        DXF_RADIAL_ageScale(e);
    }
    if (o.DXF_Put_Spectrum == 1) {
        DXF_SP_scale(e);
        DXF_SP_plot(e);
        if (a.second.N_Crystals_First > 0) DXF_SP_SECOND(e);
        if (e.port.isVisible("lblSP(3)")) DXF_SP_CHIpass(e);
        DXF_BAR_frame(e);
        DXF_BAR_plot(e);
    }
    if (!e.port.isVisible("pictHideXY") && o.DXF_Put_XY == 1) DXF_XY_plot(e);
    DXF_DISTINCTION_legend(e);
    DXF_Heading(e);
    DXF_Tail(e);
}

bool DXF_Save(Adatok1& a, MainWindowPort& port, const std::string& path) {
    DxfExport e{a, port, {}, standardDxfLayout(a.radOptions), {}, false};
    if (fileExists(path) && port.message(overwriteQuestion()) != MsgAnswer::Yes) return false;
    try {
        writeDrawing(e);
    } catch (const CommandFailure&) {
        // A part that cannot be drawn ends the export; nothing reaches the disk.
        port.message(exclamation(kDxfSaveError));
        return false;
    }
    if (!writeTextFileAtomically(path, e.w.content()).ok) {
        port.message(exclamation(kDxfSaveError));
        return false;
    }
    return true;
}

}  // namespace ft::DXF_export
