#pragma once
// A drawing export on a hand-made sample: the procedures' entities are compared line
// by line with entities written out here from the file format's tables, and every
// drawing is left, with its frame, in the folder that the format reader checks.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/sarvel/main_window/core/main_window_names.h"
#include "sarvel/dxf/core/dxf_export.h"

namespace ft::dxftest {

using Lines = std::vector<std::string>;

inline Lines splitLines(const std::string& text) {
    Lines out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            out.push_back(text.substr(start) + "<no CR LF>");
            break;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

inline Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Expected entities, group codes and value lines as the format's tables give them.
// Coordinates are the value lines themselves (" 150 ", "-8 ", "0.0001").
inline Lines LINE(const std::string& x1, const std::string& y1, const std::string& x2, const std::string& y2,
                  const std::string& colour = "", bool continuous = false) {
    Lines l{"  0", "LINE", "  8", "LAYER1"};
    if (continuous) l = l + Lines{"  6", "CONTINUOUS"};
    if (!colour.empty()) l = l + Lines{" 62", colour};
    return l + Lines{" 10", x1, " 20", y1, " 11", x2, " 21", y2};
}
inline Lines TEXT(const std::string& colour, const std::string& x, const std::string& y, const std::string& h,
                  const std::string& text) {
    return {"  0", "TEXT", "  8", "LAYER1", " 62", colour, " 10", x, " 20", y, " 40", h, "  1", text};
}
struct V {
    std::string x, y;
};
inline Lines POLYLINE(const std::string& colour, const std::vector<V>& vertices) {
    Lines l{"  0", "POLYLINE", "  8", "LAYER1", "  6", "CONTINUOUS", " 62", colour, " 66", "     1", " 40", "0.0061",
            " 41", "0.0061"};
    for (const V& v : vertices) l = l + Lines{"  0", "VERTEX", "  8", "LAYER1", " 10", v.x, " 20", v.y};
    return l + Lines{"  0", "SEQEND"};
}
inline Lines SOLID(const std::string& colour, const V& a, const V& b, const V& c, const V& d) {
    return {"  0", "SOLID", "  8", "LAYER1", " 62", colour, " 10", a.x, " 20", a.y, " 11", b.x, " 21", b.y,
            " 12", c.x, " 22", c.y, " 13", d.x, " 23", d.y};
}
inline const std::string c1 = "     1", c2 = "     2", c3 = "     3", c4 = "     4", c5 = "     5", c6 = "     6",
                         c7 = "     7";

// Entity kinds in order ("LINE", "TEXT", ...), for tests of order and counts.
inline Lines kinds(const Lines& l) {
    Lines out;
    for (std::size_t i = 0; i + 1 < l.size(); i += 2)
        if (l[i] == "  0" && l[i + 1] != "VERTEX" && l[i + 1] != "SEQEND") out.push_back(l[i + 1]);
    return out;
}

class DxfTest : public ::testing::Test {
protected:
    std::unique_ptr<Adatok1> state = std::make_unique<Adatok1>();
    Adatok1& a = *state;
    MainRecordingPort port;
    std::unique_ptr<DxfExport> ex;

    DxfExport& e() {
        if (!ex) {
            ex = std::make_unique<DxfExport>(DxfExport{a, port, {}, standardDxfLayout(a.radOptions), {}, false});
            DXF_export::DXF_Head(*ex);
            headSize_ = ex->w.content().size();
        }
        return *ex;
    }
    // The entities the procedures wrote so far.
    Lines entities() { return splitLines(e().w.content().substr(headSize_)); }

    void TearDown() override {
        if (!ex) return;
        DXF_export::DXF_Tail(*ex);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        std::ofstream(std::string(FT_DXF_OUT_DIR) + "/" + name + ".dxf", std::ios::binary) << ex->w.content();
    }

private:
    std::size_t headSize_ = 0;
};

}  // namespace ft::dxftest
