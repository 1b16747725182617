#pragma once
// The nodes of the two-mean mapping and its result table. Every node is an independent
// fit from the same start, so the table is computed on several threads; each row depends
// only on its node, which keeps the table equal, number for number, to a serial run.
#include <functional>
#include <string>
#include <vector>

#include "qualto/fit/core/map_grid.h"

namespace ft::qto {

struct MapNode {
    double meanA = 0;  // first range: the base component's mean (Mean1)
    double meanB = 0;  // second range: the other component's mean (Mean2)
    bool operator==(const MapNode&) const = default;
};

// The grid's nodes in table order: the second mean varies fastest, both ends of each
// range are nodes. The step counts are whole numbers of at least 1 (the mapping window
// makes sure of it).
std::vector<MapNode> mapNodes(const Map_Grid& grid);

using NodeFit = std::function<MapRow(const MapNode&)>;
// Makes the fit of one worker; each worker calls it once and keeps its fit for all the
// nodes it takes, so a fit may keep work state of its own.
using NodeFitFactory = std::function<NodeFit()>;
// Called on the calling thread with the number of finished nodes, at least once per
// finished node count it sees and always with the total at the end.
using MapProgress = std::function<void(int done)>;

// The CPUs this process may run on (its affinity mask), never more than the machine
// has and at least 1.
unsigned usableCpuCount();
// Workers of a run: the requested number, or with 0 the usable CPUs; never more than
// there are nodes, at least 1.
unsigned mapWorkerCount(unsigned requested, unsigned usableCpus, int nodes);

// Fits every node; threads 0 takes one worker per usable CPU, 1 runs serially on the
// calling thread. The factory is called on the calling thread.
std::vector<MapRow> computeMapTable(const std::vector<MapNode>& nodes, const NodeFitFactory& makeFit, unsigned threads,
                                    const MapProgress& progress = {});

// The clipboard text: a header line and one line per row, fields separated by TAB, every
// line ended by a CR alone; numbers in their general form.
std::string mapClipboardText(const std::vector<MapRow>& rows);

// The comma-separated file: the quoted header whose last item carries a CR inside its
// quotes, then one record of ten numbers per row; every record ends with CR LF.
std::string mapFileContent(const std::vector<MapRow>& rows);

}  // namespace ft::qto
