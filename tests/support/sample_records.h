// Game and ride records made to order, for tests and for screens that need a past.
#pragma once

#include "data/records/tamsel_cycle_session_record.h"
#include "platform/clock.h"

struct SampleGame {
  LocationID place = LocationID::A1SR;
  int level = 1;
  bool passed = true;
  int score = 100;
  int attention = 60;
  int heartRate = 80;
  int spo2 = 98;
  float behaviourScore = 70;
  int seconds = 120;
};

struct SampleRide {
  int metres = 500;
  int seconds = 180;
  int cadence = 55;
  int heartRate = 90;
  int spo2 = 97;
  int score = 80;
  int alerts = 0;
  bool passed = true;
};

GameRecordPtr GameEndingAt(const DateTime& utc, const SampleGame& game = {});
RideRecordPtr RideEndingAt(const DateTime& utc, const SampleRide& ride = {});
