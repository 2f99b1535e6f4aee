/*
 * Reads leading numbers with the C library and fits the results to what callers expect.
 */
#include "engine/base/NumberText.h"

#include <locale.h>

#include <climits>
#include <cstdlib>

namespace engine {
namespace {
locale_t cLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}
}  // namespace

int parseLeadingInt(const std::string& text) {
  // strtoll stops at the limits of long long, so even a very long run of digits reaches the clamps
  // below.
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

double parseLeadingDouble(const std::string& text, size_t* consumed) {
  char* end = nullptr;
  const double value = strtod_l(text.c_str(), &end, cLocale());
  // Leading white space counts: " 1.5x" gives 4.
  if (consumed) *consumed = static_cast<size_t>(end - text.c_str());
  return value;
}

}  // namespace engine
