// Renders SVG documents with librsvg at their own size, one pixel per design
// point, into a premultiplied Image.
#pragma once

#include "tools/bake/Image.h"

#include <string>

namespace bake {

// `where` names the source in error messages.
Image renderSvg(const std::string& svgText, const std::string& where);

}  // namespace bake
