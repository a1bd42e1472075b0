// Finding one's way about the hub, for tour stops, benches and tests.
#pragma once

#include "tests/drive/account_steps.h"
#include "tests/support/sample_records.h"

// Signs the user in with a past, which `past` adds to their module data, and ends on the hub's home page.
void OpenHubWithPast(Driver& driver, const Action& past, const TestAccount& account = {});
// Loads the hub anew, as coming back from the city does.
void ReloadHub(Driver& driver);
// These enter a record in the history, the totals and the progress, and upload nothing.
void AddPastRide(const DateTime& utc, const SampleRide& ride);
void AddPastGame(const DateTime& utc, const SampleGame& game);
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
