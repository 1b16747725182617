#include "dxf/core/dxf_options.h"

#include "dxf/core/dxf_export.h"

namespace ft {

const std::vector<DxfControlDesign>& dxfOptionsDesign() {
    static const std::vector<DxfControlDesign> table{
        {DxfControlKind::Label, "Label1", 240, 180, 3000, 255, "Put into the DXF-file:", false},
        {DxfControlKind::CheckBox, "chkDXF_put(0)", 480, 540, 2400, 300, "Radial Plot", false},
        {DxfControlKind::CheckBox, "chkDXF_put(1)", 480, 900, 2400, 300, "Age Spectrum", false},
        {DxfControlKind::CheckBox, "chkDXF_put(2)", 480, 1260, 2400, 300, "X-Y Plot", false},
        {DxfControlKind::Label, "Label2", 240, 1740, 4200, 1380,
         "DXF files follow the DXF format of AutoCAD version 10. They hold the graphics as vectors, so they "
         "suit publication-quality drawings, and open in most graphics programs that have a DXF import "
         "filter. The texts are aligned for the Arial font.",
         true},
        {DxfControlKind::Button, "cmdOK", 3240, 3240, 1200, 375, "OK", false},
    };
    return table;
}

namespace frmDXFOptions {

DxfOptionsView Form_Activate(const Adatok1& a, const MainWindowPort& main) {
    const Export_Options& o = a.exportOptions;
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
