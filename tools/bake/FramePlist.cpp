/*
 * Writes placed frames as a property list, one dictionary per name, followed by the texture's
 * metadata. Aliases are expanded first, so frames sharing a rectangle repeat it under each name.
 * readFrameList finds its values by literal text, so tag spelling, the order of frame before
 * pieces, and metadata after the frames must stay in step with it.
 */
#include "tools/bake/FramePlist.h"

#include <cmath>
#include <map>
#include <sstream>

namespace bake {

namespace {

// Whole values print without a decimal point: 3.0 becomes "3", while 2.5 stays "2.5".
std::string number(double v) {
  if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
  std::ostringstream s;
  s << v;
  return s.str();
}

std::string xmlEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

}  // namespace

std::string framePlist(const std::vector<PlacedFrame>& frames, const std::string& textureFile,
                       int textureWidth, int textureHeight) {
  // The map fixes the output order by name, whatever order the frames arrive in; a name given
  // twice keeps the later frame. The pointers refer to the caller's vector, which outlives this
  // call.
  std::map<std::string, const PlacedFrame*> byName;
  for (const auto& f : frames)
    for (const auto& n : f.names) byName[n] = &f;

  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
  for (const auto& [name, f] : byName) {
    const auto& r = f->rect;
    out << "    <key>" << xmlEscape(name) << "</key>\n    <dict>\n"
        << "      <key>frame</key><string>{{" << r.x << "," << r.y << "},{" << r.width << ","
        << r.height << "}}</string>\n"
        << "      <key>offset</key><string>{" << number(f->offsetX) << "," << number(f->offsetY)
        << "}</string>\n"
        << "      <key>rotated</key><false/>\n"
        << "      <key>sourceSize</key><string>{" << f->sourceWidth << "," << f->sourceHeight << "}</string>\n";
    // Six numbers per piece, its texture rectangle and then its place in the frame. The reader
    // rejects a count that is not a multiple of six.
    if (!f->pieces.empty()) {
      out << "      <key>pieces</key><string>";
      const char* separator = "";
      for (const auto& p : f->pieces) {
        out << separator << p.rect.x << "," << p.rect.y << "," << p.rect.width << "," << p.rect.height << "," << p.x
            << "," << p.y;
        separator = " ";
      }
      out << "</string>\n";
    }
    out << "    </dict>\n";
  }
  out << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
      << "    <key>format</key><integer>2</integer>\n"
      << "    <key>size</key><string>{" << textureWidth << "," << textureHeight << "}</string>\n"
      << "    <key>textureFileName</key><string>" << xmlEscape(textureFile) << "</string>\n"
      << "  </dict>\n</dict>\n</plist>\n";
  return out.str();
}

}  // namespace bake
