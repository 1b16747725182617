// The main window's procedures of the fits: the simplex with its results, the random
// search and the two-mean mapping.
#include <QApplication>
#include <QFont>
#include <QWidget>

#include "qualto/diagrams/core/component_diagrams.h"
#include "qualto/windows/core/mapping_run.h"
#include "qualto/data/core/objective.h"
#include "qualto/windows/core/random_search.h"
#include "qualto/windows/core/result_panel.h"
#include "qualto/fit/core/save_mapping_table.h"
#include "qualto/windows/core/simplex_fit.h"
#include "qualto/windows/ui/frm_qto.h"

namespace ft::qto {

bool FrmQto::isBold(const std::string& name) const {
    const QWidget* w = control(name);
    return w != nullptr && w->font().bold();
}

void FrmQto::Clear_Simplex() { qto::Clear_Simplex(*this); }

void FrmQto::Fix_Previous_Values() { frmQTO::Fix_Previous_Values(state(), *this); }

void FrmQto::Simplex() {
    WaitCursor hourglass(ctx_.services.waitCursor);
    frmQTO::Simplex(state(), *this);
}

void FrmQto::sim900() { frmQTO::sim900(state()); }

void FrmQto::X__Random() {
    WaitCursor hourglass(ctx_.services.waitCursor);
    qto::X__Random(state().ages, *this, randomGenerator_);
}

void FrmQto::Mapping() {
    QtoData& d = state();
    // A message box closed just before (the warning of a large grid) leaves its place
    // unpainted until the event loop runs again: paint every window now, before the
    // nodes keep the loop busy.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    std::string text;
    {
        WaitCursor hourglass(ctx_.services.waitCursor);
        text = frmQTO::Mapping(d, *this);
    }
    // One change of the clipboard's owner: emptying it first lets a clipboard manager
    // put the previous text back after ours. Read back, and put once more if it did.
    ctx_.services.clipboard.setText(text);
    if (ctx_.services.clipboard.text() != text) ctx_.services.clipboard.setText(text);
    if (d.map.Map_Save) {
        const std::optional<std::string> path = ctx_.services.fileDialog.ask(mapSaveDialog(d));
        // A cancelled dialog writes nothing and says nothing.
        if (path && !path->empty()) {
            d.files.Dlg_File_Name = *path;
            SaveMappingTable(d.map, *this, *path);
        }
        d.map.Map_Save = false;
    }
}

}  // namespace ft::qto
