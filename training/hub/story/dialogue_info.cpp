/*
 * Turns a dialogue's line table into checked lines, and loads the texts that their keys stand for.
 * Parsing is all or nothing: rows collect in a local list that replaces `dialogueLines` only when
 * every one has passed. The character pictures must be set beforehand, as their number limits
 * which characters a row may name.
 */
#include "training/hub/story/dialogue_info.h"

#include <algorithm>
#include <array>

#include "engine/core/assets.h"
#include "foundation/text/text_manager.h"
#include "foundation/util/csv_handler.h"
#include "platform/strings.h"

namespace {

constexpr size_t FIRST_ANSWER_COLUMN = 2;

Result<DialogueLine> ParseLine(const CsvRow& row, int characterCount) {
  const std::optional<int> character = ParseInt(row[0]);
  // With four pictures, the values from -1, the user, to 3 are accepted.
  if (!character || *character < DialogueLine::USER || *character >= characterCount)
    return Fail("there is no character {}", row[0]);
  if (row.size() < FIRST_ANSWER_COLUMN || Trim(row[1]).empty()) return Fail("the line has no key");

  DialogueLine line{*character, row[1]};
  // The first answer cell alone decides: if it is missing or blank, the line is plain speech and
  // later cells are ignored.
  if (row.size() > FIRST_ANSWER_COLUMN && !Trim(row[FIRST_ANSWER_COLUMN]).empty())
    line.answerChoicesMessageKeys.assign(row.begin() + FIRST_ANSWER_COLUMN, row.end());
  if (line.IsQuestion() && std::ssize(line.answerChoicesMessageKeys) < DialogueInfo::ANSWER_COUNT)
    return Fail("a question needs {} answers", DialogueInfo::ANSWER_COUNT);
  return line;
}

// English stands in for a language that the table has no column for.
Language LanguageToTellIn(const TextAsset& texts) {
  const CsvRows rows = texts.Rows();
  const Language wanted = TextManager::CurrentLanguage();
  // One column stands before the languages, hence the + 1: a language with index 1 needs at least
  // three columns.
  return !rows.empty() && rows.front().size() > LanguageIndex(wanted) + 1 ? wanted : Language::EN;
}

}  // namespace

Status DialogueInfo::ReadDialogueLinesFromCsv() {
  // ParseLines clears the lines too, but is not reached when the file can't be read.
  dialogueLines.clear();
  const Result<std::string> csv = ReadTextAsset(dialogueLinesCsv);
  if (!csv) return Failure{csv.error()};
  if (Status parsed = ParseLines(*csv); !parsed) return parsed;

  const TextAsset& texts = TextManager::instance->dialogueTableList.at(1) =
      TextAsset::Load(dialogueLinesLocalizationCsv);
  TextManager::instance->UpdateDialogueDictionary(LanguageToTellIn(texts));
  return {};
}

Status DialogueInfo::ParseLines(std::string_view csv) {
  dialogueLines.clear();
  std::vector<DialogueLine> lines;
  for (const CsvRow& row : CSVHandler::CsvToStringArr2D(csv, 1, ',')) {
    Result<DialogueLine> line = ParseLine(row, static_cast<int>(characterSprites.size()));
    // Rows are counted from 1 and the header is the first, so a failure after three good rows
    // names row 5.
    if (!line) return Fail("{}, row {}: {}", dialogueLinesCsv, lines.size() + 2, line.error());
    lines.push_back(std::move(*line));
  }
  if (lines.empty()) return Fail("{} has no lines", dialogueLinesCsv);
  dialogueLines = std::move(lines);
  return {};
}

const std::string& DialogueInfo::GetCharacterName(int index) const {
  // A negative index becomes a huge size_t, so it gives the last name as well.
  return characterNames.at(std::min<size_t>(index, characterNames.size() - 1));
}

// "story/cook" with Mood::Happy gives "story/cook_happy". The index must be that of a character:
// `at` throws for USER.
std::string DialogueInfo::GetCharacterSprite(int index, Mood mood) const {
  constexpr std::array MOODS{"neutral", "talking", "happy"};
  return fmt::format("{}_{}", characterSprites.at(index), MOODS.at(static_cast<size_t>(mood)));
}
