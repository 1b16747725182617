#include "dxf/core/dxf_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "tests/main_window/core/main_window_names.h"
#include "dxf/core/dxf_export.h"
#include "platform/core/atomic_file.h"
#include "tests/support/temp_dir.h"

namespace ft {
namespace {

TEST(DxfOptionsDesign, ControlsInsideTheWindowApartAndNamedOnce) {
    const auto& t = dxfOptionsDesign();
    std::set<std::string> names;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const DxfControlDesign& c = t[i];
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        EXPECT_GE(c.left, 0) << c.name;
        EXPECT_GE(c.top, 0) << c.name;
        EXPECT_LE(c.left + c.width, kDxfOptionsWidth) << c.name;
        EXPECT_LE(c.top + c.height, kDxfOptionsHeight) << c.name;
        for (std::size_t j = i + 1; j < t.size(); ++j) {
            const DxfControlDesign& d = t[j];
            const bool apart = c.left + c.width <= d.left || d.left + d.width <= c.left ||
                               c.top + c.height <= d.top || d.top + d.height <= c.top;
            EXPECT_TRUE(apart) << c.name << " overlaps " << d.name;
        }
    }
    const std::vector<std::pair<std::string, std::string>> captions{{"Label1", "Put into the DXF-file:"},
                                                                    {"chkDXF_put(0)", "Radial Plot"},
                                                                    {"chkDXF_put(1)", "Age Spectrum"},
                                                                    {"chkDXF_put(2)", "X-Y Plot"},
                                                                    {"cmdOK", "OK"}};
    for (const auto& [name, caption] : captions) {
        const auto it = std::find_if(t.begin(), t.end(), [&](const DxfControlDesign& c) { return c.name == name; });
        ASSERT_NE(it, t.end()) << name;
        EXPECT_EQ(it->caption, caption);
    }
}

TEST(DxfOptions, ActivationShowsThePreviousChoicesAndNoXYBoxWithoutAnXYPlot) {
    auto a = std::make_unique<Adatok1>();
    MainRecordingPort port;
    a->exportOptions = {1, 0, 1, 0};
    DxfOptionsView v = frmDXFOptions::Form_Activate(*a, port);
    EXPECT_EQ(v.put, (std::array<int, 3>{1, 0, 1}));
    EXPECT_TRUE(v.xyBoxVisible);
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
    EXPECT_TRUE(frmDXFOptions::cmdOK_Click(*a, port, {0, 0, 1}));
    EXPECT_EQ(a->exportOptions.DXF_Put_Radial, 0);
    EXPECT_EQ(a->exportOptions.DXF_Put_Spectrum, 0);
    EXPECT_EQ(a->exportOptions.DXF_Put_XY, 1);
    EXPECT_TRUE(fileExists(dir.file("chosen.dxf")));
}

}  // namespace
}  // namespace ft
