// The sorting room: parcels ride out of the sorter and under the franking press, and the day's post piles up.
#include "foundation/kit/kit.h"
#include "games/attention/sustained/diorama.h"
#include "games/attention/sustained/machine_handler.h"
#include "training/activity/activity_scene.h"

namespace {

using Machine = PostOffice::MachineHandler;

// The pictures are numbered from 1 to this, and there is one model for each.
constexpr int PARCEL_KINDS = 6;
constexpr Vec2 PARCEL_FOOT{75, 130};
// A new parcel stands inside the sorter, this many of the conveyor's units before its origin.
constexpr Vec2 SORTER{122, 588};
constexpr float START_X = -260;
constexpr float CURTAIN_X = 200, PRESS_X = 810;

// Any index from 0 up will do: 0 gives parcel_1, and 7 gives parcel_2.
Drawing Parcel(int index) { return {fmt::format("parcel_{}", index % PARCEL_KINDS + 1), 0, 0, 150, 130}; }

// Of a parcel's middle, on the backdrop.
float PlaceOf(const Node& parcel) { return SORTER.x + (parcel.rect.position.x - START_X) / BOARD_UNITS; }

// How far the belt has run, on the backdrop.
float Travel(const Machine& machine) {
  // The oldest parcel measures the belt, because it has moved with every step since the start.
  // Until it is listed it is found in curBox, and after a reset there is none, which counts as no
  // travel.
  const Node* first = machine.SpawnedBoxList.empty() ? machine.curBox : machine.SpawnedBoxList.front();
  return first ? PlaceOf(*first) - SORTER.x : 0;
}

// 1 while a parcel is within `near` of that place, and 0 while none is within `far`.
float Nearness(const Machine& machine, float x, float near, float far) {
  // Starting from `far` makes the result 0 when the list is empty. With 30 and 90, a parcel 60
  // away gives 0.5.
  float distance = far;
  for (const Node* parcel : machine.SpawnedBoxList) distance = std::min(distance, std::abs(PlaceOf(*parcel) - x));
  return 1 - glm::smoothstep(near, far, distance);
}

void AddRoom(Diorama& diorama) {
  Node& room = diorama.node();
  diorama.AddClockAndFan({640, 160}, {114, 182});
  diorama.Drift(AddPart(room, {"cloud", -70, -40, 140, 60}, {{}, {{1060, 172}}, 0.7f}), {12, 0}, 26, Diorama::ALWAYS);
  AddPart(room, {"pigeon", -46, -56, 84, 60}, {.at = {{1020, 381}}});
  // The neck is at (18, -32) in the pigeon's own drawing, and (1038, 349) is that point added to
  // the pigeon's place at (1020, 381). Move the two parts together, or the head comes off.
  diorama.Sway(AddPart(room, {"pigeon_head", 6, -70, 44, 48}, {{18, -32}, {{1038, 349}}}), 20, 1.4f,
               Diorama::WITH_FOCUS);
  AddPart(room, {"clerk_body", 530, 384, 226, 160});
  diorama.AddHead({"clerk_head", 576, 256, 128, 172}, {640, 408});
  diorama.Sway(AddPart(room, {"clerk_arm", 444, 366, 146, 140}, {{564, 440}}), 12, 1.6f, Diorama::WITH_FOCUS);
  diorama.AddPuffs({{"envelope", -30, -20, 60, 40}, {{470, 380}, {470, 330}, {440, 400}}, {-150, -150}, 4.8f, 0.9f});
}

void AddBelt(Diorama& diorama, Node& conveyor, const Machine& machine) {
  constexpr int ROLLERS = 12;
  constexpr float SLAT = 40, ROLLER_RADIUS = 22;
  // Starts one slat to the left of where it is drawn, because the animation pushes it to the right
  // by up to a slat.
  Node& belt = AddPart(conveyor, {"conveyor_belt", -300, 550, 1920, 44}, {.at = Vec2(-SLAT, 0)});
  std::vector<Node*> rollers;
  for (int i = 0; i < ROLLERS; ++i)
    rollers.push_back(&AddPart(conveyor, {"conveyor_roller", -22, -22, 44, 44}, {.at = Vec2(240 + 120 * i, 626)}));
  // The rollers are captured by value, since the local vector ends with this function while the
  // animation runs on.
  diorama.Animate([&machine, &belt, rollers, rest = belt.rect.position.x](const Diorama::Mood&) {
    // Only the part of a slat is used, so the belt never runs out: a travel of 90 shifts it by 10.
    // The jump back at each full slat goes unseen only if the drawing repeats every 40.
    belt.rect.position.x = rest + std::fmod(Travel(machine), SLAT) * BOARD_UNITS;
    // Distance over radius is an angle in radians, so the rims keep up with the belt. A travel of
    // 44 turns a roller by 2 radians, about 115 degrees.
    for (Node* roller : rollers) roller->rect.rotation = -glm::degrees(Travel(machine) / ROLLER_RADIUS);
  });
}

void AddSorter(Diorama& diorama, const Machine& machine) {
  Node& room = diorama.node();
  Node& curtain = AddPart(room, {"conveyor_curtain", 164, 378, 40, 206}, {{184, 380}});
  AddPart(room, {"conveyor_hood", -300, 330, 510, 330});
  Node& pointer = AddPart(room, {"conveyor_needle", 12, 482, 56, 56}, {{40, 510}});
  Image& lamp = AddPicture(room, {"conveyor_lamp", 85, 506, 36, 36});
  diorama.Animate([&machine, &curtain, &pointer, &lamp](const Diorama::Mood& mood) {
    // Fully lifted while a parcel's middle is within 30 of x 220, and straight from 90 away. A new
    // parcel's middle is at 122, which is 98 away, so it does not stir the curtain yet.
    curtain.rect.rotation = 16 * Nearness(machine, CURTAIN_X + 20, 30, 90);
    // The pointer rests at 60 degrees without energy and swings to about -50 at full energy. The
    // quiver is multiplied by the energy too, so it dies down with it.
    pointer.rect.rotation = 60 - mood.energy * (110 + 6 * Wave(mood.time, 0.5f));
    lamp.color.a = mood.energy;
  });
}

void Frank(Node& parcel) {
  const Rect rect{.position = {-30, -8}, .size = Vec2(68, 40) * BOARD_UNITS, .rotation = 8};
  // As a child of the parcel the postmark rides along with it. It is also the sign by which
  // AddPress knows that a parcel has been franked, so a parcel must have no other children.
  kit::Picture(parcel, "sustained/postmark", rect).node().Add<kit::PopIn>();
}

void AddPress(Diorama& diorama, const Machine& machine) {
  constexpr float STROKE = 56;
  Node& room = diorama.node();
  Node& stamp = AddPart(room, {"press_stamp", 770, 300, 80, 116});
  AddPart(room, {"press_frame", 750, 272, 180, 390});
  const Drawing gear{"conveyor_gear", -36, -36, 72, 72};
  diorama.Spin(AddPart(room, gear, {{}, {{800, 328}}, 0.75f}), 110, Diorama::WITH_FOCUS);
  diorama.Spin(AddPart(room, gear, {{}, {{850, 330}}, 0.55f}), -150, Diorama::WITH_FOCUS);
  diorama.Animate([&machine, &stamp, raised = stamp.rect.position.y](const Diorama::Mood&) {
    // The stamp is fully down while a parcel is within 4 of the press, and up again from 24 away.
    stamp.rect.position.y = raised - STROKE * BOARD_UNITS * Nearness(machine, PRESS_X, 4, 24);
    // A parcel can pass the press between two frames, hence the test for at or beyond it instead
    // of an exact match. The test for children keeps it to one postmark.
    for (Node* parcel : machine.SpawnedBoxList)
      if (PlaceOf(*parcel) >= PRESS_X && parcel->children().empty()) Frank(*parcel);
  });
}

void AddPile(Diorama& diorama) {
  constexpr int BOTTOM_ROW = 10, TOP_ROW = 7;
  std::vector<Node*> pile;
  for (int i = 0; i < BOTTOM_ROW + TOP_ROW; ++i) {
    // The top row begins 108 further right, which is one and a half spacings of 72, so its parcels
    // sit over the gaps between those below.
    const Vec2 at = i < BOTTOM_ROW ? Vec2(300 + 72 * i, 792) : Vec2(408 + 72 * (i - BOTTOM_ROW), 748);
    pile.push_back(&AddPart(diorama.node(), Parcel(i), {PARCEL_FOOT, at, 0.52f}));
  }
  // The bottom row comes first in the list.
  diorama.Collect(pile);
}

}  // namespace

