#include "games/attention/sustained/sustained_scene.h"

#include "foundation/kit/kit.h"
#include "games/attention/sustained/diorama.h"
#include "games/attention/sustained/sustained_activity.h"
#include "training/activity/activity_scene.h"

namespace {

using Game = BrainTrainingActivity_CGames;

struct Place {
  // Begin the names of its pictures, and end the keys of its texts.
  std::string_view stem, keyEnding;
  GameBaseC& (*build)(Diorama&);
};

constexpr Place PLACES[] = {{"tailor", "Tailor", BuildTailorShop},
                            {"barbecue", "Barbecue", BuildBarbecuePit},
                            {"post_office", "PostOffice", BuildPostOffice}};

std::string Art(const Place& place, std::string_view part) { return fmt::format("sustained/{}_{}", place.stem, part); }
std::string TextKey(const Place& place, std::string_view text) {
  return fmt::format("Sustained_{}_{}", text, place.keyEnding);
}

GameScene SceneOf(LocationID location, const Place& place) {
  return {.location = location,
          .backdrop = Art(place, "backdrop"),
          .texts = {"sustained"},
          .instructions = {{Art(place, "how_to_1"), TextKey(place, "HowTo1")},
                           {Art(place, "how_to_2"), TextKey(place, "HowTo2")},
                           {Art(place, "how_to_3"), "Sustained_HowTo3"}},
          .titleKey = TextKey(place, "Title"),
          .showsLevelAndScore = false,
          .bannerPosition = {0, -270}};
}

}  // namespace

void BuildSustainedScene(Node& root, LocationID location) {
  const Place& place = PLACES[SetOf(location)];
  const ActivityFrame frame = BuildActivityFrame(root, SceneOf(location, place));
  auto& diorama = AddNode<Diorama>(frame.scenery, "Diorama", {});
  GameBaseC& machine = place.build(diorama);
  diorama.Follow(machine);

  Label& timer = AddReadout(frame.hud, "Sustained_Time");
  // In the HUD, the instruction leaves the whole picture free. Its pill is as wide as its words, in the middle of the
  // room that the HUD leaves, and breaks its line only when that room is too narrow.
  Node& room = kit::Row(frame.hud, {}, Rect::Grow(1, {0, theme::CONTROL_HEIGHT}));
  room.name = "Hint";
  Node& pill = kit::Pill(room, Rect::Sized(0, theme::CONTROL_HEIGHT));
  pill.Add<kit::PopIn>();
  Label& instruction = kit::Plain(pill, {}, {.size = 24, .rect = Rect::Sized(0, theme::TOUCH_SIZE)});
  root.Add<Game>(frame.parts, machine, Game::Widgets{timer, instruction, pill},
                 Game::Theme{TextKey(place, "Banner"), TextKey(place, "Hint"), TextKey(place, "Finished")});
}
