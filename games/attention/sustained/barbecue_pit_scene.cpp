// The barbecue on the beach: grill after grill is cooked and served, under a sky that fills with lanterns.
#include "foundation/kit/motion.h"
#include "games/attention/sustained/diorama.h"
#include "games/attention/sustained/grill_handler.h"
#include "training/activity/activity_scene.h"

namespace {

using Machine = BBQ::GrillHandler;

// The origin is the middle of the top edge, so a lantern swings from where it hangs.
const Drawing LANTERN{"lantern", -34, 0, 68, 110};
constexpr int THIRDS = 3;

void AddSky(Diorama& diorama) {
  // They appear in this order. `Collect` spreads the 17 over 170 seconds of work, which makes one
  // every ten seconds.
  constexpr Vec2 SKY_LANTERNS[] = {{470, 250}, {790, 216}, {390, 118}, {900, 112}, {210, 300}, {1090, 310},
                                   {540, 108}, {740, 104}, {380, 280}, {960, 236}, {40, 110},  {1240, 104},
                                   {300, 96},  {990, 92},  {520, 212}, {820, 120}, {640, 96}};
  // Three sources share a life of 4.5 seconds, so a firework opens every 1.5 seconds, each source
  // with its own tint.
  diorama.AddPuffs({.drawing = {"firework", -90, -90, 180, 180},
                    .sources = {{430, 150}, {880, 130}, {250, 120}},
                    .travel = {0, 14},
                    .life = 4.5f,
                    .startScale = 0,
                    .tints = {Color::Hex(0xFFE07A), Color::Hex(0xBFF2EA), Color::Hex(0xFFD0DC)}});
  std::vector<Node*> lanterns;
  for (const Vec2& at : SKY_LANTERNS) {
    // Runs 0, 1, 2, 3 and round again, for sideways reaches of 5, 2, -1 and -4 and periods of 6 to
    // 9 seconds. Neighbours in the list therefore don't move as one.
    const auto variety = static_cast<float>(lanterns.size() % 4);
    lanterns.push_back(&AddPart(diorama.node(), {"sky_lantern", -30, -34, 60, 68}, {.at = at}));
    diorama.Drift(*lanterns.back(), {5 - 3 * variety, 7}, 6 + variety, Diorama::ALWAYS);
  }
  diorama.Collect(lanterns);
}

void AddBeach(Diorama& diorama) {
  Node& beach = diorama.node();
  Node& boat = AddPart(beach, {"sailing_boat", -44, -78, 88, 92}, {{}, {{300, 400}}, 0.8f});
  // `Sway` writes only the rotation and `Drift` only the position, so a part can have one of each.
  // A second `Drift` would overwrite the first.
  diorama.Sway(boat, 4, 4.3f, Diorama::ALWAYS);
  diorama.Drift(boat, {90, 0}, 80, Diorama::ALWAYS);
  for (const auto& [at, scale] : {std::pair{Vec2(900, 280), 1.f}, {{950, 256}, 0.7f}}) {
    Node& bird = AddPart(beach, {"bird", -24, -14, 48, 24}, {{}, at, scale});
    // The smaller bird also has the shorter periods: 23 * 0.7 = 16.1 seconds for its flight.
    diorama.Drift(bird, {70, -14}, 23 * scale, Diorama::ALWAYS);
    diorama.Sway(bird, 12, 2 * scale, Diorama::ALWAYS);
  }
  diorama.Sway(AddPart(beach, LANTERN, {.at = {{305, 174}}}), 6, 3.4f, Diorama::ALWAYS);
  diorama.Sway(AddPart(beach, LANTERN, {.at = {{1050, 176}}}), 6, 3.9f, Diorama::ALWAYS);
  Node& crab = AddPart(beach, {"crab", -36, -30, 72, 50}, {.at = {{1130, 760}}});
  // This runs on the clock of work, so the crab halts where it is when focus is lost, while its
  // sway dies down to upright.
  diorama.Drift(crab, {90, 0}, 11, Diorama::WITH_FOCUS);
  diorama.Sway(crab, 7, 0.4f, Diorama::WITH_FOCUS);
  diorama.Sway(AddPart(beach, {"barbecue_guest", 1086, 392, 140, 170}, {{1156, 560}}), 2, 1.3f, Diorama::WITH_FOCUS);
  diorama.AddCat("grey", {146, 628}, 1);
  // The body comes before the head and the arm, which lie over it.
  AddPart(beach, {"cook_body", 520, 320, 250, 166});
  diorama.AddHead({"cook_head", 560, 186, 160, 180}, {640, 346});
  diorama.Sway(AddPart(beach, {"cook_arm", 690, 256, 210, 200}, {{716, 380}}), 11, 0.8f, Diorama::WITH_FOCUS);
}

OpacityGroup& AddCoals(Node& pit, const char* picture) {
  auto& group = AddNode<OpacityGroup>(pit, picture, {});
  // Each is 300 wide and starts 200 after the last, so they overlap by 100 and span 290 to 990,
  // the width of the grate.
  for (int i = 0; i < THIRDS; ++i) AddPart(group.node(), {picture, 0, 0, 300, 260}, {.at = Vec2(290 + 200 * i, 470)});
  return group;
}

OpacityGroup& AddFlames(Diorama& diorama) {
  auto& group = AddNode<OpacityGroup>(diorama.node(), "Flames", {});
  for (int i = 0; i < 2 * THIRDS; ++i) {
    // The first row stands behind the food, the second in the pit's mouth.
    const bool behind = i < THIRDS;
    const Vec2 foot = behind ? Vec2(450 + 190 * i, 526) : Vec2(440 + 200 * (i - THIRDS), 694);
    const Vec2 shape = behind ? Vec2(1) : Vec2(0.8f, 0.6f);
    // The rows take pictures 1, 2, 3 and 2, 3, 1, so no flame stands in front of its own twin. The
    // pivot is the middle of the foot, so flames grow upwards.
    Node& flames =
        AddPart(group.node(), {fmt::format("barbecue_flames_{}", (i + i / THIRDS) % THIRDS + 1), 0, 0, 240, 130},
                {{120, 130}, foot});
    diorama.Animate([&flames, &group, shape, lead = static_cast<float>(i) * 0.37f](const Diorama::Mood& mood) {
      // Two waves of unlike periods keep the flicker from looking regular, and `lead` keeps the
      // six flames out of step. The sum stays within 0.13 of 0.
      const float flicker = 0.08f * Wave(mood.time + lead, 0.7f) + 0.05f * Wave(mood.time - lead, 0.43f);
      // A flame narrows a little as it rises, and sinks to half its height as the group fades out.
      flames.rect.scale = shape * Vec2(1 - flicker / 4, (1 + flicker) * glm::mix(0.5f, 1.f, group.alpha));
    });
  }
  return group;
}

// What is done flies to the picnic table, while the next lot is laid on the grate.
void Serve(Image& served, Image& raw) {
  constexpr Seconds FLIGHT = 1.3f;
  constexpr float ARC = 220;
  // The start is taken from the raw food, because `served` still lies at the table after an
  // earlier flight.
  const Vec2 from = raw.node().rect.position, table = BackdropToBoard({1140, 566});
  Tween::Value(served.node(), 0, 1, FLIGHT, [=, &served, &raw](float t) {
    // A period of 2 gives half a wave over the flight: 0 at the start, 220 up at the middle and 0
    // again at the end.
    served.node().rect.position = glm::mix(from, table, t) + Vec2(0, ARC * Wave(t, 2));
    served.node().rect.scale = Vec2(glm::mix(1.f, 0.2f, t));
    // The new lot stays hidden for the first 60% of the flight, and is full when it ends.
    raw.color.a = glm::smoothstep(0.6f, 1.f, t);
    // Ends at 0, so the served copy is out of sight until the next flight.
    served.color.a = 1 - glm::smoothstep(0.85f, 1.f, t);
  });
}

void AddFood(Diorama& diorama) {
  constexpr Seconds COOKING_TIME = 18;
  const auto add = [&diorama](const char* picture) -> Image& {
    return AddPicture(diorama.node(), {picture, 320, 462, 640, 136}, {{640, 530}});
  };
  // The cooked food lies over the raw and hides it as it fades in. The served copy is a third
  // picture, free to fly off while the other two start again.
  Image &raw = add("barbecue_food_raw"), &cooked = add("barbecue_food_cooked"), &served = add("barbecue_food_cooked");
  served.color.a = 0;
  diorama.Animate([&raw, &cooked, &served, lot = 0](const Diorama::Mood& mood) mutable {
    const float lots = mood.work / COOKING_TIME;
    // Browning runs from 1.8 to 14.4 seconds of each 18, and the food then stays done until it is
    // served.
    cooked.color.a = glm::smoothstep(0.1f, 0.8f, glm::fract(lots));
    // True once for each new whole number: from 0.99 to 1.01 lots, 1 > 0 serves, and the next
    // frame's 1 > 1 doesn't. When work falls back to 0 nothing is served, and `lot` starts again
    // from 0.
    if (const int now = static_cast<int>(lots); now > std::exchange(lot, now)) Serve(served, raw);
  });
}

}  // namespace

GameBaseC& BuildBarbecuePit(Diorama& diorama) {
  Node& pit = diorama.node();
  AddSky(diorama);
  AddBeach(diorama);
  // A braced list is evaluated from left to right, so glow, heat and flames are added in that
  // order. The grate and the food follow, to lie over them.
  Machine::Widgets fire{{&AddCoals(pit, "barbecue_glow")}, {&AddCoals(pit, "barbecue_heat")}, {&AddFlames(diorama)}};
  AddPart(pit, {"barbecue_grate", 290, 488, 700, 100});
  AddFood(diorama);
  // The drawing's y runs down, so a negative travel rises.
  diorama.AddPuffs({{"smoke", -50, -44, 100, 84}, {{420, 430}, {900, 440}, {470, 420}, {400, 440}}, {20, -190}, 4.2f});
  diorama.AddPuffs({{"spark", -8, -8, 16, 16},
                    {{380, 450}, {760, 440}, {520, 430}, {900, 450}, {450, 440}, {830, 430}},
                    {14, -130},
                    1.7f});
  return pit.Add<Machine>(pit.Add<AudioSource>(AudioClip::Sound("Grill"), true), std::move(fire));
}
