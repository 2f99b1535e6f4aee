/*
 * Holds one process-wide language code, English until a host sets another, and picks codes from
 * the first two characters of a locale, case-sensitively.
 */
#include "engine/base/DeviceLanguage.h"

namespace engine {
namespace {
int g_language = kLanguageEnglish;
}

int getDeviceLanguage() { return g_language; }

void setDeviceLanguage(int language) { g_language = language; }

int languageFromLocale(const std::string& locale) {
  const std::string prefix = locale.substr(0, 2);
  if (prefix == "zh") return kLanguageChinese;
  if (prefix == "ko") return kLanguageKorean;
  if (prefix == "ja") return kLanguageJapanese;
  return kLanguageEnglish;
}

}  // namespace engine
