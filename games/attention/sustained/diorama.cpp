/*
 * Keeps one mood for the whole scene and plays a list of motions from it. The builders add
 * pictures and register closures through `Animate`; `LateUpdate` then reads the machine, brings
 * the mood up to date and calls the closures in the order they were added. Steady motions run on
 * `time`, and those tied to focus on `energy` or `work`. `Follow` must come before the first
 * update, which uses the machine unchecked.
 */
#include "games/attention/sustained/diorama.h"

#include "foundation/kit/kit.h"
#include "training/activity/activity_scene.h"

namespace {

constexpr Seconds ENERGY_CHANGE = 0.6f;
constexpr Seconds WHOLE_COLLECTION = 170;

// For lengths only: it flips y and scales, but doesn't move the origin.
Vec2 OnBoard(Vec2 length) { return Vec2(length.x, -length.y) * BOARD_UNITS; }

}  // namespace

Image& AddPicture(Node& parent, const Drawing& drawing, const Placing& placing) {
  // The pivot is `about` as a share of the view box. The cook's arm, about (716, 380), gets 26 /
  // 210 = 0.12 across and 124 / 200 = 0.62 down, which is 0.38 from the bottom.
  const Vec2 size{drawing.width, drawing.height}, share = (placing.about - Vec2(drawing.x, drawing.y)) / size;
  Image& image = kit::Picture(parent, "sustained/" + drawing.name,
                              {.pivot = {share.x, 1 - share.y},
                               .position = BackdropToBoard(placing.at.value_or(placing.about)),
                               .size = size * placing.scale * BOARD_UNITS});
  image.color = placing.tint;
  return image;
}

float Wave(Seconds time, Seconds period) { return std::sin(glm::radians(360 * time / period)); }

void Diorama::LateUpdate() {
  mood.time += Time::Delta();
  const float change = (machine->IsWorking() ? 1 : -1) * Time::Delta() / ENERGY_CHANGE;
  mood.energy = std::clamp(mood.energy + change, 0.f, 1.f);
  // Work grows by the energy, so easing in from 0 to 1 counts as about 0.3 seconds, not 0.6.
  if (!machine->paused) mood.work += mood.energy * Time::Delta();
  // Comes after the sum, so that a reset machine shows exactly 0 to the motions, which hides the
  // keepsakes again.
  if (machine->GameState == GameBaseC::STATE::NONE) mood.work = 0;
  // A motion must not call `Animate`: growing the vector would invalidate this loop.
  for (const auto& motion : motions) motion(mood);
}

void Diorama::Sway(Node& part, float degrees, Seconds period, Drive drive) {
  Animate([=, this, &part](const Mood&) { part.rect.rotation = degrees * Strength(drive) * Wave(mood.time, period); });
}

void Diorama::Spin(Node& part, float clockwiseDegreesPerSecond, Drive drive) {
  // With focus the angle comes from the work done, so a part stops where it is and doesn't spring
  // back.
  Animate([=, this, &part](const Mood&) { part.rect.rotation = -clockwiseDegreesPerSecond * Clock(drive); });
}

void Diorama::Drift(Node& part, Vec2 reach, Seconds period, Drive drive) {
  // The rest position is read now, so the part must be in its place before this call.
  Animate([=, this, &part, rest = part.rect.position](const Mood&) {
    part.rect.position = rest + OnBoard(reach) * Wave(Clock(drive), period);
  });
}

void Diorama::AddPuffs(const Puffs& puffs) {
  for (size_t i = 0; i < puffs.sources.size(); ++i) {
    Image& puff = AddPicture(node(), puffs.drawing, {.at = puffs.sources[i]});
    const Color tint = puffs.tints[i % puffs.tints.size()];
    // Spreads the copies evenly over a life: four sources start at 0, 0.25, 0.5 and 0.75. `tints`
    // must not be empty, as its size is a divisor.
    const float lead = static_cast<float>(i) / static_cast<float>(puffs.sources.size());
    Animate([=, this, &puff, source = puff.node().rect.position](const Mood&) {
      const float age = glm::fract(mood.time / puffs.life + lead);
      puff.node().rect.position = source + OnBoard(puffs.travel) * age;
      puff.node().rect.scale = Vec2(glm::mix(puffs.startScale, 1.f, std::sqrt(age)));
      // Fades in over the first eighth of a life and out over the second half. Both ends are at 0,
      // so the jump back to the source isn't seen.
      puff.color = tint.WithAlpha(Strength(puffs.drive) * std::min({age * 8, (1 - age) * 2, 1.f}));
    });
  }
}

void Diorama::AddHead(const Drawing& head, Vec2 neck) {
  Image& face = AddPicture(node(), head, {neck});
  Sway(face.node(), 4, 2.2f, WITH_FOCUS);
  // The calm name is kept from the start, so the ending is never added twice.
  Animate([&face, calm = face.picture](const Mood& now) { face.picture = now.energy > 0.5f ? calm + "_happy" : calm; });
}

void Diorama::AddCat(const std::string& coat, Vec2 seat, float scale) {
  constexpr Vec2 TAIL{34, -10}, NECK{0, -78};
  // The tail comes first, to lie behind the body. Both offsets grow with the cat, so its parts
  // stay joined at any scale.
  Sway(AddPart(node(), {coat + "_cat_tail", -10, -84, 66, 94}, {{}, seat + TAIL * scale, scale}), 12, 3.1f, ALWAYS);
  AddPart(node(), {coat + "_cat", -56, -92, 112, 98}, {{}, seat, scale});
  Sway(AddPart(node(), {coat + "_cat_head", -52, -50, 104, 86}, {{0, 20}, seat + NECK * scale, scale}), 11, 3.7f,
       WITH_FOCUS);
}

void Diorama::AddClockAndFan(Vec2 clock, Vec2 fan) {
  Spin(AddPart(node(), {"clock_hand", -36, -36, 72, 72}, {.at = clock}), 6, ALWAYS);
  Spin(AddPart(node(), {"fan_blades", -50, -50, 100, 100}, {.at = fan}), 300, WITH_FOCUS);
}

void Diorama::Collect(const std::vector<Node*>& keepsakes) {
  for (size_t i = 0; i < keepsakes.size(); ++i) {
    Node& keepsake = *keepsakes[i];
    keepsake.SetActive(false);
    keepsake.Add<kit::PopIn>();
    // Four keepsakes would be due at 42.5, 85, 127.5 and 170 seconds of work.
    const Seconds due = WHOLE_COLLECTION * static_cast<float>(i + 1) / static_cast<float>(keepsakes.size());
    Animate([&keepsake, due](const Mood& now) { keepsake.SetActive(now.work >= due); });
  }
}
