// Builds the ground in pieces and removes those that have been passed.
#pragma once

#include <deque>

#include "city/scenery/vertex_generator.h"

class TerrainManager {
 public:
  static constexpr const char* OBJECT_NAME = "Terrain Manager";

  struct Piece {
    // In world space, from left to right.
    std::vector<Vec2> line;
    const TerrainRule* rule;
    Handle<Node> object;
  };

  explicit TerrainManager(const TerrainSettings& settings);

  bool HasCurrentRule() const { return generator.CurrentRule(); }
  // From left to right.
  const std::deque<Piece>& pieces() const { return pool; }

  // Adds pieces until the ground reaches that x or the rules are used up.
  void Generate(float endX);
  // 0 without a piece.
  float GetFarthestX() const { return pool.empty() ? 0 : pool.back().line.back().x; }
  void Cleanup(float beginX);
  void RemoveTerrainObject();

 private:
  void AddPiece();

  const TerrainSettings& settings;
  VertexGenerator generator;
  std::deque<Piece> pool;
  Handle<Node> terrainObject;
};

// Destroys the children of that name.
void DestroyChildrenNamed(Node& parent, std::string_view name);
