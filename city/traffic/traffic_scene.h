// Puts the city's traffic on its streets.
#pragma once

#include "city/traffic/car_models.h"
#include "city/traffic/traffic_car.h"

// A car, fitted out, that stands at that place until it is given a path.
TrafficCar& AddCar(Node& parent, const CarModel& model, Vec3 position, float heading, const Transform& bicycle);

// The ground that cars drive on, the paths of that lane, and cars on streets drawn at random.
void AddTraffic(Node& parent, const CityPlan& plan, Lane lane, const Transform& bicycle);
