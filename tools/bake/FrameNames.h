// The names a sheet's frame is known by in its frame list, from the sheet's
// naming scheme: "<sheet>_<n>.png", "<sheet>.swf/<nnnn>", or both.
#pragma once

#include <string>
#include <vector>

namespace bake {

// `stem` is the frame source's stem: digits give the index; any other stem
// (a prefixed family such as "bing_1") is the frame's own name plus ".png".
std::vector<std::string> frameNames(const std::string& sheet, const std::string& scheme,
                                    const std::string& stem);

// The frame index of a digit stem ("07" -> 7), or -1 for a named stem.
int frameIndex(const std::string& stem);

}  // namespace bake
