/*
 * Builds the nodes of the money table once and hands them to a `MoneyManager` on the board. It
 * first registers a pool for each kind of piece, then makes the hidden canvas with the masked
 * cloth, the edges around it and the question card with its answer buttons. The manager receives
 * references to these nodes, so they have to live as long as it does.
 */
#include "games/shopping/shopping_list/money/money_scene.h"

#include "games/shopping/shopping_list/board_kit.h"

namespace BGame {
namespace {

using Direction = BoundsBehavior::pushDirection;
using MoneyType = MoneyObj::MoneyType;

// The cloth inside the table's frame, and how much of it the middles of the pieces are spread over.
constexpr Vec2 CLOTH_CENTER{-4, 13}, CLOTH_SIZE{1354, 798};
// Keeps a whole note on the cloth: a middle at x 490 plus half its width of 168 reaches 658,
// within the cloth's half of 677. Upwards, 280 plus 87 is 367, within 399.
constexpr Vec2 SPREAD{980, 560};
// Below the cloth, where the mask hides it: the top of a note lies at -520 + 87 = -433, and the
// cloth ends at -399.
constexpr Vec2 SPAWN_POSITION{0, -520};
constexpr float EDGE_DEPTH = 1e4f, EDGE_PUSH = 0.5f;
constexpr float LIFTED_SCALE = 1.12f, SMALLER_COLLIDER_INSET = 8;
constexpr Seconds LIFT_TIME = 0.12f;
constexpr Vec2 ANSWER_SIZE{480, 170};

struct PieceKind {
  PoolType pool;
  MoneyType type;
  Vec2 size;
  int pooled;
};

constexpr PieceKind PIECE_KINDS[] = {
    {NOTE_POOL, MoneyType::BILL, {336, 174}, 3},
    {DOLLAR_COIN_POOL, MoneyType::COIN, {144, 144}, 4},
    {CENT_COIN_POOL, MoneyType::CENTAVO, {128, 128}, 11},
};

// Each lies against one side of the cloth, by its own opposite side.
constexpr std::pair<Vec2, Direction> EDGES[] = {{anchor::BOTTOM, Direction::UP},
                                                {anchor::TOP, Direction::DOWN},
                                                {anchor::RIGHT, Direction::LEFT},
                                                {anchor::LEFT, Direction::RIGHT}};

TweenController& Swelling(Node& node, float scale, Seconds duration) {
  return node.Add<TweenController>(TweenSettings::Eased(TweenType::Scale, {1, 1}, Vec2(scale), duration));
}

Node& BuildPiece(Node& holder, const PieceKind& kind) {
  Node& piece = holder.AddChild("Money", Rect::Centered({}, kind.size));
  auto& touch = piece.Add<PointerArea>(true);
  // The finger is taken by the two child areas further down instead, so that `MoneyObj` can switch
  // from one to the other.
  touch.catchesPointer = false;
  // The lift scales only this picture. The piece's own box, which the edges are tested against,
  // keeps its size.
  Image& picture = kit::Picture(piece, {}, Rect::Fill());
  piece.Add<MoneyObj>(
      kind.type, MoneyObj::Widgets{
                     .touch = touch,
                     .picture = picture,
                     .lift = Swelling(picture.node(), LIFTED_SCALE, LIFT_TIME),
                     .originalCollider = AddNode<Widget>(piece, "Collider", Rect::Fill()),
                     .smallerCollider = AddNode<Widget>(piece, "SmallerCollider", Rect::Fill(SMALLER_COLLIDER_INSET)),
                 });
  return piece;
}

Node& BuildEdges(Node& cloth) {
  Node& edges = cloth.AddChild("Edges", Rect::Fill());
  for (const auto& [side, push] : EDGES) {
    // The flipped pivot puts the square outside the cloth: the edge at the right side has its own
    // left side there and reaches outwards. Being far longer than the cloth, the squares also
    // cover the corners.
    const Rect rect{.anchorMin = side, .anchorMax = side, .pivot = 1.f - side, .size = Vec2(EDGE_DEPTH)};
    AddNode<BoundsBehavior>(edges, "Edge", rect, push, EDGE_PUSH);
  }
  return edges;
}

AnswerButton BuildAnswer(Node& grid, int index) {
  Button& button = kit::Tile(
      grid, fmt::format("Answer{}", index), {},
      {.color = theme::PRIMARY, .radius = theme::BUTTON_RADIUS * BOARD_SCALE, .lip = theme::BUTTON_LIP * BOARD_SCALE});
  // Answers are switched off while they pop in and while a verdict shows, and they must not look
  // faded then.
  button.disabledAlpha = 1;
  Node& node = button.node();
  return {.button = button,
          .face = *node.Get<Image>(),
          .label = BoardLabel(node, 66, Rect::Fill({24, 24, 8, 16}), WHITE),
          .mark = kit::Mark(node, true, Rect::At(anchor::TOP_RIGHT, {16, 16}, {84, 84})),
          .transition = node.Add<TweenController>(TweenSettings::Pop())};
}

}  // namespace

MoneyManager& BuildMoneyTable(Node& board) {
  for (const PieceKind& kind : PIECE_KINDS) {
    // The reference to `kind` stays valid after the loop, since `PIECE_KINDS` has static storage.
    // A local copy of the row would not outlive it.
    const auto build = [&kind](Node& holder) -> Node& { return BuildPiece(holder, kind); };
    ObjectPoolHandler::Of(board).AddPool({kind.pool, build, kind.pooled});
  }

  Node& canvas = board.AddChild("MoneyTable", Rect::Fill());
  canvas.SetActive(false);
  Node& panel = MainPanel(canvas, "shopping_list/money_table");
  panel.Add<kit::PopIn>();
  Node& cloth = AddNode<Mask>(panel, "Cloth", Rect::Centered(CLOTH_CENTER, CLOTH_SIZE)).node();
  Node& pieces = cloth.AddChild("Pieces", Rect::Fill());
  Label& instruction = InstructionPill(canvas, "MoneyInstruction", "touch_app");

  Node& card = kit::Card(panel, {.width = 1120, .rect = Rect::Centered(CLOTH_CENTER), .padding = 56, .gap = 36});
  card.name = "Question";
  card.Get<Image>()->radius *= BOARD_SCALE;
  card.Add<kit::PopIn>();
  Label& question = BoardLabel(card, 52, Rect::Sized(0, 150));
  // Two answers and their gap take 480 + 36 + 480 = 996 of the 1008 that the card's padding leaves
  // of its width of 1120. Wider answers need a wider card.
  Node& grid = kit::Grid(card, {.cell = ANSWER_SIZE, .gap = {36, 36}, .columns = 2});
  std::vector<AnswerButton> choices;
  for (int index = 0; index < ANSWER_COUNT; ++index) choices.push_back(BuildAnswer(grid, index));

  // The instruction swells through its parent, so that the whole pill grows and not just the
  // words. The question's text swells by itself.
  return board.Add<MoneyManager>(MoneyManager::Widgets{
      .moneyManagerCanvas = canvas,
      .table = pieces,
      .spawnBounds = Box::Around({}, SPREAD),
      .spawnPosition = SPAWN_POSITION,
      .gameBounds = BuildEdges(cloth),
      .moneyManagementInstructions_Text = {instruction, Swelling(*instruction.node().parent(), 1.06f, 0.3f)},
      .moneyManagementQuestion_Canvas = card,
      .question = {question, Swelling(question.node(), 1.06f, 0.3f)},
      .choices = std::move(choices),
  });
}

}  // namespace BGame
