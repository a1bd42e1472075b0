// The models of the city's vehicles. Each stands on the ground at its origin and looks along z.
#pragma once

#include <optional>
#include <vector>

#include "platform/display/mesh.h"

struct CarModel {
  std::string name;
  SharedMesh body, wheel;
  // Of the wheels on the right: front, rear, and for a long vehicle a second rear one.
  std::vector<Vec3> hubs;
  // Only an open car shows its steering wheel.
  SharedMesh steeringWheel;
  Vec3 steeringWheelPosition;
  // Km/h on an open street.
  float cruisingSpeed;
};

// Every kind in each of its paints, the common kinds more than once.
std::vector<CarModel> MakeCarModels();
