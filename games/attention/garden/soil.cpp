/*
 * Runs one plot through a round and shows its state by switching layers of pictures. Reset lays
 * out the dealt plot, Dress picks the pictures for a seed, Plant and Water record the moves, and
 * Bloom plays the growth. A planted plot blooms as soon as it is watered; one that lacks no water
 * when planted is marked b_correct and waits for a call to Grow.
 */
#include "games/attention/garden/soil.h"

#include "foundation/kit/texts.h"
#include "games/attention/garden/garden_motion.h"

namespace FlowerGarden {
namespace {

constexpr int GROWTH_STAGES = 3;
// Each kind of seed grows at its own pace.
constexpr Seconds FIRST_STAGE_TIME = 0.3f, STAGE_TIME_PER_KIND = 0.04f;
// Egg wash and wafers take this long to go on.
constexpr Seconds DRESSING_TIME = 2;
constexpr Seconds VERDICT_TIME = 0.9f;

}  // namespace

void Soil::Reset(const DealtPlot& plot) {
  mySoil = plot.soil;
  allocated = plot.allocated;
  b_water = plot.needsWater;
  b_planted = b_correct = b_grow = false;

  widgets.soilImage.picture = look.Picture("soil", static_cast<int>(mySoil));
  ShowSoil(0);
  for (const Image* layer : {&widgets.bakedBread, &widgets.watered, &widgets.seed, &widgets.topping, &widgets.flower})
    layer->node().SetActive(false);
  // The verdict's parent is the badge that FlashVerdict shows and hides, so the whole badge is
  // switched, not just the mark.
  widgets.verdict.node().parent()->SetActive(false);
  HideWaterMark();
}

// A cross-fade: at 0.25 the soil is a quarter visible and the bare plot three quarters.
void Soil::ShowSoil(float alpha) const {
  widgets.soilImage.color = WHITE.WithAlpha(alpha);
  widgets.bare.color = WHITE.WithAlpha(1 - alpha);
}

void Soil::ShowWaterMark(bool blinking) const {
  Node& mark = widgets.water.node();
  mark.SetActive(true);
  widgets.water.ResetBlink();
  widgets.water.blink = blinking;
  if (blinking) return;
  // A steady mark has no blink to drive its opacity, so it is set to full here.
  mark.Get<OpacityGroup>()->alpha = 1;
  Spring(mark, 0);
}

void Soil::ShowVerdict(bool right) {
  kit::SetMark(widgets.verdict, right);
  // Restarted through its handle, since an earlier flash still waiting would hide the new badge
  // too soon.
  RestartRoutine(verdictShowing, FlashVerdict());
}

Routine Soil::FlashVerdict() {
  Node& badge = *widgets.verdict.node().parent();
  badge.SetActive(true);
  Spring(badge, 0);
  co_await WaitInPlay(VERDICT_TIME);
  badge.SetActive(false);
}

void Soil::Dress(int seedKind) const {
  widgets.seed.picture = look.Picture("sown", seedKind);
  // Only chosen here; the baked picture stays hidden until Bloom's last stage.
  if (look.type == WaterType::EggWash) widgets.bakedBread.picture = look.Picture("baked", static_cast<int>(mySoil));
  if (look.type == WaterType::Wafer) {
    widgets.topping.picture = look.Picture("topping", seedKind);
    widgets.topping.node().SetActive(true);
  }
}

void Soil::Plant(int seedKind) {
  plantedKind = seedKind;
  b_planted = true;
  // Also true when the plot was watered before planting, because Water clears b_water.
  b_correct = !b_water;
  widgets.seed.node().SetActive(true);
  Spring(widgets.seed.node(), 0.3f);
}

void Soil::Water() {
  b_water = false;
  widgets.watered.node().SetActive(true);
  // A plot watered before it is planted does not bloom here. Egg wash and wafers get two seconds
  // to go on first.
  if (b_planted) Grow(look.type == WaterType::Water ? 0 : DRESSING_TIME);
}

void Soil::Grow(Seconds delay) { StartRoutine(Bloom(delay)); }

Routine Soil::Bloom(Seconds delay) {
  if (delay > 0) co_await WaitInPlay(delay);
  // Set after the delay, so a plot still being dressed does not yet count as growing.
  b_grow = true;
  widgets.seed.node().SetActive(false);
  widgets.topping.node().SetActive(false);
  widgets.flower.node().SetActive(true);
  for (int stage = 1; stage <= GROWTH_STAGES; ++stage) {
    // Kind 2 in the flower garden goes from "garden/flower_grow_2_1" to "garden/flower_grow_2_3".
    widgets.flower.picture = fmt::format("{}_{}", look.Picture("grow", plantedKind), stage);
    Spring(widgets.flower.node(), 0.75f);
    if (stage == GROWTH_STAGES) widgets.bakedBread.node().SetActive(look.type == WaterType::EggWash);
    // Kind 2 waits 0.3 + 0.04 * 2 = 0.38 seconds a stage, about 1.14 for all three. The last wait
    // holds the routine open after the final picture is up.
    co_await WaitInPlay(FIRST_STAGE_TIME + STAGE_TIME_PER_KIND * plantedKind);
  }
}

}  // namespace FlowerGarden
