/*
 * Runs as one routine: the board is laid out, its first dots are coloured and marked as the line,
 * and two passes of five attempts then move it. Each attempt looks around the leading end for a
 * free cell and, if there is one, `MoveOnto` brings the dot from the other end there.
 */
#include "foundation/behaviours/random_line.h"

#include "engine/core/random.h"

namespace {

constexpr float DOT_SPACING = 20;
constexpr size_t LINE_LENGTH = 11;
constexpr int PASSES = 2, ATTEMPTS_PER_PASS = 5;
constexpr Seconds DOT_TIME = 0.1f, STEP_TIME = 0.2f, END_TIME = 0.5f;
constexpr Color LINE_COLOR{1, 0, 0, 1};

}  // namespace

Routine RandomLine::Run() {
  co_await LayOutBoard();
  for (Dot* dot : line) {
    dot->graphic->color = LINE_COLOR;
    dot->taken = true;
  }
  for (int pass = 0; pass < PASSES; ++pass) {
    lastReached.reset();
    leadsWithFirst = Random::Shared().Chance(0.5f);
    for (int attempt = 0; attempt < ATTEMPTS_PER_PASS; ++attempt) {
      co_await TryToMove();
      co_await Wait(STEP_TIME);
    }
  }
  co_await Wait(END_TIME);
}

// Row by row, to and fro, so that the first dots make an unbroken line.
Routine RandomLine::LayOutBoard() {
  for (int i = 0; i < SIDE * SIDE; ++i) {
    // Odd rows run backwards: i = 3 is column 3 of row 0, and i = 4 is column 3 of row 1, right
    // beside it.
    const int row = i / SIDE, column = row % 2 == 0 ? i % SIDE : SIDE - 1 - i % SIDE;
    Dot& dot = board[row][column] = {&dotTemplate(node()), {column, row}};
    dot.graphic->node().name = fmt::format("{} x {}", column, row);
    dot.graphic->node().rect.position = Vec2(dot.cell) * DOT_SPACING;
    // The line points into `board`, whose dots stay where they are in memory.
    if (line.size() < LINE_LENGTH) line.push_back(&dot);
    co_await Wait(DOT_TIME);
  }
}

Routine RandomLine::TryToMove() {
  std::vector<glm::ivec2> candidates;
  for (const glm::ivec2& step : {glm::ivec2(0, 1), {0, -1}, {-1, 0}, {1, 0}}) {
    const glm::ivec2 cell = (leadsWithFirst ? line.front() : line.back())->cell + step;
    if (cell == glm::clamp(cell, 0, SIDE - 1)) candidates.push_back(cell);
  }
  Random::Shared().Shuffle(candidates);
  for (const glm::ivec2& cell : candidates) {
    const Dot& target = board[cell.y][cell.x];
    const bool isFree = !target.taken && cell != lastReached;
    if (isFree) MoveOnto(target);
    // A refused cell costs a wait too, so a blocked end visibly hesitates.
    co_await Wait(STEP_TIME);
    if (isFree) co_return;
  }
  // With no free neighbour, the other end leads the next attempt.
  leadsWithFirst = !leadsWithFirst;
}

void RandomLine::MoveOnto(const Dot& target) {
  std::rotate(line.begin(), leadsWithFirst ? line.end() - 1 : line.begin() + 1, line.end());
  const Dot& moved = *(leadsWithFirst ? line.front() : line.back());
  std::swap(moved.graphic->node().rect.position, target.graphic->node().rect.position);
  lastReached = target.cell;
}
