/*
 * Walks the source folders and builds a list of jobs, each holding a label, a group, inputs, a
 * settings string, outputs and a function that does the work. Whatever is needed to list inputs
 * and outputs is read during the scan, namely names, image family tables and font recipes;
 * rendering and encoding wait until the function is called. Those functions capture their paths
 * and settings by value, so they can run after the scan has returned. The main tree and the
 * language folders go through the same image and sheet scanners.
 */
#include "tools/bake/SourceScan.h"

#include "tools/bake/BakeError.h"
#include "tools/bake/Files.h"
#include "tools/bake/FontBaker.h"
#include "tools/bake/FrameNames.h"
#include "tools/bake/Languages.h"
#include "tools/bake/Mp3Encoder.h"
#include "tools/bake/MusicRecipe.h"
#include "tools/bake/SheetBaker.h"
#include "tools/bake/SoundRecipe.h"
#include "tools/bake/SvgRender.h"
#include "tools/bake/SvgTemplate.h"

#include <algorithm>
#include <cctype>

namespace fs = std::filesystem;

namespace bake {

namespace {

constexpr int kEffectKbps = 96, kMusicKbps = 128;

// A missing folder counts as empty, so callers need not check for optional ones.
// directory_iterator promises no order; sorting keeps the job order the same from run to run.
std::vector<fs::path> sortedEntries(const fs::path& folder) {
  std::vector<fs::path> out;
  if (!fs::is_directory(folder)) return out;
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// Output file names are built from this stem, so it is checked before any path is made from it.
std::string checkedStem(const fs::path& source) {
  std::string stem = source.stem().string();
  if (!isSafeAssetName(stem))
    throw BakeError(source.string() + ": names use only letters, digits and _.@-");
  return stem;
}

bool isTemplateFolder(const fs::path& folder) {
  return fs::exists(folder / "template.svg") && fs::exists(folder / "frames.tsv");
}

// A template folder's rendered art, one entry per table row, keyed by the
// row's first cell.
std::vector<std::pair<std::string, Image>> renderTemplateRows(const fs::path& folder) {
  std::string where = (folder / "frames.tsv").string();
  auto table = TextTable::parse(readText(folder / "frames.tsv"), where);
  std::string svg = readText(folder / "template.svg");
  std::vector<std::pair<std::string, Image>> out;
  for (const auto& row : table.rows()) {
    // Passed to both the template filling and the SVG rendering, so that either can name the table
    // row at fault.
    std::string label = where + " row " + row[0];
    out.emplace_back(row[0], renderSvg(fillTemplate(svg, table, row, label), label));
  }
  return out;
}

// Reads only the table, so the scan learns a family's output names without rendering anything. The
// keys become file names, hence the check.
std::vector<std::string> templateKeys(const fs::path& folder) {
  auto table = TextTable::parse(readText(folder / "frames.tsv"), (folder / "frames.tsv").string());
  std::vector<std::string> keys;
  for (const auto& row : table.rows()) {
    if (!isSafeAssetName(row[0]))
      throw BakeError((folder / "frames.tsv").string() + ": \"" + row[0] + "\" is not a safe name");
    keys.push_back(row[0]);
  }
  return keys;
}

// Only .svg and .tsv entries directly inside the folder are listed; other files do not become
// inputs of the job.
std::vector<fs::path> folderInputs(const fs::path& folder) {
  std::vector<fs::path> inputs;
  for (const auto& p : sortedEntries(folder))
    if (p.extension() == ".svg" || p.extension() == ".tsv") inputs.push_back(p);
  return inputs;
}

Job imageJob(const fs::path& svg, const fs::path& outDir, const std::string& group) {
  std::string name = checkedStem(svg) + ".png";
  fs::path out = outDir / name;
  // The output folder's name is part of the label because the same image name can occur in the
  // main tree and in several languages.
  return {"image " + out.filename().string() + " " + outDir.filename().string(),
          group.empty() ? groupOf(name) : group,
          {svg},
          "",
          {out},
          [svg, out] { renderSvg(readText(svg), svg.string()).savePng(out.string()); }};
}

Job imageFamilyJob(const fs::path& folder, const fs::path& outDir) {
  std::vector<fs::path> outputs;
  for (const auto& key : templateKeys(folder)) outputs.push_back(outDir / (key + ".png"));
  // One job has one group, so the first row decides for the whole family: a first key of
  // level_3_tree puts every image in level_3. An empty table falls back to "ui".
  std::string group = outputs.empty() ? "ui" : groupOf(outputs.front().filename().string());
  return {"family " + folder.filename().string(), group, folderInputs(folder), "", outputs,
          [folder, outDir] {
            for (auto& [key, image] : renderTemplateRows(folder))
              image.savePng((outDir / (key + ".png")).string());
          }};
}

// A sheet with no catalogue row keeps the SheetSettings defaults: a png texture, no pvr, and the
// "png" scheme.
SheetSettings sheetSettingsFor(const std::string& name, const Catalogue& catalogue) {
  SheetSettings sheet{name};
  if (const auto* row = catalogue.sheet(name)) {
    sheet.png = row->wantsPng();
    sheet.pvr = row->wantsPvr();
    // rfind at position 0 tests for a prefix, so a scheme such as "png:hero" is reduced to "png";
    // any other scheme passes through unchanged.
    sheet.scheme = row->scheme.rfind("png:", 0) == 0 ? "png" : row->scheme;
  }
  return sheet;
}

Job sheetJob(const fs::path& folder, const fs::path& outDir, const Catalogue& catalogue,
             const std::string& group) {
  std::string name = folder.filename().string();
  if (!isSafeAssetName(name)) throw BakeError(folder.string() + ": not a safe sheet name");
  SheetSettings sheet = sheetSettingsFor(name, catalogue);
  std::vector<fs::path> outputs;
  // The job promises exactly what sheetOutputs lists, while bakeSheet writes the files later from
  // the same settings. The two must be changed together.
  for (const auto& f : sheetOutputs(sheet)) outputs.push_back(outDir / f);
  // These choices come from the catalogue, which is not among the inputs, so the job carries them
  // as text. A sheet "hud" with both textures and the default scheme gives "hud png pvr png".
  std::string settings = name + (sheet.png ? " png" : "") + (sheet.pvr ? " pvr" : "") + " " + sheet.scheme;
  return {"sheet " + name + " " + outDir.filename().string(), group.empty() ? groupOf(name) : group,
          folderInputs(folder), settings, outputs, [folder, outDir, sheet] {
            std::vector<FrameArt> frames;
            if (isTemplateFolder(folder)) {
              for (auto& [key, image] : renderTemplateRows(folder)) frames.push_back({key, std::move(image)});
            } else {
              for (const auto& p : sortedEntries(folder))
                if (p.extension() == ".svg")
                  frames.push_back({checkedStem(p), renderSvg(readText(p), p.string())});
            }
            std::stable_sort(frames.begin(), frames.end(), [](const FrameArt& a, const FrameArt& b) {
              int ia = frameIndex(a.stem), ib = frameIndex(b.stem);
              return ia >= 0 && ib >= 0 ? ia < ib : a.stem < b.stem;
            });
            bakeSheet(sheet, frames, outDir);
          }};
}

// The flag selects the parser, renderer, bitrate and label. The recipe is parsed inside the job,
// so a mistake in it shows up when the job runs, not during the scan.
Job soundJob(const fs::path& recipe, const fs::path& outDir, bool music) {
  fs::path out = outDir / (checkedStem(recipe) + ".mp3");
  return {std::string(music ? "music " : "sound ") + out.filename().string(), "", {recipe}, "", {out},
          [recipe, out, music] {
            std::string text = readText(recipe);
            auto samples = music ? renderMusic(parseMusicRecipe(text, recipe.string()))
                                 : renderSound(parseSoundRecipe(text, recipe.string()));
            auto bytes = encodeMp3(samples, music ? kMusicKbps : kEffectKbps);
            writeBytes(out, bytes.data(), bytes.size());
          }};
}

// Unlike a sound recipe, this one is parsed during the scan, because the font source it names has
// to be listed as an input. The job then reuses the parsed recipe.
Job fontJob(const fs::path& recipePath, const fs::path& outDir) {
  std::string name = checkedStem(recipePath);
  auto recipe = parseFontRecipe(readText(recipePath), recipePath.string());
  return {"font " + name, "fonts", {recipePath, recipe.source}, "",
          {outDir / (name + ".fnt"), outDir / (name + ".png")},
          [recipe, name, outDir] { bakeFont(recipe, name, outDir); }};
}

// A template folder becomes one job for all its images. Other subfolders are not entered, which
// lets a language folder keep "sheets" and "sounds" beside its images.
void scanImages(const fs::path& folder, const fs::path& outDir, const std::string& group,
                std::vector<Job>& jobs) {
  for (const auto& p : sortedEntries(folder)) {
    if (fs::is_directory(p) && isTemplateFolder(p)) jobs.push_back(imageFamilyJob(p, outDir));
    else if (p.extension() == ".svg") jobs.push_back(imageJob(p, outDir, group));
  }
}

// Each subfolder is one sheet named after the folder; loose files beside them are ignored.
void scanSheets(const fs::path& folder, const fs::path& outDir, const Catalogue& catalogue,
                const std::string& group, std::vector<Job>& jobs) {
  for (const auto& p : sortedEntries(folder))
    if (fs::is_directory(p)) jobs.push_back(sheetJob(p, outDir, catalogue, group));
}

}  // namespace

std::string groupOf(const std::string& name) {
  if (name.rfind("level_", 0) != 0) return "ui";
  // Starts just past "level_". For level_12_boss.png, `end` moves from 6 to 8, finds '_' and
  // returns level_12; level_12.png has a '.' there and level_x has no digits, so both are "ui".
  size_t end = 6;
  while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end]))) ++end;
  if (end == 6 || end >= name.size() || name[end] != '_') return "ui";
  return name.substr(0, end);
}

