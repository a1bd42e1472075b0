// Finding one's way about the hub, for tour stops, benches and tests.
#pragma once

#include "standins/plugin/simulated_devices.h"
#include "tests/drive/driver.h"

struct HubUser {
  static constexpr const char* EMAIL = "mary@example.com";
  static constexpr const char* PASSWORD = "Ride-2-the-market";

  std::string name = "Mary Tan";
  // Fills the module data before the hub opens.
  Action past;
};

// Short cuts past the account screens: they sign a new user in and end on the hub's home page, or open the demo's.
void OpenHub(Driver& driver, const HubUser& user = {});
void OpenDemoHub(Driver& driver);
// Loads the hub anew, as coming back from the city does.
void ReloadHub(Driver& driver);
// A short cut past the device's own screens.
void ConnectDirectly(Driver& driver, const standins::SimulatedDevice& device);
// Two weeks of sessions on most days, with rising levels, and half a session today.
void AddFortnightOfTraining();
// A session every other day, of which that many lie behind the user.
void AddSchedule(int sessions, int finished);

// From the home page of either hub.
void OpenConnectionPanel(Driver& driver);
// From that panel, the device's own screen.
void OpenHeadbandScreen(Driver& driver);
void OpenSensorScreen(Driver& driver);
// Reads the dialogue that is open, or about to be, to its end, and answers its questions rightly.
void ListenToStory(Driver& driver);
// From the connection panel, with the devices connected, until the city is showing.
void RideOut(Driver& driver);
void RideOutWithoutSensor(Driver& driver);
