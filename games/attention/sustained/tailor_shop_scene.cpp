// The tailor's shop: an endless cloth that comes out of the machine embroidered, and bunting that grows along the
// table.
#include "foundation/kit/theme.h"
#include "games/attention/sustained/diorama.h"
#include "games/attention/sustained/sewing_machine_handler.h"

namespace {

using Machine = TailorShop::SewingMachineHandler;

constexpr Color FABRICS[] = {theme::HIGHLIGHT,     Color::Hex(0xF08FA8), Color::Hex(0x8CC5BD),
                             Color::Hex(0xB58BD0), theme::CARD,          Color::Hex(0x7FB2E5)};

// A node for the machine to move, whose children stand as they are drawn while it is at `drawnAt`.
Node& AddCarriage(Node& parent, std::string name, Vec2 drawnAt) {
  // The two offsets cancel out. With the cloth at 1318 its children stand at -1318 + 1318 = 0 from
  // the parent, and at 1288 they stand 30 to the left. The handler can so use its own positions
  // while the parts are placed by the backdrop's.
  return parent.AddChild("Rail", Rect::Centered(-drawnAt)).AddChild(std::move(name), Rect::Centered(drawnAt));
}

void AddRoom(Diorama& diorama) {
  Node& room = diorama.node();
  diorama.Sway(AddPart(room, {"tailor_pendulum", 178, 198, 28, 60}, {{192, 198}}), 11, 2, Diorama::ALWAYS);
  diorama.AddClockAndFan({192, 156}, {382, 164});
  diorama.Drift(AddPart(room, {"cloud", -70, -40, 140, 60}, {{}, {{1130, 186}}, 0.55f}), {22, 0}, 30, Diorama::ALWAYS);
  diorama.AddCat("ginger", {1130, 386}, 0.85f);
  AddPart(room, {"tailor_body", 180, 370, 210, 174});
  diorama.AddHead({"tailor_head", 220, 240, 130, 176}, {285, 396});
  AddPart(room, {"tailor_tea", 1070, 488, 80, 76});
  diorama.AddPuffs({{"steam", -20, -64, 40, 68}, {{1104, 510}, {1108, 510}}, {4, -26}, 4, 0.7f, Diorama::ALWAYS});
  diorama.Spin(AddPart(room, {"sewing_wheel", 906, 274, 176, 176}, {{994, 362}}), -240, Diorama::WITH_FOCUS);
}

// It is long enough for a whole game of stitches.
void AddBolt(Node& carriage) {
  constexpr int LENGTHS = 5;
  constexpr float FIRST_JOIN = 1490, LENGTH = 900;
  AddPart(carriage, {"sewing_cloth", 490, 562, 1100, 94});
  // Each length is 904 wide but they stand 900 apart, so that they overlap by 4 and leave no gap
  // at the joins. The first also overlaps the end of the cloth above, which is at 1590.
  for (int i = 0; i < LENGTHS; ++i)
    AddPart(carriage, {"sewing_cloth_length", 590, 562, 904, 94},
            {{590, 562}, Vec2(FIRST_JOIN + LENGTH * static_cast<float>(i), 562)});
}

// The pattern shows itself as the cloth comes out from under the tailor's hand.
void AddEmbroidery(Diorama& diorama, Node& carriage, const Machine& machine) {
  // Enough for a whole game. The moves of one stitch take 0.5 seconds, so 180 seconds give at most
  // 360 stitches of 10 each, or 3600. With the hand at 430 the pattern is then shown up to 4030,
  // and the last piece reaches from 4010 to 4120. A longer game or a wider stitch needs more
  // pieces, and more cloth.
  constexpr int PIECES = 36, PATTERNS = 4;
  constexpr float FIRST_X = 510, REPEAT = 100, WIDTH = 110, HAND_X = 430;
  for (int i = 0; i < PIECES; ++i) {
    const float left = FIRST_X + REPEAT * static_cast<float>(i);
    Image& piece = AddPicture(carriage, {"embroidery_" + std::to_string(i % PATTERNS + 1), 0, 0, WIDTH, 94},
                              {.at = Vec2(left, 562)});
    piece.fill = Image::Fill::FromLeft;
    // For the first piece, at 510, a sewn length of 80 gives 0, 135 gives a half and 190 gives 1.
    // The cloth moves left as fast as the fill grows, so the edge of the pattern stays at the
    // hand. Pieces not yet reached get less than 0 and finished ones more than 1.
    diorama.Animate([&piece, &machine, left](const Diorama::Mood&) {
      piece.fillAmount = (HAND_X + machine.SewnLength() / BOARD_UNITS - left) / WIDTH;
    });
  }
}

void AddBunting(Diorama& diorama) {
  constexpr int PENNANTS = 17;
  constexpr float WIDTH = 72;
  std::vector<Node*> pennants;
  for (int i = 0; i < PENNANTS; ++i) {
    const Vec2 at(64 + WIDTH * static_cast<float>(i), 706);
    Node& pennant = AddPart(diorama.node(), {"pennant", -38, -4, 76, 80}, {{}, at, 1, FABRICS[i % std::size(FABRICS)]});
    // The last number but one differs among five neighbours, from 2.4 to 2.92, so that they do not
    // all swing in step.
    diorama.Sway(pennant, 2.5f, 2.4f + 0.13f * static_cast<float>(i % 5), Diorama::WITH_FOCUS);
    pennants.push_back(&pennant);
  }
  // Handed over from left to right, the order in which the bunting is laid out.
  diorama.Collect(pennants);
}

}  // namespace

