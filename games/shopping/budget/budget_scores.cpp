/*
 * Judges a round's purchases and turns a level's rounds into percentages. CheckOut compares the
 * chosen shelf positions with the round, StoreRoundBehaviourScore adds that result to the running
 * sums, and the score methods work out their figures from these sums when asked.
 */
#include "games/shopping/budget/budget_scores.h"

#include <cmath>
#include <numeric>

#include "training/activity/brain_score.h"
#include "training/activity/response_time.h"

namespace BudgetShopper {
namespace {

// Only a choice that comes close earns much.
constexpr float DECISION_EXPONENT = 5;

}  // namespace

Checkout CheckOut(const Round& round, const std::vector<int>& chosen) {
  Checkout checkout;
  for (const int position : chosen) {
    checkout.total += round.goods.at(position).Value();
    checkout.correct += static_cast<int>(std::ranges::count(round.correctItems, position));
  }
  checkout.passed =
      std::ssize(chosen) == round.itemSize &&
      (round.mode == QuestionMode::EXACT_AMOUNT ? checkout.total == round.wallet : checkout.correct == round.itemSize);
  // An exact amount may be met with goods other than those in correctItems, so a pass counts all
  // of them as right.
  if (checkout.passed) checkout.correct = round.itemSize;
  return checkout;
}

void Tally::StoreRoundBehaviourScore(const Round& round, const Checkout& checkout, Seconds roundTime) {
  responseTimePerRound.push_back(roundTime);
  perfectRound += checkout.passed;
  tot_items += round.itemSize;
  tot_correct += checkout.correct;

  float closeness = Ratio(checkout.correct, round.itemSize);
  if (round.mode == QuestionMode::EXACT_AMOUNT) {
    const float miss = Ratio(std::abs(checkout.total - round.wallet), round.wallet);
    // Spending 90 from a wallet of 100 leaves a closeness of 0.9, which the exponent lowers to
    // about 0.59. The cap keeps it from falling below 0.
    closeness = 1 - std::min(miss, 1.f);
    highestPctDiffInPriceCalc = std::max(highestPctDiffInPriceCalc, miss);
    tot_amtSpend += checkout.total;
    tot_amtWallet += round.wallet;
  }
  rd_scoreDecision.push_back(std::pow(closeness, DECISION_EXPONENT));
}

int Tally::DecisionScore() const {
  // Divides by ROUNDS, so a round not yet stored counts as 0. One perfect round of three gives 33,
  // as the cast drops the fraction.
  return static_cast<int>(std::accumulate(rd_scoreDecision.begin(), rd_scoreDecision.end(), 0.f) / ROUNDS * 100);
}

float Tally::GameScore() const { return Ratio(perfectRound, ROUNDS) * 100; }

float Tally::CorrectChoices() const { return Ratio(tot_correct, tot_items) * 100; }

float Tally::PriceAccuracy() const {
  // Only the sums are compared: 8 and 12 spent from two wallets of 10 give 100.
  return Ratio(tot_amtWallet - std::abs(tot_amtWallet - tot_amtSpend), tot_amtWallet) * 100;
}

std::optional<double> Tally::SpeedOfProcessing() const { return MeanResponseTime(responseTimePerRound); }

}  // namespace BudgetShopper
