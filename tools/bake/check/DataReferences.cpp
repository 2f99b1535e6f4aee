/*
 * Walks the Levels.plist of each language folder and gathers the image names and unit characters
 * its levels call for. The sets merge what several languages repeat. Bad files and levels are
 * noted in `problems` and reading goes on, so one of them does not hide the rest. fontChars gives
 * a font's characters in the same form as unitChars, so the two can be compared.
 */
#include "tools/bake/check/DataReferences.h"

#include "tools/bake/Files.h"
#include "tools/bake/FntFile.h"
#include "tools/bake/Languages.h"
#include "tools/bake/Utf8.h"
#include "tools/bake/check/PlistNodes.h"

#include <pugixml.hpp>


namespace fs = std::filesystem;

namespace check {

namespace {

void readLevel(pugi::xml_node level, const std::string& where, DataReferences& refs) {
  std::string name = valueFor(level, "name").text().get();
  // The name becomes part of file names, so an unusable one is refused before any are built.
  if (name.empty() || !bake::isSafeAssetName(name)) {
    refs.problems.push_back(where + ": a level has no usable name");
    return;
  }
  std::string prefix = "level_" + name + "_";
  refs.images.insert(prefix + "bg.png");
  refs.images.insert(prefix + "icon.png");
  // A missing or non-numeric count reads as 0, which asks for no button images.
  int buttons = std::atoi(valueFor(level, "button_count").text().get());
  if (buttons < 0 || buttons > 8) refs.problems.push_back(where + ": level " + name + " has a strange button_count");
  // The cap keeps a wild count from flooding the set: 12 is reported above and still adds buttons
  // 1 to 8.
  for (int k = 1; k <= buttons && k <= 8; ++k) refs.images.insert(prefix + "button_" + std::to_string(k) + ".png");
  for (char32_t c : bake::decodeUtf8(valueFor(level, "score_unit").text().get())) refs.unitChars.insert(c);
}

}  // namespace

DataReferences readDataReferences(const fs::path& baked) {
  DataReferences refs;
  for (const char* lang : bake::kLanguageFolders) {
    fs::path file = baked / lang / "Levels.plist";
    if (!fs::exists(file)) continue;
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str())) {
      refs.problems.push_back(file.string() + ": not XML");
      continue;
    }
    auto pages = valueFor(doc.child("plist").child("dict"), "rank");
    // Only dict elements are visited, at both levels; a null node ends each loop.
    for (auto page = pages.child("dict"); page; page = page.next_sibling("dict"))
      for (auto level = valueFor(page, "level").child("dict"); level; level = level.next_sibling("dict"))
        readLevel(level, file.string(), refs);
  }
  return refs;
}

std::set<char32_t> fontChars(const fs::path& fnt) {
  std::set<char32_t> chars;
  for (const auto& g : bake::parseFnt(bake::readText(fnt), fnt.string()).glyphs) chars.insert(g.id);
  return chars;
}

}  // namespace check
