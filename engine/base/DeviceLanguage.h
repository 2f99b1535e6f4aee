// The device language as the platform reports it: a small integer, 1 for
// Chinese, 7 for Korean, 8 for Japanese and 0 for English or anything else.
// Hosts set it at start (the desktop from --lang or the system locale).
#pragma once

#include <string>

namespace engine {

inline constexpr int kLanguageEnglish = 0;
inline constexpr int kLanguageChinese = 1;
inline constexpr int kLanguageKorean = 7;
inline constexpr int kLanguageJapanese = 8;

int getDeviceLanguage();
void setDeviceLanguage(int language);

// "zh", "zh_CN.UTF-8", "ko-KR", "ja" ... to the codes above; anything else is English.
int languageFromLocale(const std::string& locale);

}  // namespace engine
