// The screen of the ride: everything that lies over the view of the city.
#pragma once

class Bicycle;
class CityNavigationManager;
struct CityPlan;
class Node;

// Builds the panels and hands them to the city's manager.
void BuildRideScreen(Node& root, const CityPlan& plan, CityNavigationManager& city, Bicycle& bicycle);
