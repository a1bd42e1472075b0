// The money table: draws a handful of notes and coins, moves them on and off the table, and keeps the dragged one
// within its edges. The activity drives it; money_scene.h builds it.
#pragma once

#include "foundation/pool/object_pool_handler.h"
#include "games/shopping/shopping_list/money/answer_button.h"
#include "games/shopping/shopping_list/money/money_obj.h"
#include "games/shopping/shopping_list/money/money_questions.h"

namespace BGame {

inline constexpr PoolType NOTE_POOL = PoolType::PoolObject2, DOLLAR_COIN_POOL = PoolType::PoolObject3,
                          CENT_COIN_POOL = PoolType::PoolObject4;

// A line of text that swells for a moment to draw the eye: its transition is played forwards and then back.
struct SwellingText {
  Label& label;
  TweenController& transition;
};

class MoneyManager final : public Component {
 public:
  struct Widgets {
    Node& moneyManagerCanvas;
    // The parent of the pieces. The two places below are in its space.
    Node& table;
    Box spawnBounds;
    // Out of sight.
    Vec2 spawnPosition;
    // Holds the edges, and is active while the money lies still.
    Node& gameBounds;
    SwellingText moneyManagementInstructions_Text;
    Node& moneyManagementQuestion_Canvas;
    SwellingText question;
    std::vector<AnswerButton> choices;
  };

  static inline Handle<MoneyManager> instance;

  explicit MoneyManager(Widgets widgets) : widgets(std::move(widgets)) {}

  // Clears the table and hides it. The saved places stay.
  void ResetMoneyManagementValues();
  // True when there are more notes than coins.
  bool GenerateRandomMoney(int maxLimit);
  void AssignMoneyAmounts(const MoneyAmounts& amounts) { money = amounts; }
  // Brings the money that was drawn onto the table.
  void ConfigureMoney();
  void GenerateMoneyValues();
  // Adds the piece that the player is to find. It comes in with the next `MoneyEnter`.
  void CreateRandomMoneyItem();
  void CofigureMoney(int dollars, bool isRandomItem);
  void CofigureCentavo(int centavo, bool isRandomItem);
  void SpawnMoney(int spawnAreaIndex, PoolType moneyObjectToSpawn, std::string sprite, bool isRandomItem);
  void RemoveAllMoney();

  // Every piece moves: to the place that it was given, off the table, or back to where it was when last saved.
  void MoneyEnter() { BeginMovement(Movement::ToLocation); }
  void MoneyExit() { BeginMovement(Movement::Away); }
  void MoneyReturn() { BeginMovement(Movement::ToSavedLocation); }
  void SaveMoneyLocation();
  bool IsMoving() const { return movement != Movement::Still; }

  // Whether the player may drag. No piece can be taken while the money moves.
  void ToggleMoneyControl(bool controlCondition);
  void EnableMoneyColliders(bool condition) const;
  void DisableUnselectedMoneyCollider(const MoneyObj& selectedMoney) const;
  void PutCoinsOnTopofBills() const;
  // Draws the notes in front of everything else on the board.
  void UseCanvasSorting(bool use) const;
  void StopFindTheDifferenceBehavior() { StopAllRoutines(); }
  void SetInstructionText(std::string text) const { Instructions().label.text = std::move(text); }

  const SwellingText& Instructions() const { return widgets.moneyManagementInstructions_Text; }
  // What was drawn; the added piece is not among it.
  const MoneyAmounts& Amounts() const { return money; }
  // 0 until one has been added.
  Cents RandomItem() const { return randomItem; }
  // In the order in which they were made.
  const std::vector<Handle<MoneyObj>>& MoneyOnScreen() const { return moneyOnScreen; }

  const Widgets widgets;

 private:
  enum class Movement { Still, ToLocation, Away, ToSavedLocation };

  void OnCreate() override { instance = this; }
  void Update() override;

  void SpawnPiece(Cents value, bool isRandomItem);
  void GenerateSpawnLocation(int area);
  void BeginMovement(Movement newMovement);
  void RefreshControl() const;
  void MovePieces();
  std::optional<Vec2> DestinationOf(size_t piece) const;
  // True once it is there.
  static bool MoveToLocation(const MoneyObj& piece, Vec2 destination);
  bool TouchesEdge(const MoneyObj& piece) const;

  MoneyAmounts money;
  Cents randomItem = 0;
  std::vector<Handle<MoneyObj>> moneyOnScreen;
  // Both in the order of `moneyOnScreen`.
  std::vector<Vector3WithIndex> spawnLocations;
  std::vector<Vec2> savedOldLocation;
  Movement movement = Movement::Still;
  bool controlOn = false;
};

}  // namespace BGame
