#include "platform/display/line_breaks.h"

#include <glib.h>
#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace {

// A Thai phrase between blanks of up to this many letters stays whole; a longer one may break between its words, but
// never so as to leave so few letters of it alone on a line.
constexpr int SHORT_THAI_PHRASE = 16, LEAST_THAI_PIECE = 3;
// The dictionary does not know every Chinese word: characters that it leaves alone, one after another, are taken to
// make a word, up to this many.
constexpr int LONGEST_UNKNOWN_WORD = 6;
// The last line of a Chinese or Japanese paragraph holds at least this many characters besides its marks, so that no
// one character and its full stop stand alone under the rest.
constexpr int LEAST_LAST_LINE = 3;

using Breaker = std::unique_ptr<UBreakIterator, decltype(&ubrk_close)>;

struct Letters {
  gunichar first = 0;
  int count = 0;
};

Letters Scan(std::string_view text) {
  Letters letters;
  for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at))
    if (letters.count++ == 0) letters.first = g_utf8_get_char(at);
  return letters;
}

bool Has(std::string_view text, GUnicodeScript wanted) {
  for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at))
    if (g_unichar_get_script(g_utf8_get_char(at)) == wanted) return true;
  return false;
}

bool IsNumber(std::string_view word) {
  return !word.empty() && g_unichar_isdigit(g_utf8_get_char_validated(word.data(), static_cast<gssize>(word.size())));
}

gunichar LastLetter(std::string_view word) {
  return word.empty() ? 0 : g_utf8_get_char(g_utf8_find_prev_char(word.data(), word.data() + word.size()));
}

// A sentence's mark after a number ends its bond to the next word.
bool EndsAClause(std::string_view word) {
  // With the half-width marks, which Traditional Chinese is shown with.
  static constexpr std::u32string_view MARKS = U",;:!?，、。；：！？｡､";
  return !word.empty() && MARKS.find(static_cast<char32_t>(LastLetter(word))) != std::u32string_view::npos;
}

// A word that stands between a number and the noun it counts, as Romanian's "20 de ani", and takes the noun along.
bool LinksANoun(std::string_view word) { return word == "de"; }

// ICU's dictionary words of Chinese or Japanese. One iterator a language is kept, since making one is slow.
std::vector<std::string_view> DictionaryWords(std::string_view text, const char* language) {
  static std::map<std::string, Breaker> breakers;
  Breaker& breaker = breakers.try_emplace(language, nullptr, &ubrk_close).first->second;
  UErrorCode status = U_ZERO_ERROR;
  if (!breaker) breaker.reset(ubrk_open(UBRK_WORD, language, nullptr, 0, &status));
  if (!breaker || U_FAILURE(status)) return {text};
  UText* utf8 = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
  ubrk_setUText(breaker.get(), utf8, &status);
  std::vector<std::string_view> words;
  for (int begin = ubrk_first(breaker.get()), end = ubrk_next(breaker.get()); end != UBRK_DONE && U_SUCCESS(status);
       begin = end, end = ubrk_next(breaker.get()))
    words.push_back(text.substr(begin, end - begin));
  utext_close(utf8);
  return words;
}

// A Japanese phrase is a word of kanji, katakana, Latin letters or digits, and all the kana, marks and punctuation
// that follow it, so that no particle, ending or small kana begins a line.
bool BeginsAJapanesePhrase(std::string_view word) {
  const Letters letters = Scan(word);
  const GUnicodeScript script = g_unichar_get_script(letters.first);
  if (script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_INHERITED) return false;
  // The mark that lengthens a vowel belongs to the katakana before it.
  if (letters.first == 0x30FC) return false;
  return script != G_UNICODE_SCRIPT_COMMON || g_unichar_isalnum(letters.first) ||
         g_unichar_type(letters.first) == G_UNICODE_OPEN_PUNCTUATION;
}

bool IsKatakana(gunichar letter) {
  return g_unichar_get_script(letter) == G_UNICODE_SCRIPT_KATAKANA || letter == 0x30FC;
}

// A verb's or an adjective's stem that ends in one kana of its own ("読み", "溶き", "高い") goes on into the kanji
// that follow it, as in "読み込む" and "溶き卵"; a particle such as "に" or "を" after a word does not.
bool EndsInAStem(std::string_view phrase) {
  static constexpr std::u32string_view STEM_ENDINGS = U"いきぎしじちぢひびぴみりえけげせぜてべめれ";
  if (phrase.empty()) return false;
  const char* const start = phrase.data();
  const char* last = g_utf8_find_prev_char(start, start + phrase.size());
  if (last == nullptr || last == start) return false;
  const char* before = g_utf8_find_prev_char(start, last);
  return STEM_ENDINGS.find(static_cast<char32_t>(g_utf8_get_char(last))) != std::u32string_view::npos &&
         g_unichar_get_script(g_utf8_get_char(before)) == G_UNICODE_SCRIPT_HAN;
}

// Whether a Japanese word goes on the phrase before it: the dictionary's pieces of one run of katakana ("ペア" and
// "リング") or of one compound stay together.
bool ContinuesAJapanesePhrase(std::string_view phrase, std::string_view word) {
  const gunichar first = g_utf8_get_char_validated(word.data(), static_cast<gssize>(word.size()));
  if (!BeginsAJapanesePhrase(word)) return true;
  if (IsKatakana(first) && IsKatakana(LastLetter(phrase))) return true;
  return g_unichar_get_script(first) == G_UNICODE_SCRIPT_HAN && EndsInAStem(phrase);
}

