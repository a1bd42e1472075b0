// The ride: its panels, the view from the saddle, the arrival, the demo and the free exploration.
#include "city/bicycle/bicycle.h"
#include "city/bicycle/bicycle_animator.h"
#include "city/maps/minimap.h"
#include "city/traffic/traffic_car.h"
#include "tests/drive/device_steps.h"
#include "tests/drive/registry.h"
#include "tests/drive/ride_steps.h"

namespace {

using standins::DeviceControls;

// Limit in seconds on the run that looks for a car near the rider.
constexpr double LONGEST_WAIT_FOR_A_CAR = 80;

// Takes a turn to either side, since only the size of the rotation difference counts. The further
// 1.5 seconds bring the rider well into it before the picture.
void WaitForTurn(Driver& driver) {
  const BicycleAnimator& rider = driver.Get<BicycleAnimator>();
  driver.WaitFor("a turn", [&] { return std::abs(rider.animator->parameters.RotationDifference) > 0.15f; }, 120);
  driver.RunFor(1.5);
}

void WaitForCarAhead(Driver& driver) {
  const Transform& rider = TheBicycle().transform();
  // The cars are gathered once, before the run, so one that is added later is not looked at.
  const std::vector<TrafficCar*> cars = rider.node().scene().root().GetAllInChildren<TrafficCar>();
  const auto isNearAhead = [&](const TrafficCar* car) {
    // In the rider's own space z points ahead and x sideways. A nose at x = 3, z = 9 counts; at x
    // = 3, z = 14 it is still too far ahead, and at z = 4 too close.
    const Vec3 place = rider.PointToLocal(car->Nose());
    return place.z > 6 && place.z < 12 && std::abs(place.x) < 8;
  };
  driver.RunUntil([&] { return std::ranges::any_of(cars, isNearAhead); }, LONGEST_WAIT_FOR_A_CAR);
}

// One ride from the first panel to entering the destination. The panels that cover the street at
// the start have to be closed in order before the rider can be pictured on the way.
const TourStop RIDE("ride", [](Driver& driver) {
  OpenCity(driver, {.from = LocationID::A1SR, .to = LocationID::C3BE});
  driver.RunFor(1.4);
  driver.Shot("last-stop");
  driver.WaitToSee("TaskList/OK");
  driver.SettledShot("next-stop");
  driver.Tap("TaskList/OK");
  driver.SettledShot("map");
  driver.Tap("Ride_MapClose");
  driver.SettledShot("goal");
  driver.DismissPopups();
  driver.SettledShot("start");
  driver.RunFor(7);
  driver.Shot("destination");
  WaitForTurn(driver);
  driver.Shot("turning");
  // Lets the turn end before a car is looked for, so the traffic picture is of a later stretch.
  driver.RunFor(10);
  WaitForCarAhead(driver);
  driver.Shot("traffic");
  driver.Tap("Pause");
  driver.SettledShot("paused");
  driver.Tap("Ride_Resume");
  RideToDestination(driver);
  driver.RunFor(3);
  driver.Shot("arrived");
  driver.Tap("Ride_Enter");
  driver.RunFor(1.2);
  driver.Shot("entering");
});

// A ride in the other lane, with the alerts that the devices raise on the way: each is provoked by
// steering the simulated devices, pictured and closed before the next.
const TourStop RIGHT_LANE("ride-right-lane", [](Driver& driver) {
  OpenCity(driver, {.from = LocationID::B2SL, .to = LocationID::B1SL, .lane = Lane::Right, .avatar = 3});
  SetOff(driver);
  driver.RunFor(20);
  WaitForCarAhead(driver);
  driver.Shot("riding");
  Steer(driver, &DeviceControls::heartRate, 150);
  driver.WaitToSee("HeartAlert", 90);
  driver.SettledShot("heart-alert");
  driver.Tap("HeartAlert/OK");
  // Replaces the whole set of controls, so the raised heart rate ends here too and only the three
  // missing contacts are left to complain about.
  driver.plugin().Steer([](DeviceControls& controls) { controls = {.contact = {true, false, false, false}}; });
  driver.WaitToSee("AdjustHeadband");
  driver.SettledShot("adjust-headband");
  // The contacts are good again before the prompt is closed, so that it has no cause to return.
  driver.plugin().Steer([](DeviceControls& controls) { controls = {}; });
  driver.Tap("AdjustHeadband/OK");
  driver.Get<Minimap>().DisableMinimap();
  driver.SettledShot("minimap-off");
  RideToDestination(driver);
  driver.RunFor(3);
  driver.Shot("arrived");
});

// Without sensor or headband the ride is driven by a finger held on the screen. The finger has to
// be released before the next tap.
const TourStop DEMO("ride-demo", [](Driver& driver) {
  OpenCity(driver, {.withSensor = false, .withHeadband = false, .isDemo = true});
  SetOff(driver);
  HoldFinger(driver);
  driver.RunFor(0.5);
  driver.Shot("holding");
  driver.RunFor(20);
  driver.Release();
  driver.Tap("Ride_SkipCycling");
  driver.SettledShot("games");
});

const TourStop EXPLORER("ride-explorer", [](Driver& driver) {
  driver.Restart([](DriverOptions& options) { options.config.cityExploreMode = true; });
  driver.WaitForScene(SCENE::PrototypeSmallCityExplorer);
  HoldFinger(driver);
  // The bicycle moves while the finger is held, and stops for a choice of path when it reaches a
  // junction.
  driver.WaitFor("a junction", [] { return TheBicycle().WaitingForPath; }, 60);
  driver.Release();
  driver.SettledShot("junction");
  driver.Tap("OpenMap");
  driver.SettledShot("map");
});

// At twice the usual pace, out of the old town and into the harbour.
const BenchScene BENCH("ride", [](Driver& driver) {
  // The trip is opened and set off before the measurement, which then covers 45 seconds of riding
  // without the loading.
  OpenCity(driver, {.from = LocationID::B1SL, .to = LocationID::C2BE});
  SetOff(driver);
  Steer(driver, &DeviceControls::cadence, 150.f);
  driver.Measure([&] { driver.RunFor(45); });
});

}  // namespace
