#include "qualto/windows/core/frm_qto_design.h"

#include "qualto/windows/core/frm_qto_design_parts.h"

namespace ft::qto {

using namespace frm_qto_design;

const WindowDesign& frmQtoDesign() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont));
        // The grey box behind the active criterion's column lies under everything.
        ControlDesign& shade =
            t.add(ControlKind::Shape, "Shape1", "", kMisfitColumnLeft, 3600, kMisfitColumnWidth, 852);
        shade.backColor = kShadeGrey;
        shade.mayOverlap = {"lblQTOrizsa(2)", "lblRMS"};
        sampleInformation(t);
        rhombDiagram(t);
        triangleDiagram(t);
        userParameters(t);
        userMisfits(t);
        simplexResults(t);
        ageDiagrams(t);
        randomSearch(t);
        mappingProgress(t);
        hiddenBars(t);

        WindowDesign w;
        w.name = "frmQTO";
        w.caption = "Qualto  v. 1.U.  ";
        // The random search and the mapping progress lie below the first client area:
        // the user reaches them by enlarging the window.
        w.sizes = {{kQtoClientWidth, kQtoClientHeight}, {kQtoClientWidth, kQtoEnlargedHeight}};
        w.backColor = kWindowGrey;
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft::qto