int CharactersBesidesMarks(std::string_view text) {
  int count = 0;
  for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at))
    if (g_unichar_isalnum(g_utf8_get_char(at))) ++count;
  return count;
}

// `endsParagraph`: nothing but blanks follows the token before a line feed or the end of the text.
void AddCjkRuns(std::string_view token, bool endsParagraph, std::vector<std::string_view>& runs) {
  const bool japanese = Has(token, G_UNICODE_SCRIPT_HIRAGANA) || Has(token, G_UNICODE_SCRIPT_KATAKANA);
  std::vector<std::string_view> words = DictionaryWords(token, japanese ? "ja" : "zh");
  std::vector<std::string_view> phrases;
  bool unknown = false;
  for (const std::string_view word : words) {
    const Letters letters = Scan(word);
    const bool single = letters.count == 1 && g_unichar_get_script(letters.first) == G_UNICODE_SCRIPT_HAN;
    const bool joinsUnknown = single && unknown && Scan(phrases.back()).count < LONGEST_UNKNOWN_WORD;
    const bool joins =
        !phrases.empty() && (japanese ? ContinuesAJapanesePhrase(phrases.back(), word)
                                      : joinsUnknown || IsNumber(phrases.back()) || !g_unichar_isalnum(letters.first));
    unknown = single && (joinsUnknown || !joins);
    if (joins)
      phrases.back() = std::string_view(phrases.back().begin(), word.end());
    else
      phrases.push_back(word);
  }
  if (endsParagraph)
    while (phrases.size() > 1 && CharactersBesidesMarks(phrases.back()) < LEAST_LAST_LINE) {
      const std::string_view last = phrases.back();
      phrases.pop_back();
      phrases.back() = std::string_view(phrases.back().begin(), last.end());
    }
  for (const std::string_view phrase : phrases)
    if (Scan(phrase).count > 1) runs.push_back(phrase);
}

// The first or last `count` letters of a Thai phrase, marks included.
std::string_view ThaiEdge(std::string_view phrase, int count, bool atEnd) {
  const char* end = phrase.data() + phrase.size();
  if (!atEnd) {
    const char* at = phrase.data();
    for (int letters = 0; at < end && (letters < count || g_unichar_ismark(g_utf8_get_char(at)));
         at = g_utf8_next_char(at))
      if (!g_unichar_ismark(g_utf8_get_char(at))) ++letters;
    // Into the next letter, so that the run holds the break after the edge too.
    if (at < end) at = g_utf8_next_char(at);
    return phrase.substr(0, at - phrase.data());
  }
  const char* at = end;
  for (int letters = 0; at > phrase.data() && letters < count;) {
    at = g_utf8_prev_char(at);
    if (!g_unichar_ismark(g_utf8_get_char(at))) ++letters;
  }
  // Back to the letter before, with its marks, so that the run holds the break before the edge too.
  while (at > phrase.data()) {
    at = g_utf8_prev_char(at);
    if (!g_unichar_ismark(g_utf8_get_char(at))) break;
  }
  return phrase.substr(at - phrase.data());
}

void AddThaiRuns(std::string_view phrase, std::vector<std::string_view>& runs) {
  int letters = 0;
  for (const char* at = phrase.data(); at < phrase.data() + phrase.size(); at = g_utf8_next_char(at))
    if (!g_unichar_ismark(g_utf8_get_char(at))) ++letters;
  if (letters <= SHORT_THAI_PHRASE) return runs.push_back(phrase);
  runs.push_back(ThaiEdge(phrase, LEAST_THAI_PIECE, false));
  runs.push_back(ThaiEdge(phrase, LEAST_THAI_PIECE, true));
}

}  // namespace

std::vector<std::string_view> UnbreakableRuns(std::string_view text) {
  struct Token {
    std::string_view word;
    // Whether a blank, and not a line feed, comes after it.
    bool blankAfter;
    bool endsParagraph;
  };
  std::vector<Token> tokens;
  for (size_t begin = 0, end = 0; begin < text.size(); begin = end + 1) {
    end = std::min(text.find_first_of(" \n", begin), text.size());
    const size_t next = std::min(text.find_first_not_of(' ', end), text.size());
    if (end > begin)
      tokens.push_back({text.substr(begin, end - begin), end < text.size() && text[end] == ' ',
                        next == text.size() || text[next] == '\n'});
  }

  std::vector<std::string_view> runs;
  const auto joined = [](std::string_view from, std::string_view to) {
    return std::string_view(from.begin(), to.end());
  };
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string_view word = tokens[i].word;
    if (Has(word, G_UNICODE_SCRIPT_HANGUL)) runs.push_back(word);
    if (Has(word, G_UNICODE_SCRIPT_THAI)) AddThaiRuns(word, runs);
    if (Has(word, G_UNICODE_SCRIPT_HAN) || Has(word, G_UNICODE_SCRIPT_HIRAGANA) || Has(word, G_UNICODE_SCRIPT_KATAKANA))
      AddCjkRuns(word, tokens[i].endsParagraph, runs);
    if (!IsNumber(word)) continue;
    // A number keeps to the word that follows it, or at the end of a clause to the word before it.
    if (tokens[i].blankAfter && i + 1 < tokens.size() && !EndsAClause(word)) {
      const bool linked = LinksANoun(tokens[i + 1].word) && tokens[i + 1].blankAfter && i + 2 < tokens.size();
      runs.push_back(joined(word, tokens[i + (linked ? 2 : 1)].word));
    } else if (i > 0 && tokens[i - 1].blankAfter)
      runs.push_back(joined(tokens[i - 1].word, word));
  }
  return runs;
}
