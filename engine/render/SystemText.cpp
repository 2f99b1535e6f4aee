/*
 * Turns a string into lines of text at a size that suits its box, and into an RGBA image of them.
 * Measuring and rendering both go through place(), so they agree on lines, font size and image
 * size; rendering then draws each line, one run of a single font at a time. A FontSet serves one
 * font size and learns from the text passed through it whether a font other than the primary is
 * needed, so its line metrics are meaningful only after that text has been measured.
 */
#include "engine/render/SystemText.h"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>

#include "engine/base/Utf8.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextWrap.h"

namespace engine {
namespace {

struct Run {
  TTF_Font* font;
  std::string text;
};

class FontSet {
 public:
  explicit FontSet(const TextStyle& style)
      : size_(std::max(1, static_cast<int>(std::lround(style.fontSize)))),
        primary_(FontLibrary::shared().font(style.fontName, size_)) {}

  // Consecutive characters drawn from the same font.
  std::vector<Run> runs(std::string_view text) {
    // A character no font can draw is skipped, so it adds neither width nor pixels. used_ is never
    // reset: one character from another font raises the line metrics for all the lines.
    std::vector<Run> out;
    for (char32_t cp : decodeUtf8(text)) {
      TTF_Font* f = FontLibrary::shared().fontForCharacter(primary_, cp, size_);
      if (!f) continue;
      if (out.empty() || out.back().font != f) out.push_back({f, {}});
      appendUtf8(out.back().text, cp);
      used_ = used_ || f != primary_;
    }
    return out;
  }

  float width(std::string_view text) {
    int total = 0;
    for (const Run& r : runs(text)) {
      int w = 0;
      TTF_SizeUTF8(r.font, r.text.c_str(), &w, nullptr);
      total += w;
    }
    return static_cast<float>(total);
  }

  // Line metrics cover every font the text needed.
  int lineHeight() {
    // Depends on earlier calls to runs() or width(); before them only the primary font counts.
    int h = primary_ ? TTF_FontLineSkip(primary_) : 0;
    if (TTF_Font* f = fallbackInUse()) h = std::max(h, TTF_FontLineSkip(f));
    return h;
  }
  int ascent() {
    int a = primary_ ? TTF_FontAscent(primary_) : 0;
    if (TTF_Font* f = fallbackInUse()) a = std::max(a, TTF_FontAscent(f));
    return a;
  }

 private:
  TTF_Font* fallbackInUse() { return used_ ? FontLibrary::shared().fallback(size_) : nullptr; }

  int size_;
  TTF_Font* primary_;
  bool used_ = false;
};

// Lays the run's coverage over the image at (x, y), "over" in alpha.
void stamp(RenderedText& image, const Run& run, int x, int y) {
  if (run.text.empty()) return;
  SDL_Surface* drawn = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), {255, 255, 255, 255});
  if (!drawn) return;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return;
  // Parts that fall outside the image are cut off here, which keeps the writes within the buffer
  // when text overflows its box.
  for (int sy = 0; sy < rgba->h; ++sy) {
    const int ty = y + sy;
    if (ty < 0 || ty >= image.height) continue;
    // Steps by pitch, as a surface's rows may be padded beyond width * 4.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + sy * rgba->pitch;
    for (int sx = 0; sx < rgba->w; ++sx) {
      const int tx = x + sx;
      if (tx < 0 || tx >= image.width) continue;
      // The text is drawn in white, so only the alpha byte carries its shape.
      const int src = row[sx * 4 + 3];
      uint8_t* dst = &image.rgba[(static_cast<size_t>(ty) * static_cast<size_t>(image.width) + static_cast<size_t>(tx)) * 4];
      // Where runs overlap coverage builds up without passing 255: 128 over 128 gives 128 + 128 *
      // 127 / 255 = 191. All four channels take the value, which makes the pixel white with
      // premultiplied alpha.
      const auto a = static_cast<uint8_t>(src + dst[3] * (255 - src) / 255);
      dst[0] = dst[1] = dst[2] = dst[3] = a;
    }
  }
  SDL_FreeSurface(rgba);
}

struct Layout {
  int fontSize;
  WrappedText wrapped;
  std::vector<float> widths;
  int lineHeight;  // from one line's top to the next
  int fontsLineHeight;
  bool fits;
};