GameBaseC& BuildPostOffice(Diorama& diorama) {
  Node& room = diorama.node();
  AddRoom(diorama);
  // Added empty to keep its place before the parcels among the room's children. The belt that goes
  // into it needs the machine, which in turn needs the parcels' node.
  Node& conveyor = room.AddChild("Conveyor");
  // Shifted against START_X, so that a child at x -260 stands exactly at the sorter's point.
  // PlaceOf counts on this.
  Machine::Widgets parcels{room.AddChild("Parcels", Rect::Centered(BackdropToBoard(SORTER) - Vec2(START_X, 0)))};
  for (int kind = 0; kind < PARCEL_KINDS; ++kind) {
    const Image& model = *parcels.BoxPools.emplace_back(&AddPicture(room, Parcel(kind), {PARCEL_FOOT}));
    // This is where each copy starts under the parcels' node. The model itself is never shown, so
    // its own place in the room does not matter.
    model.node().rect.position = {START_X, 0};
    model.node().SetActive(false);
  }
  auto& machine = room.Add<Machine>(room.Add<AudioSource>(AudioClip::Sound("Conveyor"), true), std::move(parcels));
  AddBelt(diorama, conveyor, machine);
  AddSorter(diorama, machine);
  AddPress(diorama, machine);
  AddPile(diorama);
  return machine;
}
