// The asset catalogue (assets/catalogue.tsv): one row per file the game loads,
// with how each sheet's texture is written and how its frames are named.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace bake {

struct CatalogueRow {
  std::string kind;     // image, langimage, sheet, sound, music, bmfont, sysfont, data
  std::string name;     // exact file name, or a sheet's base name
  std::string texture;  // sheets: png, pvr.ccz or either
  std::string scheme;   // sheets: png, swf, either, or png:<p1>|<p2>...
  std::string frames;   // sheets: the frame range the game reads

  bool isShared() const { return name.rfind("level_", 0) != 0; }
  bool wantsPng() const { return texture == "png" || texture == "either"; }
  bool wantsPvr() const { return texture == "pvr.ccz" || texture == "either"; }
};

class Catalogue {
public:
  static Catalogue parse(const std::string& tsv);
  static Catalogue load(const std::string& path);

  const std::vector<CatalogueRow>& rows() const { return rows_; }
  // The sheet row of that base name, or null when the catalogue has none.
  const CatalogueRow* sheet(const std::string& name) const;

private:
  std::vector<CatalogueRow> rows_;
  std::map<std::string, size_t> sheets_;
};

}  // namespace bake
