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
};

inline constexpr std::array<LanguageInfo, 14> LANGUAGES{{
    {Language::EN, "EN", "en", "Noto Sans", "$"},
    {Language::CN, "CN", "zh-cn", "Noto Sans,Noto Sans CJK SC", "$"},
    {Language::JP, "JP", "ja", "Noto Sans,Noto Sans CJK JP", "¥"},
    {Language::KR, "KR", "ko", "Noto Sans,Noto Sans CJK KR", "₩"},
    {Language::ZH_TW, "ZH_TW", "zh-tw", "Noto Sans,Noto Sans CJK TC", "$"},
    {Language::TH, "TH", "th", "Noto Sans,Noto Sans Thai", "฿"},
    {Language::DE, "DE", "de", "Noto Sans", "€"},
    {Language::HU, "HU", "hu", "Noto Sans", "Ft"},
    {Language::ES, "ES", "es", "Noto Sans", "€"},
    {Language::TR, "TR", "tr", "Noto Sans", "₺"},
    {Language::PL, "PL", "pl", "Noto Sans", "zł"},
    {Language::ID, "ID", "id", "Noto Sans", "Rp"},
    {Language::MY, "MY", "ms", "Noto Sans", "RM"},
    {Language::RO, "RO", "ro", "Noto Sans", "$"},
}};

// The language's place in a per-language list; English's for a value that names none.
constexpr size_t LanguageIndex(Language language) {
  const int index = static_cast<int>(language) - 1;
  return index >= 0 && index < static_cast<int>(LANGUAGES.size()) ? index : 0;
}

constexpr const LanguageInfo& InfoOf(Language language) { return LANGUAGES[LanguageIndex(language)]; }

constexpr std::optional<Language> LanguageFromCode(std::string_view code) {
  for (const LanguageInfo& info : LANGUAGES)
    if (info.code == code) return info.id;
  return std::nullopt;
}
