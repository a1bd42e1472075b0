/*
 * Reads the levels, draws the dishes of a round and keeps the tally of the answers. The pool holds
 * the picture and overlay pairs, and the menu takes a level's kinds from it and then the dishes to
 * serve from those kinds. The tally turns each answer into a remark key while it follows the
 * current run of correct answers.
 */
#include "games/attention/dimsum/dimsum_rules.h"

#include "foundation/util/system_helper.h"
#include "training/activity/response_time.h"

namespace DimsumEatery {
namespace {

// "Correct" and "Wrong" each go on from "...1" to this.
constexpr int LAST_REMARK = 4;

// The first remark has no number. With "Correct", index 0 gives "Correct", 1 gives "Correct1", and
// 4 or more gives "Correct4".
std::string RemarkKey(std::string_view stem, int index) {
  return index == 0 ? std::string(stem) : fmt::format("{}{}", stem, std::min(index, LAST_REMARK));
}

}  // namespace

float DimsumEateryLevelRow::SpeedAt(int combo) const {
  // The higher trigger is tested first. With triggers 5 and 10, a combo of 7 gets the second speed
  // and one of 10 the third.
  return combo >= thirdSpeedTrigger ? thirdSpeed : combo >= secondSpeedTrigger ? secondSpeed : initialSpeed;
}

Result<LevelTable<DimsumEateryLevelRow>> LoadLevels() {
  return LoadLevelTable("dimsum", 1, [](TableRow& row) {
    const auto speed = [&row](std::string_view column) { return row.Float(column, 0.01f, 2); };
    const DimsumEateryLevelRow level{.noOfDimsumTypes = row.Int("Kinds", 2, MAX_DIMSUM_TYPES),
                                     .dimsumToClear = row.Int("Dishes", MAX_DIMSUMPLATES, 99),
                                     .noOfDimsumToHide = row.Int("Hidden", 1, MAX_DIMSUMPLATES - 1),
                                     .incrementPoints = row.Int("Points", 1, 1000),
                                     .passingPercentage = row.Float("PassPercent", 0, 100),
                                     .initialSpeed = speed("Speed1"),
                                     .secondSpeed = speed("Speed2"),
                                     .secondSpeedTrigger = row.Int("Combo2", 1, 99),
                                     .thirdSpeed = speed("Speed3"),
                                     .thirdSpeedTrigger = row.Int("Combo3", 1, 99)};
    // `SpeedAt` relies on this order: with Combo3 below Combo2 the second speed could never be
    // reached.
    row.Require(level.secondSpeedTrigger <= level.thirdSpeedTrigger, "Combo3 is below Combo2");
    return level;
  });
}

std::vector<Dimsum> InitializeDimsumPool(const std::vector<std::string>& sprites,
                                         const std::vector<std::string>& overlays) {
  std::vector<Dimsum> pool;
  // IDs count on through the overlays: with 9 sprites, the second overlay's dishes begin at
  // "dimsum9".
  for (const std::string& overlay : overlays)
    for (const std::string& sprite : sprites) pool.push_back({fmt::format("dimsum{}", pool.size()), sprite, overlay});
  return pool;
}

Menu DrawMenu(const std::vector<Dimsum>& pool, const DimsumEateryLevelRow& level, Random& random) {
  Menu menu{SystemHelper::PickRandomItems(pool, level.noOfDimsumTypes, random)};
  // Each dish is picked anew, so kinds repeat and one may not turn up at all.
  for (int i = 0; i < level.dimsumToClear; ++i) menu.dimsumListToClear.push_back(random.Pick(menu.dimsumTypesToUse));
  return menu;
}

std::string Tally::AddCorrect(Seconds now) {
  ++correctAnswers;
  highestCombo = std::max(highestCombo, ++combo);
  wrongCtr = 0;
  // Only a second or later correct answer in a run has a time to measure. Correct at 3 and 5,
  // wrong at 6, correct at 8 adds just 2.
  if (combo >= 2) timesBetweenCorrectTaps.push_back(now - lastAnswerTime);
  lastAnswerTime = now;
  return RemarkKey("Correct", combo - 1);
}

std::string Tally::AddWrong(Seconds now) {
  ++wrongAnswers;
  CloseCombo();
  lastAnswerTime = now;
  // The key uses the count before this answer, so the first wrong one gives plain "Wrong".
  return RemarkKey("Wrong", std::exchange(wrongCtr, std::min(wrongCtr + 1, LAST_REMARK)));
}

void Tally::CloseCombo() {
  // Runs of 3, 1 and 2 leave `totalCombo` at 5 and `comboBreaks` at 2. A run still open is in
  // neither until this is called.
  if (combo >= 2) {
    totalCombo += combo;
    ++comboBreaks;
  }
  combo = 0;
}

double Tally::SpeedOfProcessing() const { return MeanResponseTime(timesBetweenCorrectTaps).value_or(-1); }

}  // namespace DimsumEatery
