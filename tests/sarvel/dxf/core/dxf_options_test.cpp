/*
 * Tests the drawing export options window: its design data, and the two handlers that read and
 * store the three put-into-file choices. Form_Activate builds a view from the stored
 * Export_Options. It shows no X-Y box when the port reports pictHideXY visible. cmdOK_Click stores
 * the choices whatever that box shows and writes a file at Dlg_File_Name.
 */
#include "sarvel/dxf/core/dxf_options.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sarvel/dxf/core/dxf_export.h"
#include "sarvel/dxf/core/frm_dxf_options_design.h"
#include "platform/core/atomic_file.h"
#include "platform/core/design_check.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "tests/support/temp_dir.h"

namespace ft {
namespace {

// Each string from designFaults becomes its own failure, so all design faults are listed in one
// run.
TEST(DxfOptionsDesign, ControlsInsideTheWindowApartAndNamedOnce) {
    const WindowDesign& w = frmDXFOptionsDesign();
    EXPECT_EQ(w.name, "frmDXFOptions");
    EXPECT_EQ(w.caption, "DXF-file Export");
    ASSERT_EQ(w.sizes.size(), 1u);
    // The window has one designed size, 4680 by 3780 twips.
    EXPECT_EQ(w.sizes[0], (TwipsSize{4680, 3780}));
    EXPECT_EQ(w.controls.size(), 6u);
    for (const std::string& fault : designFaults(w)) ADD_FAILURE() << fault;
    const std::vector<std::pair<std::string, std::string>> captions{{"Label1", "Put into the DXF-file:"},
                                                                    {"chkDXF_put(0)", "Radial Plot"},
                                                                    {"chkDXF_put(1)", "Age Spectrum"},
                                                                    {"chkDXF_put(2)", "X-Y Plot"},
                                                                    {"cmdOK", "OK"}};
    // Each listed control must exist with its caption and Arial 9. The control's name is streamed
    // into each failure so it is clear which one broke.
    for (const auto& [name, caption] : captions) {
        const ControlDesign* c = w.find(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(c->caption, caption);
        EXPECT_EQ(c->font.face, "Arial") << name;
        EXPECT_EQ(c->font.size, 9) << name;
    }
    EXPECT_EQ(w.find("chkDXF_put(0)")->kind, ControlKind::CheckBox);
    EXPECT_EQ(w.find("cmdOK")->kind, ControlKind::Button);
    ASSERT_NE(w.find("Label2"), nullptr);
    // Label2 is checked only for existence and word wrap, not for its caption.
    EXPECT_TRUE(w.find("Label2")->wordWrap);
}

TEST(DxfOptions, ActivationShowsThePreviousChoicesAndNoXYBoxWithoutAnXYPlot) {
    auto a = std::make_unique<Adatok1>();
    MainRecordingPort port;
    a->exportOptions = Export_Options{};
    a->exportOptions.DXF_Put_Radial = 1;
    a->exportOptions.DXF_Put_Spectrum = 0;
    a->exportOptions.DXF_Put_XY = 1;
    DxfOptionsView v = frmDXFOptions::Form_Activate(*a, port);
    // The view's put array is in the order radial, spectrum, X-Y, matching the Export_Options
    // fields.
    EXPECT_EQ(v.put, (std::array<int, 3>{1, 0, 1}));
    EXPECT_TRUE(v.xyBoxVisible);
    // The port's visibility of pictHideXY is what Form_Activate consults, so changing it changes
    // the next view.
    port.visible["pictHideXY"] = true;
    v = frmDXFOptions::Form_Activate(*a, port);
    EXPECT_FALSE(v.xyBoxVisible);
}

TEST(DxfOptions, OkStoresTheChoicesAndWritesToTheChosenPath) {
    testing_support::TempDir dir;
    auto a = std::make_unique<Adatok1>();
    MainRecordingPort port;
    a->files.Dlg_File_Name = dir.file("chosen.dxf");
    a->files.Data_File_Name = "x.apa";
    port.visible["pictHideXY"] = true;  // a hidden box's value is still stored
    // The choice array uses the same radial, spectrum, X-Y order. The handler returns true, and
    // the file appears at the path chosen in Dlg_File_Name.
    EXPECT_TRUE(frmDXFOptions::cmdOK_Click(*a, port, {0, 0, 1}));
    EXPECT_EQ(a->exportOptions.DXF_Put_Radial, 0);
    EXPECT_EQ(a->exportOptions.DXF_Put_Spectrum, 0);
    EXPECT_EQ(a->exportOptions.DXF_Put_XY, 1);
    EXPECT_TRUE(fileExists(dir.file("chosen.dxf")));
}

}  // namespace
}  // namespace ft
