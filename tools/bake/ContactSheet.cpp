/*
 * Lays the items out row by row in a grid of equal tiles under a title line. The grid is worked
 * out from the number of items first, since the image needs its final size before cairo can draw
 * on it. Each tile is then built from back to front: checkerboard, picture, pixel size, and the
 * name below.
 */
#include "tools/bake/ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

constexpr int kTile = 180, kLabel = 28, kPad = 8, kMaxColumns = 14, kTitle = 44;

void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // Squares start inside the area but may reach past its right or bottom edge; the clip cuts them
  // there.
  for (int j = 0; j * 12 < h; ++j)
    for (int i = 0; i * 12 < w; ++i) {
      double v = (i + j) % 2 ? 0.82 : 0.95;
      cairo_set_source_rgb(cr, v, v, v);
      cairo_rectangle(cr, x + i * 12, y + j * 12, 12, 12);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

void label(cairo_t* cr, const std::string& text, double x, double y, double width, double size) {
  cairo_save(cr);
  // y is the baseline, so the clip reaches one text size above it and 0.6 below for descenders. A
  // name wider than its tile is cut off instead of running into the next one.
  cairo_rectangle(cr, x, y - size, width, size * 1.6);
  cairo_clip(cr);
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_set_source_rgb(cr, 0.17, 0.17, 0.23);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
  cairo_restore(cr);
}

}  // namespace

Image contactSheet(const std::string& title, const std::vector<ContactItem>& items) {
  // Near-square sheets read best when the whole group is looked at at once.
  int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(double(items.size()) * 1.2))), 1, kMaxColumns);
  // A single item would get ceil(sqrt(1.2)) = 2 columns and leave one blank. With no items this
  // stays at 1, which keeps the divisions below valid, and the sheet is just the title.
  columns = std::min(columns, std::max(1, static_cast<int>(items.size())));
  // Rounds up so that a part-filled row counts: 17 items in 5 columns give 21 / 5 = 4 rows.
  int rows = static_cast<int>((items.size() + columns - 1) / columns);
  int cell = kTile + kLabel + kPad;
  Image sheet(columns * (kTile + kPad) + kPad, kTitle + rows * cell + kPad);
  auto surface = sheet.surface();
  ContextPtr cr(cairo_create(surface.get()));
  cairo_set_source_rgb(cr.get(), 1, 1, 1);
  cairo_paint(cr.get());
  label(cr.get(), title + " (" + std::to_string(items.size()) + ")", kPad, 30, sheet.width(), 24);
  for (size_t i = 0; i < items.size(); ++i) {
    double x = kPad + double(i % columns) * (kTile + kPad);
    double y = kTitle + double(i / columns) * cell;
    checkerboard(cr.get(), x, y, kTile, kTile);
    const Image& img = items[i].image;
    if (!img.empty()) {
      // The 1.0 stops small pictures from being enlarged. A 360x90 picture is halved to 180x45 and
      // then centred in its tile.
      double scale = std::min({1.0, double(kTile) / img.width(), double(kTile) / img.height()});
      Image copy = img;
      auto src = copy.surface();
      cairo_save(cr.get());
      cairo_translate(cr.get(), x + (kTile - img.width() * scale) / 2, y + (kTile - img.height() * scale) / 2);
      cairo_scale(cr.get(), scale, scale);
      cairo_set_source_surface(cr.get(), src.get(), 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
      cairo_paint(cr.get());
      cairo_restore(cr.get());
      label(cr.get(), std::to_string(img.width()) + "x" + std::to_string(img.height()), x + 2,
            y + kTile - 4, kTile, 11);
    }
    label(cr.get(), items[i].label, x, y + kTile + 16, kTile, 12);
  }
  // Cairo may hold drawing back; the flush completes it before the pixels are used through the
  // image.
  cairo_surface_flush(surface.get());
  return sheet;
}

}  // namespace bake
