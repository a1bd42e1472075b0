// The player, tour stop and bench scene of Who's Who.
#include "tests/drive/games/whos_who.h"

namespace {

using Game = BrainTrainingActivity_WhosWho;
using Chip = WhosWhoDescriptionChoiceProperties;

// This is the manager's own list, not a copy, so its contents change as the game moves on. Ask for
// it again after playing further.
const std::vector<WhosWhoItemProperties*>& Characters() { return WhosWhoGame().itemManager->currentRoundWhosWhoItems; }

bool IsBarAtRest() {
  const std::vector<Chip*> chips = ChipsOnBar();
  // An empty bar does not count as at rest, nor does one whose controller still holds a tween. The
  // controller is looked up above the first chip and has to be there.
  if (chips.empty() || chips.front()->node().GetInParents<TweenController>()->tweenObject) return false;
  // Each chip must also lie less than 20 units from its own zero in x: 19 passes, 20 does not.
  return std::ranges::all_of(chips,
                             [](const Chip* chip) { return std::abs(chip->PooledObject().rect.position.x) < 20; });
}

// Does nothing while the bar moves, as a chip could slip away from under the finger. The first
// character not yet answered correctly gets the drop, so a wrong player keeps trying the same one.
void TakeTurn(Driver& driver, Game& game, Skill skill) {
  if (game.focusBehavior->IsWaitingToProceed()) return driver.Tap("Proceed");
  if (!IsBarAtRest()) return;
  for (const WhosWhoItemProperties* character : Characters())
    if (!character->isAnsweredCorrectly) return DropOn(driver, *character, skill != Skill::Wrong);
}

void TourReveal(Driver& driver) {
  driver.SettledShot("banner");
  PlayUntilSeen(driver, Skill::Inattentive, "WhosWho_Focus");
  driver.SettledShot("focus");
  // The inattentive player is kept on until the miss shows; only then does the perfect one take
  // over and bring the characters to speak.
  PlayUntilSeen(driver, Skill::Inattentive, "Missed");
  driver.Shot("missed");
  PlayUntilSeen(driver, Skill::Perfect, "Notepad");
  PlayUntilSeen(driver, Skill::Perfect, "SpeechBubble");
  driver.RunFor(8);
  driver.Shot("speech");
  PlayUntilSeen(driver, Skill::Perfect, "Proceed");
  driver.SettledShot("notepads");
}

// Leaves the round with one description wrong.
void TourMatching(Driver& driver, std::string_view place) {
  const auto shot = [&](std::string_view name) { driver.Shot(fmt::format("{}_{}", place, name)); };
  PlayUntilChips(driver);
  // Press and move without a release, so that the chip is still in the air when its picture is
  // taken.
  driver.Press(ChipFor(*Characters().front(), true)->node().WorldBox().Center());
  driver.MoveTo(Characters().front()->Collider().WorldBox().At({0.6f, -0.1f}));
  shot("drag");
  // Cancelling ends the touch without a drop, so the drag above does not count as an answer.
  driver.Send({InputEvent::Type::PointerCancel});
  // One wrong drop, then two right ones on the next characters, so the round needs at least three.
  // The two right drops follow each other without a wait, for the picture of the combo.
  DropOn(driver, *Characters().front(), false);
  driver.RunFor(0.5);
  shot("wrong");
  DropOn(driver, *Characters()[1], true);
  DropOn(driver, *Characters()[2], true);
  driver.RunFor(0.4);
  shot("combo");
  PlayUntil(driver, Skill::Perfect, "the last description", [] { return WhosWhoGame().descriptionRound() == 3; });
  driver.RunFor(2);
  shot("chips");
  PlayUntilSeen(driver, Skill::Perfect, "Banner");
  driver.RunFor(0.6);
  shot("marks");
}

const GamePlayer PLAYER("whos_who", PlayerOf(TakeTurn));

const TourStop TOUR("whos_who", [](Driver& driver) {
  OpenGame(driver, {LocationID::F1WW, 9});
  TourMenuAndInstructions(driver);
  StartGame(driver);
  TourReveal(driver);
  TourMatching(driver, "refrigerator");
  PlayToResults(driver, Skill::Perfect);
  driver.Shot("failed");

  for (const auto& [location, place] : {std::pair{LocationID::F2WW, "breakfast"}, {LocationID::F3WW, "kopitiam"}}) {
    OpenGame(driver, {location, 10});
    StartGame(driver);
    PlayUntilSeen(driver, Skill::Perfect, "Notepad");
    PlayUntilSeen(driver, Skill::Perfect, "SpeechBubble");
    driver.RunFor(13.5);
    driver.Shot(fmt::format("{}_speech", place));
    TourMatching(driver, place);
  }

  OpenGame(driver, {LocationID::F2WW, 1});
  StartGame(driver);
  PlayUntilChips(driver);
  driver.Shot("first_level");
  PlayToResults(driver, Skill::Perfect);
  driver.Shot("passed");
});

// The last sentences of a group, the matching and the marks of the largest round.
const BenchScene BENCH("whos_who", [](Driver& driver) {
  OpenGame(driver, {LocationID::F3WW, 10});
  StartGame(driver);
  // The list may be empty at first, and its last entry may still have an itemID of 0, which counts
  // here as not yet filled in.
  PlayUntil(driver, Skill::Perfect, "the last character",
            [] { return !Characters().empty() && Characters().back()->itemID != 0; });
  PlayFor(driver, Skill::Perfect, 8);
  driver.Measure([&] { PlayUntil(driver, Skill::Perfect, "round 2", [] { return TheGame().CurrentRound() == 2; }); });
});

}  // namespace

std::vector<Chip*> ChipsOnBar() {
  // A copy, so that dropping the inactive chips from it leaves the manager's list whole.
  std::vector<Chip*> chips = WhosWhoGame().descriptionChoiceManager->descriptionChoicesList;
  std::erase_if(chips, [](const Chip* chip) { return !chip->node().IsActive(); });
  return chips;
}

// Searches from the back of the bar for a chip whose text matches the character's line, or does
// not, as asked. With chips A, B, C and a decoy laid out last, B's right chip is B and its wrong
// one the decoy. Once the decoy is gone, the wrong one is C.
Chip* ChipFor(const WhosWhoItemProperties& character, bool right) {
  // The decoy is the last that was laid out.
  const std::vector<Chip*> chips = ChipsOnBar();
  const std::string& said = character.LineOf(WhosWhoGame().descriptionRound()).text.text;
  const auto found =
      std::find_if(chips.rbegin(), chips.rend(), [&](const Chip* chip) { return (chip->text.text == said) == right; });
  return found == chips.rend() ? nullptr : *found;
}

void DropOn(Driver& driver, const WhosWhoItemProperties& character, bool right) {
  Chip* chip = ChipFor(character, right);
  // Fails loudly, because a drop left out would only show up later as a wait that does not end.
  if (!chip) throw DriveError("There is no {} chip for {}.", right ? "right" : "wrong", character.iteminfo->itemName);
  driver.Drag(chip->node(), character.Collider());
}

void PlayUntilSeen(Driver& driver, Skill skill, std::string_view path) {
  PlayUntil(driver, skill, path, [&] { return driver.Sees(path); });
}

// The condition is the one that TakeTurn checks before it touches a chip, so the bar is met as it
// was laid out.
void PlayUntilChips(Driver& driver) { PlayUntil(driver, Skill::Perfect, "the chips", IsBarAtRest); }
