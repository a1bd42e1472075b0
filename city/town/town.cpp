/*
 * Gathers the town under one "Town" node: sky, streets and outskirts are built once, blocks and
 * landmarks once for each entry in the plan.
 */
#include "city/town/town.h"

#include "city/town/blocks.h"
#include "city/town/landmarks.h"
#include "city/town/outskirts.h"
#include "city/town/sky.h"
#include "city/town/streets.h"

Node& BuildTown(Node& parent, const CityPlan& plan) {
  Node& root = parent.AddChild("Town");
  town::BuildSky(root);
  town::BuildStreets(root, plan);
  for (const CityPlan::Block& block : plan.blocks) town::BuildBlock(root, plan, block);
  town::BuildOutskirts(root, plan);
  for (const CityPlan::Place& place : plan.places) town::BuildLandmark(root, place);
  return root;
}
