/*
 * Shows one kind of seed as a button with its soils and its remaining count, fading the face once
 * none are left.
 */
#include "games/attention/garden/flower.h"

#include "foundation/kit/motion.h"

namespace FlowerGarden {

void Flower::Offer(const DealtSeed& dealt, const Deal& deal) {
  seed = dealt;
  node().SetActive(seed.offered);
  for (int i = 0; i < MAX_SOILS_PER_SEED; ++i)
    widgets.soilUI[i]->SetActive(i < seed.soilLength && deal.HasSoil(SOILS_OF_SEED[seed.kind][i]));
  ShowCount();
}

void Flower::UseOne() {
  // Does not check for zero: the caller must first see that `SeedsLeft()` is above 0.
  --seed.count;
  ShowCount();
  kit::Pulse(widgets.numberText.node());
}

void Flower::ShowCount() const {
  constexpr float USED_UP_ALPHA = 0.35f;
  widgets.numberText.text = std::to_string(seed.count);
  widgets.face.alpha = seed.count > 0 ? 1 : USED_UP_ALPHA;
}

}  // namespace FlowerGarden
