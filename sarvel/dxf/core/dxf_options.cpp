/*
 * Fills the DXF options window from the previous export's plot choices and, on OK, stores the
 * ticked boxes before exporting to the dialog's chosen file.
 */
#include "sarvel/dxf/core/dxf_options.h"

#include "sarvel/dxf/core/dxf_export.h"

namespace ft {

namespace frmDXFOptions {

DxfOptionsView Form_Activate(const Adatok1& a, const MainWindowPort& main) {
    const Export_Options& o = a.exportOptions;
    // The X-Y box is offered only while the main window's "pictHideXY" cover is hidden.
    return {{o.DXF_Put_Radial, o.DXF_Put_Spectrum, o.DXF_Put_XY}, !main.isVisible("pictHideXY")};
}

bool cmdOK_Click(Adatok1& a, MainWindowPort& main, const std::array<int, 3>& put) {
    Export_Options& o = a.exportOptions;
    o.DXF_Put_Radial = put[0];
    o.DXF_Put_Spectrum = put[1];
    o.DXF_Put_XY = put[2];
    const std::string path = a.files.Dlg_File_Name;
    return DXF_export::DXF_Save(a, main, path);
}

}  // namespace frmDXFOptions

}  // namespace ft
