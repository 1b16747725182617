/*
 * Runs a two-mean mapping over the nodes of a Map_Grid while showing a progress bar on the main
 * window, and builds the Save dialog request for its result. runMapping moves the progress picture
 * to a fixed place and keeps its size. It sizes the inner bar to the finished fraction through a
 * callback handed to computeMapTable, stores the table in the grid and hides the display again.
 */
#include "qualto/windows/core/mapping_run.h"

#include "qualto/windows/core/result_panel.h"
#include "platform/core/number_format.h"

namespace ft::qto {

std::string runMapping(Map_Grid& grid, QtoWindowPort& port, const NodeFitFactory& makeFit, unsigned threads) {
    const std::vector<MapNode> nodes = mapNodes(grid);
    const int total = static_cast<int>(nodes.size());

    const ControlBounds box = port.controlBounds("pictPROGRESS");
    port.setBounds("pictPROGRESS", kProgressLeft, kProgressTop, static_cast<int>(box.width),
                   static_cast<int>(box.height));
    port.setVisible("pictPROGRESS", true);
    hideFitWarnings(port);  // every node's fit starts without them, and shows none
    port.setCaption("lblMaprizsa(0)",
                    "Calculation of a parameter grid of " + generalNumber(total) + " nodes.");
    const ControlBounds frame = port.controlBounds("Shape3");
    const ControlBounds bar = port.controlBounds("Shape2");
    auto showProgress = [&](int done) {
        // Bar width is the frame's width times done / total. Example: frame 3000 with 40 of 121
        // done gives 991. With no nodes the width stays 0 instead of dividing by zero.
        const int width = total > 0 ? static_cast<int>(frame.width * done / total) : 0;
        port.setBounds("Shape2", static_cast<int>(bar.left), static_cast<int>(bar.top), width,
                       static_cast<int>(bar.height));
        port.repaint();
    };
    showProgress(0);

    grid.Map_Table = computeMapTable(nodes, makeFit, threads, showProgress);
    std::string text = mapClipboardText(grid.Map_Table);
    port.setVisible("pictPROGRESS", false);
    return text;
}

FileDialogRequest mapSaveDialog(const QtoData& d) {
    FileDialogRequest dlg;
    dlg.filter = "All Files (*.*)|*.*|Comma delimited text files (*.csv)|*.csv";
    dlg.filterIndex = 2;
    dlg.save = true;
    const std::string& name = d.files.Data_File_Name;
    // "data.txt" becomes "data.csv". A name of three characters or fewer, including an empty one,
    // proposes just "csv".
    dlg.fileName = (name.size() > 3 ? name.substr(0, name.size() - 3) : std::string()) + "csv";
    dlg.initDir = d.files.Default_Path;
    return dlg;
}

}  // namespace ft::qto
