#include "tools/bake/check/DataReferences.h"

#include "tools/bake/Files.h"

#include <pugixml.hpp>

#include <sstream>

namespace fs = std::filesystem;

namespace check {

namespace {

const char* const kLanguages[] = {"en.lproj", "zh-Hans.lproj", "ko.lproj", "ja.lproj"};

pugi::xml_node valueFor(pugi::xml_node dict, const char* key) {
  for (auto k = dict.child("key"); k; k = k.next_sibling("key"))
    if (std::string(k.text().get()) == key) return k.next_sibling();
  return {};
}

std::vector<char32_t> utf8(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

void readLevel(pugi::xml_node level, const std::string& where, DataReferences& refs) {
  std::string name = valueFor(level, "name").text().get();
  if (name.empty() || !bake::isSafeAssetName(name)) {
    refs.problems.push_back(where + ": a level has no usable name");
    return;
  }
  std::string prefix = "level_" + name + "_";
  refs.images.insert(prefix + "bg.png");
  refs.images.insert(prefix + "icon.png");
  int buttons = std::atoi(valueFor(level, "button_count").text().get());
  if (buttons < 0 || buttons > 8) refs.problems.push_back(where + ": level " + name + " has a strange button_count");
  for (int k = 1; k <= buttons && k <= 8; ++k) refs.images.insert(prefix + "button_" + std::to_string(k) + ".png");
  for (char32_t c : utf8(valueFor(level, "score_unit").text().get())) refs.unitChars.insert(c);
}

}  // namespace

DataReferences readDataReferences(const fs::path& baked) {
  DataReferences refs;
  for (const char* lang : kLanguages) {
    fs::path file = baked / lang / "Levels.plist";
    if (!fs::exists(file)) continue;
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str())) {
      refs.problems.push_back(file.string() + ": not XML");
      continue;
    }
    auto pages = valueFor(doc.child("plist").child("dict"), "rank");
    for (auto page = pages.child("dict"); page; page = page.next_sibling("dict"))
      for (auto level = valueFor(page, "level").child("dict"); level; level = level.next_sibling("dict"))
        readLevel(level, file.string(), refs);
  }
  return refs;
}

std::set<char32_t> fontChars(const fs::path& fnt) {
  std::set<char32_t> chars;
  std::istringstream in(bake::readText(fnt));
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("char ", 0) != 0) continue;
    auto at = line.find(" id=");
    if (at != std::string::npos) chars.insert(static_cast<char32_t>(std::stoul(line.substr(at + 4))));
  }
  return chars;
}

}  // namespace check