std::vector<Job> scanSources(const BakePaths& paths, const Catalogue& catalogue) {
  std::vector<Job> jobs;
  scanImages(paths.sources / "images", paths.output, "", jobs);
  scanSheets(paths.sources / "sheets", paths.output, catalogue, "", jobs);
  // Language output goes to a subfolder of the same name, so files can share names across
  // languages. Music and fonts are looked for only in the main tree.
  for (const char* lang : kLanguageFolders) {
    fs::path source = paths.sources / "lang" / lang, out = paths.output / lang;
    scanImages(source, out, "lang", jobs);
    scanSheets(source / "sheets", out, catalogue, "lang", jobs);
    for (const auto& p : sortedEntries(source / "sounds"))
      if (p.extension() == ".sound") jobs.push_back(soundJob(p, out, false));
  }
  for (const auto& p : sortedEntries(paths.sources / "sounds"))
    if (p.extension() == ".sound") jobs.push_back(soundJob(p, paths.output, false));
  for (const auto& p : sortedEntries(paths.sources / "music"))
    if (p.extension() == ".music") jobs.push_back(soundJob(p, paths.output, true));
  for (const auto& p : sortedEntries(paths.sources / "fonts"))
    if (p.extension() == ".font") jobs.push_back(fontJob(p, paths.output));
  return jobs;
}

}  // namespace bake
