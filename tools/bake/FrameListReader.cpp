/*
 * Recovers frame rectangles by plain text search rather than an XML parser, so it depends on the
 * tag spelling and order that framePlist writes. readFrameList moves an offset from key to key and
 * yields an entry per name; distinctFrames drops aliases from that list and sorts it, and
 * frameImage turns an entry into pixels.
 */
#include "tools/bake/FrameListReader.h"

#include "tools/bake/BakeError.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace bake {

namespace {

// A missing marker and an empty span both give an empty string, and `end` stays untouched when a
// marker is missing, so callers test the text before using the offset.
std::string between(const std::string& text, size_t from, const std::string& open,
                    const std::string& close, size_t* end) {
  size_t a = text.find(open, from);
  if (a == std::string::npos) return {};
  a += open.size();
  size_t b = text.find(close, a);
  if (b == std::string::npos) return {};
  if (end) *end = b + close.size();
  return text.substr(a, b - a);
}

// A minus counts when it stands right before the digits: "{{2,-3},{4,5}}" gives 2, -3, 4, 5. The
// added space closes a number that ends the text.
std::vector<int> numbersIn(const std::string& text) {
  std::vector<int> out;
  int sign = 1, value = 0;
  bool inNumber = false;
  for (char c : text + " ") {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      inNumber = true;
      continue;
    }
    if (inNumber) out.push_back(sign * value);
    sign = c == '-' ? -1 : 1;
    value = 0;
    inNumber = false;
  }
  return out;
}

}  // namespace

FrameList readFrameList(const std::string& text, const std::string& where) {
  FrameList list;
  size_t metadata = text.find("<key>metadata</key>");
  if (metadata != std::string::npos)
    list.textureFile = between(text, metadata, "<key>textureFileName</key><string>", "</string>", nullptr);
  size_t at = text.find("<key>frames</key>");
  if (at == std::string::npos) throw BakeError(where + ": no frames");
  size_t stop = metadata == std::string::npos ? text.size() : metadata;
  while (true) {
    size_t next = 0;
    std::string name = between(text, at, "<key>", "</key>", &next);
    // After the last frame the next key is the metadata key, whose end lies past `stop`.
    if (name.empty() || next > stop) break;
    // The search starts on the frames key itself, so that heading comes back first and is stepped
    // over.
    if (name == "frames") {
      at = next;
      continue;
    }
    auto r = numbersIn(between(text, next, "<key>frame</key><string>", "</string>", &at));
    if (r.size() != 4) throw BakeError(where + ": frame " + name + " has no {{x,y},{w,h}}");
    // The frame's closing tag bounds the pieces lookup; otherwise a frame without pieces would
    // take those of a later frame.
    const size_t end = text.find("</dict>", at);
    NamedRect frame{name, {r[0], r[1], r[2], r[3]}, {}};
    size_t piecesEnd = 0;
    const std::string pieces = between(text, at, "<key>pieces</key><string>", "</string>", &piecesEnd);
    if (!pieces.empty() && piecesEnd <= end) {
      auto n = numbersIn(pieces);
      if (n.size() % 6 != 0) throw BakeError(where + ": frame " + name + " has a broken piece list");
      for (size_t i = 0; i < n.size(); i += 6) frame.pieces.push_back({{n[i], n[i + 1], n[i + 2], n[i + 3]}, n[i + 4], n[i + 5]});
    }
    list.frames.push_back(std::move(frame));
    at = end;
  }
  return list;
}

std::vector<NamedRect> distinctFrames(const FrameList& list) {
  std::vector<NamedRect> out;
  // Pieced frames all sit at (0, 0): their first piece tells them apart.
  std::set<std::tuple<int, int, int, int, int, int>> seen;
  for (const auto& f : list.frames) {
    const PixelRect first = f.pieces.empty() ? PixelRect{} : f.pieces.front().rect;
    if (seen.insert({f.rect.x, f.rect.y, f.rect.width, f.rect.height, first.x, first.y}).second) out.push_back(f);
  }
  // Shorter names first puts "a_9.png" ahead of "a_10.png", which plain text order would reverse.
  std::stable_sort(out.begin(), out.end(), [](const NamedRect& a, const NamedRect& b) {
    return a.name.size() != b.name.size() ? a.name.size() < b.name.size() : a.name < b.name;
  });
  return out;
}

Image frameImage(const Image& texture, const NamedRect& frame) {
  if (frame.pieces.empty()) return texture.crop(frame.rect);
  Image out(frame.rect.width, frame.rect.height);
  for (const auto& p : frame.pieces) out.blit(texture.crop(p.rect), p.x, p.y);
  return out;
}

}  // namespace bake
