/*
 * Strings key vertices together into the ground's line. NextPiece asks NextKeyVertex for one after
 * another, fills the gaps with smooth swings, and moves to the next rule when the current one's
 * end is reached. The last key vertex carries over between calls and rules, so the line has no
 * breaks.
 */
#include "city/scenery/vertex_generator.h"

namespace {

// Keeps a rule with spacings of 0 from never getting anywhere.
constexpr float LEAST_STEP = 0.05f;

float BaseHeight(const TerrainRule& rule, Vec2 base, float x) {
  return base.y + (x - base.x) * std::tan(glm::radians(rule.Angle));
}

}  // namespace

VertexGenerator::VertexGenerator(std::vector<TerrainRule> rules, Vec2 start)
    : rules(std::move(rules)), base(start), key(start) {}

Vec2 VertexGenerator::NextKeyVertex(const TerrainRule& rule, float ruleEnd, Random& random) {
  const float least = std::max(LEAST_STEP, rule.MinimumKeyVertexSpacing);
  float x = key.x + std::max(least, random.Between(least, rule.MaximumKeyVertexSpacing));
  // A last, short swing would be a cliff.
  if (x > ruleEnd - least / 2) x = ruleEnd;
  const bool isRepeated = rule.SelectedTerrainStyle == TerrainRule::Style::Repeated;
  const float share = isRepeated ? std::exchange(nextIsHigh, !nextIsHigh) : random.Value();
  return {x, BaseHeight(rule, base, x) + glm::mix(rule.MinimumKeyVertexHeight, rule.MaximumKeyVertexHeight, share)};
}

std::vector<Vec2> VertexGenerator::NextPiece(Random& random) {
  const TerrainRule& rule = *CurrentRule();
  const bool isFixed = rule.SelectedTerrainLength == TerrainRule::Length::Fixed;
  const float ruleEnd = isFixed ? base.x + std::max(LEAST_STEP, rule.RuleLength) : UNBOUNDED;
  // Not a cut: the piece runs on to the first key vertex at or past this x.
  const float pieceEnd = std::min(ruleEnd, key.x + std::max(LEAST_STEP, rule.MeshLength));

  std::vector<Vec2> line{key};
  while (key.x < pieceEnd) {
    const Vec2 next = NextKeyVertex(rule, ruleEnd, random);
    const int steps =
        static_cast<int>(std::ceil((next.x - key.x) / std::max(LEAST_STEP, rule.CalculatedVertexSpacing)));
    for (int step = 1; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // x moves evenly while y eases in and out, so the line is level at each key vertex and two
      // swings meet without a kink.
      line.push_back(glm::mix(key, next, Vec2(t, glm::smoothstep(0.f, 1.f, t))));
    }
    line.push_back(key = next);
  }
  // The new base lies on the old base line, not at the key vertex's height, or the heights of
  // successive rules would add up.
  if (key.x >= ruleEnd) {
    base = {key.x, BaseHeight(rule, base, key.x)};
    ++ruleIndex;
  }
  return line;
}
