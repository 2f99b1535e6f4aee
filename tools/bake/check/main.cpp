// The asset check: every source bakes to its outputs, every baked file
// decodes, every frame list's texture exists. Catalogue rows that have no
// source yet are listed for information only. Usage:
//   quillop-asset-check SOURCES BAKED
#include "tools/bake/Catalogue.h"
#include "tools/bake/SourceScan.h"
#include "tools/bake/check/CatalogueCoverage.h"
#include "tools/bake/check/DataReferences.h"
#include "tools/bake/check/ExpectedFrames.h"
#include "tools/bake/FrameListReader.h"
#include "tools/bake/Files.h"
#include "tools/bake/Languages.h"
#include "tools/bake/check/OutputDecoder.h"

#include <cstdio>
#include <map>
#include <set>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SOURCES BAKED\n", argv[0]);
    return 2;
  }
  fs::path sources = argv[1], baked = argv[2];
  std::vector<std::string> broken;
  try {
    auto catalogue = bake::Catalogue::load((sources / "catalogue.tsv").string());
    for (const auto& job : bake::scanSources({sources, baked}, catalogue))
      for (const auto& out : job.outputs)
        if (!fs::exists(out)) broken.push_back(out.string() + ": its source exists but it was not baked");

    std::map<std::string, std::string> kinds;
    for (const auto& row : catalogue.rows()) kinds[row.name] = row.kind;
    check::OutputDecoder decoder;
    size_t files = 0;
    if (fs::exists(baked))
      for (const auto& e : fs::recursive_directory_iterator(baked)) {
        if (!e.is_regular_file()) continue;
        ++files;
        for (auto& p : decoder.problems(e.path(), kinds[e.path().filename().string()])) broken.push_back(std::move(p));
      }

    // A sheet that is there must hold every frame the game reads from it.
    for (const auto& row : catalogue.rows()) {
      if (row.kind != "sheet") continue;
      std::vector<fs::path> plists{baked / (row.name + ".plist")};
      for (const char* lang : bake::kLanguageFolders) plists.push_back(baked / lang / (row.name + ".plist"));
      for (const auto& plist : plists) {
        if (!fs::exists(plist)) continue;
        std::set<std::string> names;
        for (const auto& f : bake::readFrameList(bake::readText(plist), plist.string()).frames) names.insert(f.name);
        for (const auto& need : check::expectedFrames(row))
          if (!names.count(need)) broken.push_back(plist.string() + ": no frame " + need + ", which the game reads");
      }
    }

    auto missing = check::missingRows(catalogue, baked);
    size_t shared = 0;
    for (const auto& m : missing) {
      std::printf("missing: %s %s\n", m.row->kind.c_str(), m.file.c_str());
      if (m.row->isShared()) ++shared;
    }
    std::printf("checked %zu baked files; %zu catalogue rows still missing (%zu shared, %zu per level)\n",
                files, missing.size(), shared, missing.size() - shared);

    // What the data files name must exist too; units the tally cannot draw
    // are a fault now, absent level art is still being drawn.
    auto refs = check::readDataReferences(baked);
    for (auto& p : refs.problems) broken.push_back(std::move(p));
    size_t absentArt = 0;
    for (const auto& image : refs.images)
      if (!fs::exists(baked / image)) {
        std::printf("missing (named by Levels.plist): %s\n", image.c_str());
        ++absentArt;
      }
    if (!refs.unitChars.empty()) {
      auto glyphs = fs::exists(baked / "abadi.fnt") ? check::fontChars(baked / "abadi.fnt") : std::set<char32_t>{};
      for (char32_t c : refs.unitChars)
        if (!glyphs.count(c)) broken.push_back("abadi.fnt has no glyph for U+" + std::to_string(unsigned(c)) + " of a score_unit");
    }
    std::printf("%zu level images named by the data files still missing\n", absentArt);
  } catch (const std::exception& e) {
    broken.push_back(e.what());
  }
  for (const auto& b : broken) std::printf("BROKEN: %s\n", b.c_str());
  return broken.empty() ? 0 : 1;
}
