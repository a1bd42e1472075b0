// An ornament: a board of dots is laid out one by one, a red line is drawn through them, and the line then wanders.
#pragma once

#include <deque>
#include <optional>

#include "engine/ui/widget.h"

class RandomLine final : public Component {
 public:
  // Builds one dot under the component's node.
  explicit RandomLine(std::function<Graphic&(Node& parent)> dotTemplate) : dotTemplate(std::move(dotTemplate)) {}

 private:
  static constexpr int SIDE = 4;

  // A move changes only where a dot is shown: its cell and its mark stay.
  struct Dot {
    Graphic* graphic = nullptr;
    glm::ivec2 cell;
    bool taken = false;
  };

  void Start() override { StartRoutine(Run()); }
  Routine Run();
  Routine LayOutBoard();
  Routine TryToMove();
  void MoveOnto(const Dot& target);

  std::function<Graphic&(Node&)> dotTemplate;
  // By row, then by column.
  Dot board[SIDE][SIDE];
  std::deque<Dot*> line;
  bool leadsWithFirst = false;
  std::optional<glm::ivec2> lastReached;
};
