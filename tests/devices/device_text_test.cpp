/*
 * Feeds literal texts to the functions that make sense of what a device says about itself: whether
 * it is a headband or a sensor, a short name to show, and the numbers in its reports. No engine or
 * plug-in takes part. A malformed report must come back empty, never half filled.
 */
#include "devices/bridge/device_text.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceText, AnySignOfAHeadbandWinsOverASignOfASensor) {
  using enum ConnectionType;
  struct Case {
    const char *address, *description;
    std::optional<ConnectionType> type;
  };
  for (const Case& c : {Case{"AA_TAMSEL", "MAGENE", Headband},
                        {"AA_MAGENE_S3", "VUDOZIDER", Headband},
                        {"AA", "VUDOZIDER", Headband},
                        {"AA_MAGENE_S3", "", Sensor},
                        {"AA", "MAGENE S3", Sensor},
                        {"MAGENE", "kettle", std::nullopt}})
    EXPECT_EQ(ClassifyDevice(c.address, c.description), c.type) << c.address << ' ' << c.description;
}

TEST(DeviceText, ASensorIsKnownByTheEndOfItsNameOrElseOfItsMac) {
  // With a number at the end, its last five characters count: "912345" gives "12345". Otherwise it
  // is the last five of the address, and an address shorter than five stays whole.
  EXPECT_EQ(ShortSensorName("AA:BB:CC_MAGENE_S3-912345"), "12345");
  EXPECT_EQ(ShortSensorName("AA:BB:CC_MAGENE_S3"), "BB:CC");
  EXPECT_EQ(ShortSensorName("AA:BB:CC"), "BB:CC");
  EXPECT_EQ(ShortSensorName("AA"), "AA");
}

TEST(DeviceText, ASensorTextNeedsFourFiniteNumbers) {
  EXPECT_EQ(ParseSensorText(" 3.5 >120>4500> 88>extra"), (std::array{3.5f, 120.f, 4500.f, 88.f}));
  for (const char* text : {"", "1>2>3", "1>2>3>", "1>2>x>4", "1,5>2>3>4", "1>2>3>nan", "inf>2>3>4", "1>2>3>1e99"})
    EXPECT_FALSE(ParseSensorText(text)) << text;
}

TEST(DeviceText, EnvironmentReadingsComeFromTheirThreeGroups) {
  // The literal NaN reads as 0, while the x further down rejects the whole text.
  const auto readings = ParseEnvironmentText("g,1,2,NaN,4,m,5,6,7,8,h,9,10,11,12");
  ASSERT_TRUE(readings);
  EXPECT_EQ(readings->gamma, (std::array{1.f, 2.f, 0.f, 4.f}));
  EXPECT_EQ(readings->mean, (std::array{5.f, 6.f, 7.f, 8.f}));
  EXPECT_EQ(readings->fiftySixty, (std::array{9.f, 10.f, 11.f, 12.f}));
  EXPECT_FALSE(ParseEnvironmentText("g,1,2,3,4,m,5,6,7,8,h,9,10,11"));
  EXPECT_FALSE(ParseEnvironmentText("g,1,2,3,4,m,5,x,7,8,h,9,10,11,12"));
}

}  // namespace
