/*
 * Walks each rule's next spot along the ground line from left to right and puts a copy there if
 * the piece and the slope allow it. The spot is kept in the rule, so pieces already walked lie
 * behind it and are not filled twice. Cleanup hides passed copies, and Place uses them again
 * before it clones new ones.
 */
#include "city/scenery/prefab_manager.h"

#include "engine/spatial/transform.h"

namespace {

// Keeps a rule with distances of 0 from never getting anywhere.
constexpr float LEAST_GAP = 0.1f;

// Moves the rule on to its next spot: in this group, or the first of the next.
void Advance(PrefabRule& rule, int& leftInGroup) {
  // The count starts at 0, so the first call begins a group. With a size of 3, the next two calls
  // leave 2 and 1 and use the group spacing, and the third reaches 0 and begins another group.
  Random& random = Random::Shared();
  const bool startsGroup = --leftInGroup <= 0;
  if (startsGroup) leftInGroup = random.Range(rule.MinGroupSize, rule.MaxGroupSize + 1);
  rule.CurrentLocation.x +=
      std::max(LEAST_GAP, startsGroup ? random.Between(rule.MinRepeatDistance, rule.MaxRepeatDistance)
                                      : random.Between(rule.MinGroupSpacing, rule.MaxGroupSpacing));
}

bool Allows(const PrefabRule& rule, float slope) {
  const float distance = rule.CurrentLocation.x - rule.StartLocation.x;
  return slope >= rule.MinSlope && slope <= rule.MaxSlope && (!rule.UseMinDistance || distance >= rule.MinDistance) &&
         (!rule.UseMaxDistance || distance <= rule.MaxDistance);
}

}  // namespace

PrefabManager::PrefabManager(TerrainSettings& settings) : settings(settings), kinds(settings.PrefabRules.size()) {
  Holder();
}

Node& PrefabManager::Holder() {
  if (!prefabObject) prefabObject = settings.terrainDisplayer->AddChild(OBJECT_NAME);
  return *prefabObject;
}

void PrefabManager::PlacePrefabs(const TerrainManager& tm) {
  for (const TerrainManager::Piece& piece : tm.pieces())
    for (int index = 0; index < std::ssize(kinds); ++index) PlaceAlong(piece, index);
}

void PrefabManager::PlaceAlong(const TerrainManager::Piece& piece, int ruleIndex) {
  PrefabRule& rule = settings.PrefabRules[ruleIndex];
  Kind& kind = kinds[ruleIndex];
  if (!std::exchange(kind.begun, true)) {
    rule.StartLocation = rule.CurrentLocation = settings.StartPoint;
    Advance(rule, kind.leftInGroup);
  }
  const bool isAllowed = rule.PrefabToClone && std::ranges::count(piece.rule->AllowedPrefabs, ruleIndex) > 0;
  for (size_t i = 1; i < piece.line.size(); ++i) {
    const Vec2 from = piece.line[i - 1], run = piece.line[i] - from;
    const float slope = glm::degrees(std::atan2(run.y, run.x));
    for (; rule.CurrentLocation.x < piece.line[i].x; Advance(rule, kind.leftInGroup)) {
      // From (10, 2) with a run of (4, 1), a spot at x = 11 gets y = 2 + 1 * 1 / 4 = 2.25.
      rule.CurrentLocation.y = from.y + run.y * (rule.CurrentLocation.x - from.x) / run.x;
      // A spot that is refused is still used up, so the spacing runs on through ground without
      // objects.
      if (isAllowed && Allows(rule, slope)) Place(rule, kind, slope);
    }
  }
}

void PrefabManager::Place(PrefabRule& rule, Kind& kind, float slope) {
  if (kind.idle.empty()) kind.idle.emplace_back(rule.PrefabToClone(Holder()));
  Node& copy = *kind.placed.emplace_back(kind.idle.back());
  kind.idle.pop_back();
  Transform& transform = Transform::Of(copy);
  transform.SetRotation(Turn(0, 0, rule.MatchGroundAngle ? slope : 0));
  // Needs the rotation set just before, since the offset leans with it.
  transform.SetPosition(rule.CurrentLocation + transform.Rotation() * rule.Offset);
  copy.SetActive(true);
  rule.LastPrefabLocation = rule.CurrentLocation;
}

void PrefabManager::Cleanup(float beginX) {
  for (Kind& kind : kinds) {
    std::erase_if(kind.placed, [&](const Handle<Node>& copy) {
      // Copies destroyed elsewhere are dropped, not kept for reuse.
      if (!copy) return true;
      if (Transform::Of(*copy).Position().x >= beginX) return false;
      copy->SetActive(false);
      kind.idle.push_back(copy);
      return true;
    });
  }
}

void PrefabManager::RemovePrefabObject() {
  DestroyChildrenNamed(*settings.terrainDisplayer, OBJECT_NAME);
  prefabObject = nullptr;
  // The begun marks stay as they are, so later placements go on from the rules' current spots.
  for (Kind& kind : kinds) {
    kind.placed.clear();
    kind.idle.clear();
  }
}
