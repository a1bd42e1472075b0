// Works through the terrain rules and gives the ground's line, a piece at a time.
#pragma once

#include "city/scenery/terrain_settings.h"
#include "engine/core/random.h"

class VertexGenerator {
 public:
  VertexGenerator(std::vector<TerrainRule> rules, Vec2 start);

  // Null once the rules are used up.
  const TerrainRule* CurrentRule() const { return ruleIndex < rules.size() ? &rules[ruleIndex] : nullptr; }
  // From left to right, beginning where the last piece ended. There must be a current rule.
  std::vector<Vec2> NextPiece(Random& random);

 private:
  Vec2 NextKeyVertex(const TerrainRule& rule, float ruleEnd, Random& random);

  std::vector<TerrainRule> rules;
  size_t ruleIndex = 0;
  // Where the current rule's base line begins, and the last key vertex.
  Vec2 base, key;
  bool nextIsHigh = true;
};