Layout layOut(const std::string& text, const TextStyle& style, int fontSize) {
  TextStyle sized = style;
  sized.fontSize = static_cast<float>(fontSize);
  FontSet fonts(sized);
  Layout layout{fontSize, wrapText(text, style.box.width, [&](std::string_view s) { return fonts.width(s); }), {}, 0, 0,
                true};
  for (const std::string& line : layout.wrapped.lines) layout.widths.push_back(fonts.width(line));
  // Read after the wrapping and widths above, which have by then shown the font set every line.
  layout.fontsLineHeight = fonts.lineHeight();
  layout.lineHeight = style.lineHeight > 0 ? static_cast<int>(std::lround(style.lineHeight)) : layout.fontsLineHeight;
  const float height = static_cast<float>(layout.lineHeight) * static_cast<float>(layout.wrapped.lines.size());
  // A box height of zero or less sets no limit; a word split to fit the width counts as not
  // fitting, so a smaller size is tried.
  layout.fits = !layout.wrapped.splitsAWord && (style.box.height <= 0 || height <= style.box.height);
  return layout;
}

// The first size from the label's own down to the smallest shrink at which
// the text fits its box, else the smallest.
Layout fittedLayout(const std::string& text, const TextStyle& style) {
  const int size = std::max(1, static_cast<int>(std::lround(style.fontSize)));
  Layout layout = layOut(text, style, size);
  // Without a box width the text is never shrunk, even when it is too tall for the box; overflows
  // then reports it.
  if (style.box.width <= 0 || text.empty()) return layout;
  const int smallest = std::max(1, static_cast<int>(std::ceil(static_cast<float>(size) * kSmallestShrink)));
  // Each size is wrapped afresh, because smaller characters can change where the lines break.
  for (int smaller = size - 1; !layout.fits && smaller >= smallest; --smaller) layout = layOut(text, style, smaller);
  return layout;
}

// A box given in full is the image; else the text's own extent is.
Size canvasOf(const RenderedText& text, const TextStyle& style) {
  const bool boxed = style.box.width > 0 && style.box.height > 0;
  // With only one side given, the canvas is the text's extent and the other side merely steers
  // wrapping or shrinking.
  return boxed ? style.box : text.textSize;
}

// Everything but the pixels, and the layout that draws them.
struct Placed {
  RenderedText out;
  Layout layout;
};

Placed place(const std::string& text, const TextStyle& style) {
  Placed placed{{}, fittedLayout(text, style)};
  RenderedText& out = placed.out;
  const Layout& layout = placed.layout;
  out.lines = layout.wrapped.lines;
  out.fontSize = static_cast<float>(layout.fontSize);
  out.overflows = !layout.fits;

  const bool empty = text.empty();
  // Empty text is handled apart, so it has no extent whatever its layout holds.
  out.textSize = {empty ? 0 : *std::max_element(layout.widths.begin(), layout.widths.end()),
                  empty ? 0 : static_cast<float>(layout.lineHeight * static_cast<int>(out.lines.size()))};
  const Size canvas = canvasOf(out, style);
  // Rounded up so a fractional extent keeps its last pixels: 40.2 becomes 41.
  out.width = static_cast<int>(std::ceil(canvas.width));
  out.height = static_cast<int>(std::ceil(canvas.height));
  return placed;
}

}  // namespace

RenderedText measureSystemText(const std::string& text, const TextStyle& style) { return place(text, style).out; }

RenderedText renderSystemText(const std::string& text, const TextStyle& style) {
  Placed placed = place(text, style);
  RenderedText& out = placed.out;
  const Layout& layout = placed.layout;
  const int lineHeight = layout.lineHeight;
  // Cleared before the early return, so even empty text in a full box yields a transparent image
  // of the box's size.
  out.rgba.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4, 0);
  if (text.empty() || out.width == 0 || out.height == 0) return out;

  const Size canvas = canvasOf(out, style);
  TextStyle sized = style;
  sized.fontSize = out.fontSize;
  FontSet fonts(sized);
  // This font set is new and knows nothing of the one used for layout; without this pass ascent()
  // below could miss the fallback and set the baseline too high.
  for (const std::string& line : out.lines) fonts.runs(line);  // notes the fallback face the lines need
  const float top = alignedOffset(canvas.height, out.textSize.height, style.vAlign);
  // A set line height centres each line of the fonts' own height in it.
  const int baseline = fonts.ascent() + (lineHeight - layout.fontsLineHeight) / 2;
  for (size_t i = 0; i < out.lines.size(); ++i) {
    float x = alignedOffset(canvas.width, layout.widths[i], style.hAlign);
    const int lineTop = static_cast<int>(std::lround(top)) + lineHeight * static_cast<int>(i);
    for (const Run& run : fonts.runs(out.lines[i])) {
      // A run's surface starts at its font's ascent above the baseline, so subtracting that ascent
      // lines up mixed fonts: with the baseline at 24, a font of ascent 20 starts 4 pixels below
      // the line's top.
      stamp(out, run, static_cast<int>(std::lround(x)), lineTop + baseline - TTF_FontAscent(run.font));
      x += fonts.width(run.text);
    }
  }
  return out;
}

}  // namespace engine
