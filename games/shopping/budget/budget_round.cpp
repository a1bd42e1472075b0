#include "games/shopping/budget/budget_round.h"

#include <fmt/ranges.h>

#include <cmath>
#include <numeric>

#include "foundation/util/system_helper.h"
#include "platform/log.h"

namespace BudgetShopper {
namespace {

using enum QuestionMode;

constexpr int MAX_DRAWS = 200;
// In dollars: how far from the prices so far the next one may lie.
constexpr int PRICE_SPREAD = 5;
constexpr Cents EASY_STEP = 10 * DOLLAR, HIGHEST_LABELLED_VALUE = 99 * DOLLAR;
// In a round that asks for an exact amount.
constexpr float DISCOUNT_CHANCE = 0.2f;

Cents ToCents(float dollars) { return static_cast<Cents>(std::lround(dollars * DOLLAR)); }

std::vector<float> RoundToSteps(std::vector<float> values, float totalSum, float stepsPerUnit) {
  if (values.empty()) return values;
  for (float& value : values) value = std::nearbyint(value * stepsPerUnit) / stepsPerUnit;
  values.back() = totalSum - std::accumulate(values.begin(), values.end() - 1, 0.f);
  Log::Info("{}", values.back());
  return values;
}

std::vector<int> Positions(size_t count) {
  std::vector<int> positions(count);
  std::iota(positions.begin(), positions.end(), 0);
  return positions;
}

// Shelf positions, the best answer first. Of two alike the lower position comes first.
std::vector<int> Ranking(const Round& round) {
  std::vector<int> positions = Positions(round.goods.size());
  const int sign = round.mode == MOST_EXPENSIVE ? -1 : 1;
  std::ranges::sort(positions, {}, [&](int at) { return std::pair(sign * round.goods[at].Value(), at); });
  return positions;
}

// The goods that share the wallet among them become the `correctItems`.
void SetPrices(Round& round, Random& random) {
  const float wallet = static_cast<float>(round.wallet) / DOLLAR;
  std::vector<float> used = SharePrices(SystemHelper::GetNormalRatioUnique(round.itemSize, random), wallet);
  const std::vector<int> order = SystemHelper::PickRandomItems(Positions(round.goods.size()), MAX_ITEMSIZE, random);
  for (size_t i = 0; i < order.size(); ++i) {
    // The shares have all been given out before the list is first sorted.
    if (i == used.size()) used.push_back(GenerateRandomPrice(used, wallet, random));
    round.goods[order[i]].price = ToCents(used[i]);
  }
  round.correctItems.assign(order.begin(), order.begin() + round.itemSize);
}

// Labels go where they matter: on the goods that share the wallet, and on the answers as the bare prices have them. A
// good that is both is listed twice, and so is the likelier to get one.
std::vector<int> LabelCandidates(const Round& round) {
  std::vector<int> candidates = round.correctItems;
  if (round.mode == EXACT_AMOUNT) return candidates;
  std::vector<int> answers = Ranking(round);
  const auto repeats = std::ranges::unique(answers, {}, [&](int position) { return round.goods[position].price; });
  answers.resize(std::min<size_t>(repeats.begin() - answers.begin(), round.itemSize));
  candidates.insert(candidates.end(), answers.begin(), answers.end());
  return candidates;
}

void PlaceLabels(Round& round, const BudgetShopperRoundRow& row, Random& random) {
  std::vector<int> candidates = LabelCandidates(round);
  // One good of an exact amount stays bare, to take up the difference.
  const size_t keptBare = round.mode == EXACT_AMOUNT ? 1 : 0;
  for (int placed = 0; placed < row.numTaxOrDiscounted && candidates.size() > keptBare; ++placed) {
    const int rate = random.Next(row.taxOrDiscountedRate), position = random.Pick(candidates);
    const bool isDiscount = round.mode == CHEAPEST || (round.mode == EXACT_AMOUNT && random.Chance(DISCOUNT_CHANCE));
    round.goods[position] = WithLabel(round.goods[position], isDiscount ? -discountRate.at(rate) : taxRate.at(rate));
    std::erase(candidates, position);
  }
}

// The dearest of the bare goods takes up what the labels have changed.
void BalanceToWallet(Round& round) {
  Cents total = 0;
  Good* balancing = nullptr;
  for (const int position : round.correctItems) {
    Good& good = round.goods[position];
    total += good.Value();
    if (good.percent == 0 && (!balancing || good.price > balancing->price)) balancing = &good;
  }
  balancing->price += round.wallet - total;
}

// False when the last good that is asked for costs the same as the first that is not.
bool SettleAnswers(Round& round) {
  const std::vector<int> ranking = Ranking(round);
  round.correctItems.assign(ranking.begin(), ranking.begin() + round.itemSize);
  return round.itemSize == std::ssize(ranking) ||
         round.goods[ranking[round.itemSize - 1]].Value() != round.goods[ranking[round.itemSize]].Value();
}

bool IsWithinLimits(const Good& good) {
  return good.Value() >= DOLLAR && (good.percent == 0 || good.Value() <= HIGHEST_LABELLED_VALUE);
}

// Settles the answer from the final prices, and tells whether the round is a fair one.
bool Settle(Round& round) {
  if (round.mode == EXACT_AMOUNT) BalanceToWallet(round);
  return (round.mode == EXACT_AMOUNT || SettleAnswers(round)) && std::ranges::all_of(round.goods, IsWithinLimits);
}

// Always fair: no labels, and prices that differ unless they are to add up to the wallet.
Round WithPlainPrices(Round round, Random& random) {
  const std::vector<int> order = SystemHelper::PickRandomItems(Positions(round.goods.size()), MAX_ITEMSIZE, random);
  const Cents evenShare = round.wallet / round.itemSize / DOLLAR * DOLLAR;
  const int evenOnes = round.mode == EXACT_AMOUNT ? round.itemSize : 1;
  for (int i = 0; i < std::ssize(order); ++i)
    round.goods[order[i]].price = evenShare + std::max(0, i + 1 - evenOnes) * DOLLAR;
  round.correctItems.assign(order.begin(), order.begin() + round.itemSize);
  Settle(round);
  return round;
}

}  // namespace

std::string PriceText(Cents amount) {
  return amount % DOLLAR == 0 ? fmt::format("${}", amount / DOLLAR) : ExactPriceText(amount);
}

std::string ExactPriceText(Cents amount) { return fmt::format("${}.{:02}", amount / DOLLAR, amount % DOLLAR); }

Round DrawRound(const BudgetShopperRoundRow& row, int walletDollars, const std::vector<int>& onSale, Random& random) {
  Round unpriced{row.questionMode, row.itemSize, walletDollars * DOLLAR};
  for (const int item : SystemHelper::PickRandomItems(onSale, row.numGoods, random)) unpriced.goods.push_back({item});
  for (int draw = 0; draw < MAX_DRAWS; ++draw) {
    Round round = unpriced;
    SetPrices(round, random);
    PlaceLabels(round, row, random);
    if (Settle(round)) return round;
  }
  return WithPlainPrices(std::move(unpriced), random);
}

std::vector<float> SharePrices(std::vector<float> ratios, float wallet) {
  std::ranges::sort(ratios, std::greater());
  std::vector<float> prices;
  for (const float ratio : ratios) {
    float price = ratio * wallet;
    while (price <= 0 && !prices.empty()) {
      std::ranges::sort(prices, std::greater());
      price += prices.front() /= 2;
    }
    Log::Info("ADDING : {}", price);
    prices.push_back(price);
  }
  std::ranges::reverse(prices);
  return RoundToInt(std::move(prices), wallet);
}

float GenerateRandomPrice(std::vector<float>& usedValues, float wallet, Random& random) {
  std::ranges::sort(usedValues);
  const auto bound = [wallet](float price) { return static_cast<int>(std::max(1.f, std::min(price, wallet - 1))); };
  int low = bound(usedValues.front() - PRICE_SPREAD), high = bound(usedValues.back() + PRICE_SPREAD);
  for (;; low = std::max(1, low - PRICE_SPREAD), high += PRICE_SPREAD) {
    std::vector<int> free;
    for (int price = low; price <= high; ++price)
      if (!std::ranges::binary_search(usedValues, static_cast<float>(price))) free.push_back(price);
    if (!free.empty()) return static_cast<float>(random.Pick(free));
  }
}

Good WithLabel(Good good, int percent) {
  const Cents overTens = good.price % EASY_STEP;
  if (percent < 0 && good.price > EASY_STEP) good.price -= overTens;
  if (percent > 0 && overTens != 0) good.price += EASY_STEP - overTens;
  good.percent = percent;
  return good;
}

std::vector<float> RoundToInt(std::vector<float> values, float totalSum) {
  return RoundToSteps(std::move(values), totalSum, 1);
}

std::vector<float> RoundToTenths(std::vector<float> values, float totalSum) {
  return RoundToSteps(std::move(values), totalSum, 10);
}

std::vector<float> RoundToQuarter(std::vector<float> values, float totalSum) {
  Log::Info("{}", fmt::join(values, " "));
  return RoundToSteps(std::move(values), totalSum, 4);
}

}  // namespace BudgetShopper
