/*
 * Lays a round's plots out as a centred grid, keeps count of the waterings, and plays the pouring
 * effect on a plot. SetUp clears the last round before it takes plots from the pool, so it needs
 * no Clear in between. A tap comes up through the plot's own event and leaves through the board's,
 * with the plot as its argument.
 */
#include "games/attention/garden/garden_board.h"

#include <cmath>
#include <numbers>

#include "foundation/kit/motion.h"
#include "foundation/pool/object_pool_handler.h"
#include "games/attention/garden/garden_motion.h"

namespace FlowerGarden {
namespace {

constexpr float GRID_PITCH = 300.05f;
// By the longer side, from 2 up. A full board is 600 across at these scales, and the bed that holds it half as much
// again.
constexpr std::array BOARD_SCALES{0.666f, 0.666f, 0.5f, 0.4f, 0.333f};
constexpr float BED_ZOOM = 1.5f;

constexpr Seconds SOIL_FADE_TIME = 1, WATERING_TIME = 2;
constexpr float SWAYS = 3, SWAY_DEGREES = 5;
// The watering fades in and out over this share of its time.
constexpr float WATERING_FADE_SHARE = 0.15f;

}  // namespace

// For a longer side of 3 the pitch is 300.05 * 0.666 * 1.5, about 299.75, so three plots take
// about 899. A side outside 2 to 6 makes at() throw.
float PlotPitch(int longerSide) { return GRID_PITCH * BOARD_SCALES.at(longerSide - MIN_BOARD_SIDE) * BED_ZOOM; }

void GardenBoard::SetUp(const FlowerGardenLevelRow& round, const Deal& deal) {
  Clear();
  LayPlots(round, deal);
  for (const DealtSeed& seed : deal.seeds) {
    Flower& flower = *widgets.flowerButtons.at(seed.kind);
    flower.Offer(seed, deal);
    // Each button goes to the end in turn, so the buttons end up in the order of deal.seeds.
    flower.node().BringToFront();
  }
  SetWaterings(round.waterNeeded);
}

void GardenBoard::LayPlots(const FlowerGardenLevelRow& round, const Deal& deal) {
  const float pitch = PlotPitch(std::max(round.boardX, round.boardY));
  // The middle of the first plot, with y pointing up. On a 3 by 2 board it is (-1, 0.5) pitches,
  // and index 4 gives place (1, -1), which lands at (0, -0.5).
  const Vec2 topLeft = Vec2(1 - round.boardX, round.boardY - 1) * (pitch / 2);
  for (int index = 0; index < round.Plots(); ++index) {
    Node& plot = ObjectPoolHandler::Of(node()).Spawn(PoolType::PoolObject1, widgets.soilBedObj);
    const glm::ivec2 place(index % round.boardX, -(index / round.boardX));
    plot.rect = Rect::Centered(topLeft + Vec2(place) * pitch, Vec2(pitch - PLOT_GAP));
    plot.SetActive(true);

    Soil* soil = soilList.emplace_back(plot.Get<Soil>());
    soil->Reset(deal.plots[index]);
    soil->e_OnClickSoil.Add(*this, [this, soil] { e_OnClickSoil.Raise(soil); });
  }
}

void GardenBoard::Clear() {
  StopAllRoutines();
  // The list is emptied before the loop. A plot loses this board's listener before it is stored,
  // or it would report a tap twice when it is used again.
  for (Soil* soil : std::exchange(soilList, {})) {
    soil->e_OnClickSoil.Remove(*this);
    ObjectPoolHandler::Store(soil->node());
  }
  SetWaterings(0);
  for (Node* tool : {&widgets.seedTool, &widgets.highlightObj, &widgets.waterTool, &widgets.wateringObj})
    HideAtOnce(*tool);
}

void GardenBoard::FadeInSoils() { StartRoutine(FadeSoils()); }

Routine GardenBoard::FadeSoils() {
  co_await Over(SOIL_FADE_TIME, [this](float t) {
    for (const Soil* soil : soilList) soil->ShowSoil(t);
  });
}

void GardenBoard::ShowWaterMarks(bool blinking) const {
  for (const Soil* soil : soilList)
    if (soil->b_water) soil->ShowWaterMark(blinking);
}

void GardenBoard::HideWaterMarks() const {
  for (const Soil* soil : soilList) soil->HideWaterMark();
}

void GardenBoard::Highlight(const Flower& flower) const {
  widgets.highlightObj.SetParent(flower.node());
  widgets.highlightObj.SetSiblingIndex(0);
  widgets.highlightObj.SetActive(true);
}

int GardenBoard::SeedsLeft() const {
  int left = 0;
  for (const Flower* flower : widgets.flowerButtons) left += flower->SeedsLeft();
  return left;
}

void GardenBoard::SetWaterings(int count) {
  curWaterCount = count;
  widgets.wateringTextObj.text = fmt::format("x{}", count);
}

void GardenBoard::Pour(const Soil& plot) {
  SetWaterings(curWaterCount - 1);
  kit::Pulse(widgets.wateringTextObj.node());
  widgets.wateringObj.rect = plot.node().rect;
  widgets.wateringObj.BringToFront();
  // A pouring still under way is dropped first, or its end would hide the new effect early.
  RestartRoutine(pouring, PlayWatering());
}

Routine GardenBoard::PlayWatering() {
  Node& effect = widgets.wateringObj;
  const auto pose = [&effect](float t) {
    effect.rect.rotation = SWAY_DEGREES * std::sin(t * SWAYS * 2 * std::numbers::pi_v<float>);
    // The nearer end of the run sets the alpha: at t = 0.075 it is 0.075 / 0.15 = 0.5, and from
    // 0.15 to 0.85 it is 1.
    effect.GetOrAdd<OpacityGroup>().alpha = std::min(std::min(t, 1 - t) / WATERING_FADE_SHARE, 1.f);
  };
  effect.SetActive(true);
  co_await Over(WATERING_TIME, pose, TimeBase::Play);
  effect.SetActive(false);
}

}  // namespace FlowerGarden