GameBaseC& BuildTailorShop(Diorama& diorama) {
  Node& shop = diorama.node();
  AddRoom(diorama);
  Node& cloth = AddCarriage(shop, "Cloth", {Machine::CLOTH_X_START, 0});
  // Lying inside the cloth, the seam follows it, and can still move on by itself once the cloth
  // has stopped.
  Node& seam = AddCarriage(cloth, "Seam", {Machine::DEFAULT_STITCH_X, 0});
  // The fabric hangs on the seam and not directly on the cloth, so it keeps moving whichever of
  // the two is fed.
  AddBolt(seam);
  // Keeps the embroidery's place before the stitches. It is filled at the end, because the pieces
  // read their progress from the machine.
  Node& embroidery = seam.AddChild("Embroidery");
  const Image& stitch = AddPicture(seam, {"sewing_stitch", 510, 592, 10, 8}, {{510, 592}});
  // Only a model, from which StitchHandler makes its copies and takes the width of a stitch.
  stitch.node().SetActive(false);
  diorama.Sway(AddPart(shop, {"tailor_arms", 174, 410, 294, 186}, {{285, 430}}), 1.6f, 1.1f, Diorama::WITH_FOCUS);

  Node& feet = AddCarriage(shop, "Feet", {0, Machine::FEET_Y_DEFAULT});
  AddPart(feet, {"sewing_foot", 484, 400, 74, 166});
  Node& needle = AddCarriage(shop, "Needle", {0, Machine::NEEDLE_Y_DEFAULT});
  AddPart(needle, {"sewing_needle", 506, 390, 32, 150});
  AddPart(shop, {"sewing_machine", 450, 236, 560, 336});
  diorama.Sway(AddPart(shop, {"sewing_reel", 736, 248, 46, 56}, {{759, 302}}), 4, 0.27f, Diorama::WITH_FOCUS);
  Node& thread = AddPart(shop, {"sewing_thread", 500, 244, 260, 228});
  // Hidden until the machine's InitializeRoutine has lowered the foot.
  thread.SetActive(false);
  Node& lever = AddPart(shop, {"sewing_lever", 506, 312, 44, 40});
  // The lever follows the needle at a quarter of its stroke: from 43 down to -44 the needle moves
  // by 87, and the lever by 21.75. Its resting height is copied now, before anything moves it.
  diorama.Animate([&lever, &needle, rest = lever.rect.position.y](const Diorama::Mood&) {
    lever.rect.position.y = rest + (needle.rect.position.y - Machine::NEEDLE_Y_DEFAULT) / 4;
  });
  diorama.AddPuffs({{"sparkle", -20, -20, 40, 40}, {{585, 540}, {450, 520}, {660, 520}, {610, 490}}, {8, -44}, 1.9f});
  AddBunting(diorama);

  // Made only now, because it needs all the nodes above. The stitch handler sits on the seam, so
  // its copies become the seam's children and move with it.
  auto& machine = shop.Add<Machine>(
      shop.Add<AudioSource>(AudioClip::Sound("SewingMachine"), true),
      Machine::Widgets{cloth, seam, needle, feet, thread, seam.Add<TailorShop::StitchHandler>(stitch)});
  AddEmbroidery(diorama, embroidery, machine);
  return machine;
}
