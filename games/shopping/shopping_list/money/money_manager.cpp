/*
 * Lays the drawn money out as pieces that can be dragged, and moves them on and off the table.
 * Pieces are taken from a pool, start at one shared point and are carried to their places by
 * `Update`, frame by frame. The pieces and their places are matched by index, so the lists have to
 * grow and be cleared together. While a movement runs, touch and the table's edges are off; its
 * end brings back the touch that was asked for, and the edges unless the money has left.
 */
#include "games/shopping/shopping_list/money/money_manager.h"

#include "engine/widgets/groups.h"
#include "foundation/audio/audio_manager.h"

namespace BGame {
namespace {

// In board units, and those a second.
constexpr Vec2 EXIT_OFFSET{0, -800};
constexpr float SPEED = 1800;

struct Denomination {
  Cents value;
  int MoneyAmounts::* count;
  PoolType pool;
  const char* picture;
  int area;
};

// In the order in which they are laid out.
constexpr Denomination DENOMINATIONS[] = {
    {10, &MoneyAmounts::ten_centavoAmount, CENT_COIN_POOL, "shopping_list/coin_10_cents", 1},
    {20, &MoneyAmounts::twenty_centavoAmount, CENT_COIN_POOL, "shopping_list/coin_20_cents", 2},
    {50, &MoneyAmounts::fifty_centavoAmount, CENT_COIN_POOL, "shopping_list/coin_50_cents", 3},
    {100, &MoneyAmounts::one_coinAmount, DOLLAR_COIN_POOL, "shopping_list/coin_1_dollar", 4},
    {200, &MoneyAmounts::two_NotesAmount, NOTE_POOL, "shopping_list/note_2_dollars", NOTES_AREA},
    {500, &MoneyAmounts::five_NotesAmount, NOTE_POOL, "shopping_list/note_5_dollars", NOTES_AREA},
    {1000, &MoneyAmounts::ten_NotesAmount, NOTE_POOL, "shopping_list/note_10_dollars", NOTES_AREA},
    {5000, &MoneyAmounts::fifty_NotesAmount, NOTE_POOL, "shopping_list/note_50_dollars", NOTES_AREA},
};

// A value that does not exist is a blank piece.
Denomination DenominationOf(Cents value) {
  const Denomination* known = std::ranges::find(DENOMINATIONS, value, &Denomination::value);
  if (known != std::end(DENOMINATIONS)) return *known;
  // Such a piece has no field in `MoneyAmounts`, so `count` is null and must not be followed;
  // `SpawnPiece` does not read it. A value of 300 becomes a dollar coin lying among the notes, and
  // 30 a small coin in area 1.
  if (value % DOLLAR == 0) return {value, nullptr, DOLLAR_COIN_POOL, "", NOTES_AREA};
  return {value, nullptr, CENT_COIN_POOL, "", 1};
}

bool IsNote(const MoneyObj& piece) { return piece.objectMoneyType == MoneyObj::MoneyType::BILL; }

}  // namespace

void MoneyManager::ResetMoneyManagementValues() {
  money = {};
  randomItem = 0;
  StopFindTheDifferenceBehavior();
  RemoveAllMoney();
  // With no pieces left, a movement still running would count as finished at the next update and
  // switch the edges back on.
  movement = Movement::Still;
  for (const AnswerButton& choice : widgets.choices) choice.ShowPlain();
  widgets.gameBounds.SetActive(false);
  widgets.moneyManagerCanvas.SetActive(false);
  widgets.moneyManagementQuestion_Canvas.SetActive(false);
}

// Only draws the sums; the pieces appear with `ConfigureMoney`. The result is true when notes
// outnumber coins, and false when they are equal.
bool MoneyManager::GenerateRandomMoney(int maxLimit) {
  money = DrawMoney(DrawTarget(maxLimit, Random::Shared()), Random::Shared());
  return money.moneyNotesAmount() > money.coinsCount();
}

void MoneyManager::ConfigureMoney() {
  Log::Info("{} notes and {} coins: {} cents in dollars and {} in small change", money.moneyNotesAmount(),
            money.coinsCount(), money.currentMoney(), money.currentCentavo());
  GenerateMoneyValues();
}

void MoneyManager::GenerateMoneyValues() {
  for (const Denomination& kind : DENOMINATIONS)
    for (int made = 0; made < money.*kind.count; ++made) SpawnPiece(kind.value, false);
  MoneyEnter();
  PlaySound("MoneySound");
}

void MoneyManager::CreateRandomMoneyItem() {
  // The extra piece is kept apart in `randomItem` and is not added to `money`, which still holds
  // the sum from before.
  randomItem = DrawExtraPiece(Random::Shared());
  SpawnPiece(randomItem, true);
}

void MoneyManager::CofigureMoney(int dollars, bool isRandomItem) { SpawnPiece(dollars * DOLLAR, isRandomItem); }

void MoneyManager::CofigureCentavo(int centavo, bool isRandomItem) { SpawnPiece(centavo, isRandomItem); }

void MoneyManager::SpawnPiece(Cents value, bool isRandomItem) {
  const Denomination kind = DenominationOf(value);
  SpawnMoney(kind.area, kind.pool, kind.picture, isRandomItem);
}

void MoneyManager::SpawnMoney(int spawnAreaIndex, PoolType moneyObjectToSpawn, std::string sprite, bool isRandomItem) {
  MoneyObj& piece = *ObjectPoolHandler::Of(node()).Spawn(moneyObjectToSpawn, widgets.table).Get<MoneyObj>();
  piece.isRandomItem = isRandomItem;
  piece.SetPicture(std::move(sprite));
  // A piece from the pool may have been used before, so its collider is put back to full size and
  // switched on.
  piece.ChangetoSmallerCollider(false);
  piece.EnableCollider(true);
  // While one piece is held the others cannot be hit; putting it down switches them all on again.
  // `RemoveAllMoney` must take these listeners off, or a piece used again would call them twice.
  piece.e_OnPickedUp.Add(*this, [this, &piece] { DisableUnselectedMoneyCollider(piece); });
  // Tested at each move, since a flick can cross an edge and let go within one frame.
  piece.e_OnDragged.Add(*this, [this, &piece] {
    if (TouchesEdge(piece)) piece.BoundCollisionAction();
  });
  piece.e_OnPutDown.Add(*this, [this] {
    EnableMoneyColliders(true);
    PutCoinsOnTopofBills();
  });
  piece.node().rect.position = widgets.spawnPosition;
  piece.node().SetActive(true);
  // This and the next line belong together: the piece and its place must get the same index, which
  // `DestinationOf` relies on.
  moneyOnScreen.emplace_back(piece);
  GenerateSpawnLocation(spawnAreaIndex);
}

void MoneyManager::GenerateSpawnLocation(int area) {
  // The new place is added after the draw, so it is compared with the earlier ones and not with
  // itself.
  spawnLocations.push_back(DrawPlace(area, widgets.spawnBounds, spawnLocations, Random::Shared()));
}

void MoneyManager::RemoveAllMoney() {
  // The list is emptied before the loop, so anything that looks at it meanwhile finds no piece
  // that is on its way back to the pool. The listeners go first, so that the reset cannot call
  // back into this manager.
  for (const Handle<MoneyObj>& piece : std::exchange(moneyOnScreen, {})) {
    for (Event<>* event : {&piece->e_OnPickedUp, &piece->e_OnDragged, &piece->e_OnPutDown}) event->Remove(*this);
    piece->ResetMoneyValues();
    ObjectPoolHandler::Store(piece->node());
  }
  spawnLocations.clear();
}

// Places are added at the end, so `savedOldLocation` must be empty beforehand for its indices to
// match those of the pieces.
void MoneyManager::SaveMoneyLocation() {
  for (const Handle<MoneyObj>& piece : moneyOnScreen) savedOldLocation.push_back(piece->node().rect.position);
}

void MoneyManager::ToggleMoneyControl(bool controlCondition) {
  // The wish is remembered, since pieces cannot be touched while they move. Control switched on
  // during a movement takes effect when `MovePieces` ends it.
  controlOn = controlCondition;
  for (const Handle<MoneyObj>& piece : moneyOnScreen) piece->ResetMoneyValues();
  RefreshControl();
}

void MoneyManager::RefreshControl() const {
  for (const Handle<MoneyObj>& piece : moneyOnScreen) piece->SetTouchable(controlOn && !IsMoving());
}

void MoneyManager::EnableMoneyColliders(bool condition) const {
  for (const Handle<MoneyObj>& piece : moneyOnScreen) piece->EnableCollider(condition);
}

void MoneyManager::DisableUnselectedMoneyCollider(const MoneyObj& selectedMoney) const {
  for (const Handle<MoneyObj>& piece : moneyOnScreen) piece->EnableCollider(piece == &selectedMoney);
}

// The notes go to the back, so that the coins keep their order among themselves.
void MoneyManager::PutCoinsOnTopofBills() const {
  size_t notes = 0;
  // The notes keep their order too: coin A, note X, coin B, note Y become X, Y, A, B.
  for (const MoneyObj* piece : widgets.table.GetAllInChildren<MoneyObj>())
    if (IsNote(*piece)) piece->node().SetSiblingIndex(notes++);
}

void MoneyManager::UseCanvasSorting(bool use) const {
  for (const Handle<MoneyObj>& piece : moneyOnScreen)
    if (IsNote(*piece)) piece->node().GetOrAdd<Lifted>().SetEnabled(use);
}

void MoneyManager::BeginMovement(Movement newMovement) {
  // Must be set before `RefreshControl`, which asks whether a movement is running. Gliding is
  // stopped so that it does not pull against the steps of `MovePieces`.
  movement = newMovement;
  widgets.gameBounds.SetActive(false);
  for (const Handle<MoneyObj>& piece : moneyOnScreen) piece->StopGliding();
  RefreshControl();
  PutCoinsOnTopofBills();
}

void MoneyManager::Update() {
  if (IsMoving()) MovePieces();
  for (const Handle<MoneyObj>& piece : moneyOnScreen)
    if (piece->IsOutOfBounds() && !TouchesEdge(*piece)) piece->LeaveBounds();
}

void MoneyManager::MovePieces() {
  bool allThere = true;
  for (size_t piece = 0; piece < moneyOnScreen.size(); ++piece)
    if (const std::optional<Vec2> destination = DestinationOf(piece))
      allThere &= MoveToLocation(*moneyOnScreen[piece], *destination);
  if (!allThere) return;
  // The exchange ends the movement and tells which one it was. It has to come before
  // `RefreshControl`, or the pieces would stay untouchable.
  widgets.gameBounds.SetActive(std::exchange(movement, Movement::Still) != Movement::Away);
  RefreshControl();
}

std::optional<Vec2> MoneyManager::DestinationOf(size_t piece) const {
  if (movement == Movement::Away) return widgets.spawnPosition + EXIT_OFFSET;
  // An extra piece has no saved place, so on the way back it goes to the one drawn for it, while
  // the others return to where they were saved.
  if (movement == Movement::ToLocation || moneyOnScreen[piece]->isRandomItem) return spawnLocations[piece].GetVector();
  if (piece < savedOldLocation.size()) return savedOldLocation[piece];
  return std::nullopt;
}

bool MoneyManager::MoveToLocation(const MoneyObj& piece, Vec2 destination) {
  Vec2& position = piece.node().rect.position;
  const float step = SPEED * Time::Delta();
  // At 0.02 seconds a frame the step is 36 units, and a piece 30 away is put exactly on its
  // destination. This prevents overshooting, and also keeps a distance of zero away from
  // `normalize`, which cannot give it a direction.
  const bool arrives = glm::distance(position, destination) <= step;
  position = arrives ? destination : position + glm::normalize(destination - position) * step;
  return arrives;
}

bool MoneyManager::TouchesEdge(const MoneyObj& piece) const {
  // Edges that are switched off touch nothing, which lets pieces cross them on their way in and
  // out.
  return widgets.gameBounds.IsActive() &&
         std::ranges::any_of(widgets.gameBounds.GetAllInChildren<BoundsBehavior>(),
                             [&](const BoundsBehavior* edge) { return edge->Touches(piece); });
}

}  // namespace BGame
