#pragma once
// What the art of a zoom view must hold for the scripts that run it, derived from the level's rows
// alone: the labels of the zoom clip m<z>, of its spot picture m<z>_2 and of its inner clip
// m<z>_1, and every named clip the scene kind, the puzzle armed in it, the exit door and the row's
// own parts ask for, with the label where each is needed. The art kit builds each zoom view's
// skeleton from it; the contract test checks the asset library against it.
#include <string>
#include <vector>

#include "engine/LevelTables.h"

namespace vm {

struct ZoomShape {
    int zoom = 0;
    std::vector<std::string> zoomLabels;   // m<z>: "a1" (closed), "a2" (open) and its own look states
    bool spotPicture = false;              // m<z>_2 on the zoom clip's "a1"
    std::vector<std::string> spotLabels;   // labels of m<z>_2: "a1" and its look states
    std::vector<std::string> innerLabels;  // labels of m<z>_1 that the scripts drive
    std::vector<ZoomPart> parts;           // in the inner clip, the spot picture or the zoom clip
};

// "a1".."a<n>".
std::vector<std::string> labelRange(int n);

ZoomShape zoomShape(const LevelData& level, const ZoomRow& row);

}  // namespace vm
