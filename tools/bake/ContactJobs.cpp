#include "tools/bake/ContactJobs.h"

#include "tools/bake/ContactSheet.h"
#include "tools/bake/Files.h"
#include "tools/bake/FntFile.h"
#include "tools/bake/FrameListReader.h"
#include "tools/bake/TextureFile.h"

namespace fs = std::filesystem;

namespace bake {

namespace {

// A sample line set with a baked font, so spacing and baselines show.
void addFontSample(const fs::path& fnt, std::vector<ContactItem>& items) {
  auto font = parseFnt(readText(fnt), fnt.string());
  std::map<int, Image> pages;
  for (const auto& [id, name] : font.pages) pages[id] = loadTextureFile(fnt.parent_path() / name);
  std::u32string sample;
  for (const auto& g : font.glyphs)
    if (sample.size() < 12) sample += g.id;
  items.push_back({fnt.filename().string() + " sample", setLine(font, pages, sample)});
}

// A picture's contact items: the frames of a sheet one by one (a sheet with
// two textures shows once, from the png), or the picture itself.
void addItems(const fs::path& p, std::vector<ContactItem>& items) {
  std::string name = p.filename().string();
  std::string folder = p.parent_path().filename().string();
  std::string prefix = endsWith(folder, ".lproj") ? folder + "/" : "";
  std::string base = name.substr(0, name.find('.'));
  fs::path plist = p.parent_path() / (base + ".plist");
  FrameList list;
  if (fs::exists(plist)) list = readFrameList(readText(plist), plist.string());
  // A plain image may share a sheet's base name; only the texture the plist
  // names is cut into frames.
  if (list.textureFile != name) {
    bool pvrTwin = list.textureFile == base + ".png" && name == base + ".pvr.ccz";
    if (!pvrTwin) items.push_back({prefix + name, loadTextureFile(p)});
    return;
  }
  Image texture = loadTextureFile(p);
  for (const auto& f : distinctFrames(list)) items.push_back({prefix + f.name, frameImage(texture, f)});
}

}  // namespace

std::vector<Job> contactJobs(const std::vector<Job>& jobs,
                             const std::map<std::string, std::string>& hashes,
                             const fs::path& contactDir) {
  std::map<std::string, Job> byGroup;
  for (const auto& job : jobs) {
    if (job.group.empty()) continue;
    Job& c = byGroup[job.group];
    c.id = "contact " + job.group;
    c.settings += job.id + "=" + hashes.at(job.id) + "\n";
    for (const auto& out : job.outputs)
      if (isTextureFile(out) || endsWith(out.filename().string(), ".fnt")) c.inputs.push_back(out);
  }
  std::vector<Job> out;
  for (auto& [group, job] : byGroup) {
    fs::path sheet = contactDir / (group + ".png");
    job.outputs = {sheet};
    // The pictures are read when the sheet is drawn; the settings already
    // carry their jobs' hashes, so they need not be hashed again.
    std::vector<fs::path> pictures = std::move(job.inputs);
    job.inputs.clear();
    job.run = [group, pictures, sheet] {
      std::vector<ContactItem> items;
      for (const auto& p : pictures) {
        if (!fs::exists(p)) continue;  // its own job failed and says so
        if (endsWith(p.filename().string(), ".fnt")) addFontSample(p, items);
        else addItems(p, items);
      }
      contactSheet(group, items).savePng(sheet.string());
    };
    out.push_back(std::move(job));
  }
  return out;
}

}  // namespace bake
