#include "tools/bake/check/CatalogueCoverage.h"

#include "tools/bake/Languages.h"

namespace fs = std::filesystem;

namespace check {

namespace {

std::vector<std::string> filesOf(const bake::CatalogueRow& row) {
  if (row.kind != "sheet") return {row.name};
  std::vector<std::string> files{row.name + ".plist"};
  if (row.wantsPng()) files.push_back(row.name + ".png");
  if (row.wantsPvr()) files.push_back(row.name + ".pvr.ccz");
  return files;
}

// The first of `files` absent from `folder`, or "" when all are there.
std::string firstAbsent(const fs::path& folder, const std::vector<std::string>& files) {
  for (const auto& f : files)
    if (!fs::exists(folder / f)) return (folder.filename().string() + "/" + f);
  return {};
}

}  // namespace

std::vector<MissingRow> missingRows(const bake::Catalogue& catalogue, const fs::path& baked) {
  std::vector<MissingRow> missing;
  for (const auto& row : catalogue.rows()) {
    if (row.kind == "sysfont") continue;
    auto files = filesOf(row);
    std::string inLanguages;
    for (const char* lang : bake::kLanguageFolders)
      if (inLanguages.empty()) inLanguages = firstAbsent(baked / lang, files);
    std::string absent;
    if (row.kind == "langimage" || row.kind == "data") absent = inLanguages;
    else {
      absent = firstAbsent(baked, files);
      // A sheet loaded while the search path is a language folder lives there.
      if (row.kind == "sheet" && inLanguages.empty()) absent.clear();
    }
    if (!absent.empty()) missing.push_back({&row, absent});
  }
  return missing;
}

}  // namespace check
