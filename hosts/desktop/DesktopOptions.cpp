/*
 * Parses the command line into DesktopOptions in one pass from left to right. Values that must
 * have a certain form go through small checkers, and the first bad one stops the pass with a
 * message in error. Options read before the failure stay written, so a caller that gets false
 * should not use them.
 */
#include "hosts/desktop/DesktopOptions.h"

#include <charconv>
#include <string_view>

namespace desktop {
namespace {

bool parsePositive(std::string_view text, int& out) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be a number: "12x", an empty text and a value too big for int are refused,
  // and out is left as it was.
  if (ec != std::errc() || end != text.data() + text.size() || v <= 0) return false;
  out = v;
  return true;
}

bool parsePositive(std::string_view text, double& out) {
  double v = 0;
  // Fixed format stops at an exponent, so "1e3" is refused by the end check.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
  // Written as !(v > 0) so that NaN, which fails every such comparison, is refused too.
  if (ec != std::errc() || end != text.data() + text.size() || !(v > 0)) return false;
  out = v;
  return true;
}

// Shapes from 1:3 (three times as tall as wide) to 3:1.
bool parseAspect(std::string_view text, DesktopOptions& options) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  double w = 0, h = 0;
  if (!parsePositive(text.substr(0, colon), w) || !parsePositive(text.substr(colon + 1), h)) return false;
  // "9:19.5" passes, as 27 is not below 19.5 nor 58.5 below 9; "1:4" fails, as 3 is below 4.
  if (w * 3 < h || h * 3 < w) return false;
  options.aspectWidth = w;
  options.aspectHeight = h;
  return true;
}

bool isImageName(std::string_view name) {
  for (std::string_view ending : {".png", ".jpg", ".jpeg"}) {
    // A bare ".png" has no name and is refused; the match is case-sensitive, so "a.PNG" is refused
    // too.
    if (name.size() > ending.size() && name.ends_with(ending)) return true;
  }
  return false;
}

bool isLanguage(std::string_view lang) { return lang == "en" || lang == "zh" || lang == "ko" || lang == "ja"; }

}  // namespace

const char* desktopUsage() {
  // The default shape and the limits quoted here must be kept in line with DesktopOptions and
  // parseAspect by hand.
  return "usage: quillop [--aspect W:H] [--lang en|zh|ko|ja] [--data-dir DIR] [--assets DIR] [--mute]\n"
         "               [--level N] [--bot] [--frames N] [--screenshot FILE.png|FILE.jpg]\n"
         "  --aspect      shape of the device screen inside the window, 1:3 to 3:1 (default 9:16; 3:4 tablet,\n"
         "                2:3, 9:18, 9:19.5, 9:20, 9:21 phones)\n"
         "  --level       open level N's title card at start (also the levels outside the list)\n"
         "  --bot         press play on every instruction card and let the mini-game's bot play\n"
         "  --frames      quit after N frames, saving --screenshot first (a screenshot alone: after 1 frame)\n"
         "  F11 toggles full screen; arrow keys or A/D tilt\n";
}

bool parseDesktopOptions(int argc, const char* const* argv, DesktopOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    const bool hasValue = i + 1 < argc;
    // Moves i past the value, so call it once per flag and only where hasValue is true.
    const auto value = [&]() -> std::string_view { return argv[++i]; };
    if (flag == "--mute") {
      options.mute = true;
    } else if (flag == "--bot") {
      options.bot = true;
    } else if (flag == "--help" || flag == "-h") {
      // Parsing goes on, so a bad flag after --help still makes the call fail.
      options.help = true;
    } else if (!hasValue && (flag == "--aspect" || flag == "--lang" || flag == "--data-dir" ||
                             flag == "--assets" || flag == "--frames" || flag == "--screenshot" || flag == "--level")) {
      // This branch guards the value() calls below. A new flag that takes a value must join its
      // list, or as the last argument it would read argv[argc].
      error = std::string(flag) + " needs a value";
      return false;
    } else if (flag == "--aspect") {
      const std::string_view v = value();
      if (!parseAspect(v, options)) {
        error = "--aspect wants W:H with positive numbers, from 1:3 to 3:1, not \"" + std::string(v) + "\"";
        return false;
      }
    } else if (flag == "--lang") {
      const std::string_view v = value();
      if (!isLanguage(v)) {
        error = "--lang wants en, zh, ko or ja, not \"" + std::string(v) + "\"";
        return false;
      }
      options.language = v;
    } else if (flag == "--data-dir") {
      options.dataDir = value();
    } else if (flag == "--assets") {
      options.assetsDir = value();
    } else if (flag == "--level") {
      options.level = value();
    } else if (flag == "--frames") {
      const std::string_view v = value();
      if (!parsePositive(v, options.frames)) {
        error = "--frames wants a positive number, not \"" + std::string(v) + "\"";
        return false;
      }
    } else if (flag == "--screenshot") {
      const std::string_view v = value();
      if (!isImageName(v)) {
        error = "--screenshot wants a file name ending in .png or .jpg, not \"" + std::string(v) + "\"";
        return false;
      }
      options.screenshot = v;
    } else {
      error = "unknown option \"" + std::string(flag) + "\"";
      return false;
    }
  }
  // A screenshot alone is taken after the first frame.
  if (!options.screenshot.empty() && options.frames == 0) options.frames = 1;
  return true;
}

}  // namespace desktop
