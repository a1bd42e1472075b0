// The budget game's checkout, and the scores that a level's rounds add up to.
#pragma once

#include "games/shopping/budget/budget_round.h"
#include "platform/clock.h"

namespace BudgetShopper {

struct Checkout {
  bool passed = false;
  Cents total = 0;
  // How many of the chosen goods were right.
  int correct = 0;
};

// `chosen` holds shelf positions.
Checkout CheckOut(const Round& round, const std::vector<int>& chosen);

struct Tally {
  void StoreRoundBehaviourScore(const Round& round, const Checkout& checkout, Seconds roundTime);

  // All in percent. The accuracy is that of the exact amounts together, and falls below 0 when twice the wallets is
  // spent.
  int DecisionScore() const;
  float GameScore() const;
  float CorrectChoices() const;
  float PriceAccuracy() const;
  // The mean time to the checkout, to two decimals.
  std::optional<double> SpeedOfProcessing() const;

  int perfectRound = 0;
  int tot_correct = 0, tot_items = 0;
  // These three count only the rounds that ask for an exact amount. The last is the widest miss, as a share of the
  // wallet.
  Cents tot_amtSpend = 0, tot_amtWallet = 0;
  float highestPctDiffInPriceCalc = 0;
  // From 0 to 1 for each round.
  std::vector<float> rd_scoreDecision;
  std::vector<Seconds> responseTimePerRound;
};

}  // namespace BudgetShopper
