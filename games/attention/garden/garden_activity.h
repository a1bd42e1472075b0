// The spatial-memory game. In each of three rounds the player focuses to see which plots need water, plants every seed
// in a soil that suits it, focuses to fill the can, and waters the plots from memory. Only three perfect rounds pass.
#pragma once

#include "games/attention/garden/garden_board.h"
#include "games/attention/garden/garden_focus.h"
#include "games/attention/garden/garden_score.h"
#include "training/activity/brain_training_activity.h"

namespace FlowerGarden {

class BrainTrainingActivity_FlowerGarden final : public BrainTrainingActivity {
 public:
  enum class LEVELSTATE {
    ROUND_SETUP,
    REVEAL_WATER_REQUIREMENT,
    SHOW_WATER_REQUIREMENT,
    PLANTING,
    FILL_WATERING_CAN,
    WATERING,
    SHOW_ROUND_RESULT,
    ROUND_END_BANNER,
  };

  struct Widgets {
    GardenBoard& board;
    FlowerGardenFocusBehavior& focusBehavior;
    // The host's speech bubble, and what it says.
    Node& instructionsBG;
    Label& instructionsUI;
    Button& proceedToplantButton;
  };

  BrainTrainingActivity_FlowerGarden(const Frame& frame, Tables tables, WaterType gameType, const Widgets& widgets)
      : BrainTrainingActivity(frame), widgets(widgets), tables(std::move(tables)), look(Theme::Of(gameType)) {}

  // The step begins on the next frame of play.
  void ChangeLevelState(LEVELSTATE state);
  void ChangeLevelState(int state) { ChangeLevelState(static_cast<LEVELSTATE>(state)); }
  LEVELSTATE LevelState() const { return levelState; }
  bool IsPlanting() const { return levelState == LEVELSTATE::PLANTING; }
  bool IsWatering() const { return levelState == LEVELSTATE::WATERING; }
  bool HoldsWaterTool() const { return holdsWaterTool; }
  int IncrementPoints() const { return score.IncrementPoints(); }
  bool IsPassed() const override { return score.IsPassed(); }

  void SelectObj(Flower& flower);
  void ClickSoil(Soil* plot);
  void ProceedToPlant();

  const Widgets widgets;

 private:
  void Start() override;
  void ActivityUpdate() override;
  void OnStartState() override;
  void OnEndState() override;
  void SetupLevel(int level) override;
  void CalculateBehaviourScore() override;
  Json CreateBehaviourInfo() override;
  void DisplayResultsScreen() override;

  // One for each `LEVELSTATE`.
  Routine SetUpRound();
  Routine RevealWaterRequirement();
  Routine ShowWaterRequirement();
  Routine Planting();
  Routine FillWateringCan();
  Routine Watering();
  Routine ShowRoundResult();
  Routine ShowRoundEndBanner();

  // These two last until the banner has gone, and until the bubble has come.
  Routine Banner(std::string text, Seconds showDuration);
  Routine Instruct(std::string text);

  void Sow(Soil& plot, Flower& flower);
  void WaterPlot(Soil& plot);
  void Judge(Soil& plot, bool right);
  void RewardFocus(const Node& lookedAt);
  void PutToolDown();
  const FlowerGardenLevelRow& Round() const { return score.Row(currentRound); }

  const Tables tables;
  const Theme& look;
  LevelScore score;
  SeedOrder seedOrder = FIRST_SEED_ORDER;

  LEVELSTATE levelState = LEVELSTATE::ROUND_SETUP;
  bool levelStateCallOnce = true;
  RoutineHandle step;
  bool bannerShowing = false;
  // The player holds a seed, the water tool or nothing.
  Handle<Flower> clickFlower;
  bool holdsWaterTool = false;
};

}  // namespace FlowerGarden
