// The app's languages. Every per-language list holds one entry for each, in this order.
#pragma once

#include <array>
#include <optional>
#include <string_view>

// As an argument, `NONE` stands for the current language.
enum class Language { NONE, EN, CN, JP, KR, ZH_TW, TH, DE, HU, ES, TR, PL, ID, MY, RO };

struct LanguageInfo {
  Language id;
  // Names the language's text tables.
  std::string_view code;
  std::string_view locale;
  std::string_view fontFamily;
  std::string_view currency;
  // As the platform names the system's language.
  std::string_view systemName;
};

inline constexpr std::array<LanguageInfo, 14> LANGUAGES{{
    {Language::EN, "EN", "en", "Noto Sans", "$", "English"},
    {Language::CN, "CN", "zh-cn", "Noto Sans,Noto Sans CJK SC", "$", "ChineseSimplified"},
    {Language::JP, "JP", "ja", "Noto Sans,Noto Sans CJK JP", "¥", "Japanese"},
    {Language::KR, "KR", "ko", "Noto Sans,Noto Sans CJK KR", "₩", "Korean"},
    {Language::ZH_TW, "ZH_TW", "zh-tw", "Noto Sans,Noto Sans CJK TC", "$", "ChineseTraditional"},
    {Language::TH, "TH", "th", "Noto Sans,Noto Sans Thai", "฿", "Thai"},
    {Language::DE, "DE", "de", "Noto Sans", "€", "German"},
    {Language::HU, "HU", "hu", "Noto Sans", "Ft", "Hungarian"},
    {Language::ES, "ES", "es", "Noto Sans", "€", "Spanish"},
    {Language::TR, "TR", "tr", "Noto Sans", "₺", "Turkish"},
    {Language::PL, "PL", "pl", "Noto Sans", "zł", "Polish"},
    {Language::ID, "ID", "id", "Noto Sans", "Rp", "Indonesian"},
    {Language::MY, "MY", "ms", "Noto Sans", "RM", "Malay"},
    {Language::RO, "RO", "ro", "Noto Sans", "$", "Romanian"},
}};

// The language's place in a per-language list; English's for a value that names none.
constexpr size_t LanguageIndex(Language language) {
  const int index = static_cast<int>(language) - 1;
  return index >= 0 && index < static_cast<int>(LANGUAGES.size()) ? index : 0;
}

constexpr const LanguageInfo& InfoOf(Language language) { return LANGUAGES[LanguageIndex(language)]; }

// "Chinese" alone stands for the simplified script.
constexpr std::optional<Language> LanguageOfSystem(std::string_view systemName) {
  if (systemName == "Chinese") return Language::CN;
  for (const LanguageInfo& info : LANGUAGES)
    if (info.systemName == systemName) return info.id;
  return std::nullopt;
}

constexpr std::optional<Language> LanguageFromCode(std::string_view code) {
  for (const LanguageInfo& info : LANGUAGES)
    if (info.code == code) return info.id;
  return std::nullopt;
}
