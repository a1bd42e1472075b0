/*
 * Pins down the small helpers for addresses, times, numbers, random shares, CSV text and
 * rectangles, mostly through tables of inputs with their expected results. The fixture is a
 * TestEngine, which supplies a clock the tests can set, a random source and a data folder. Tests
 * that depend on the time or zone set the clock first. Malformed input is part of many tables,
 * because callers rely on the exact fallback value.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "foundation/text/text_manager.h"
#include "foundation/util/csv_handler.h"
#include "foundation/util/math_c.h"
#include "foundation/util/system_helper.h"
#include "foundation/util/ui_rect_extensions.h"
#include "tests/support/test_engine.h"

namespace {

using namespace SystemHelper;

struct Helpers : testing::Test, TestEngine {};

TEST_F(Helpers, AnAddressIsValidByItsFormOrByTheInternalMarker) {
  for (const char* valid : {"ann.lee@example.com", "jörg@mail.example.de"})
    EXPECT_TRUE(IsValidEmail(valid, "")) << valid;
  // Among the refused forms are an underscore at either end of the name, a blank, and a last part
  // of a single letter.
  for (const char* invalid : {"", "ann", "_ann@example.com", "ann_@example.com", "ann@example.c", "a b@example.com"})
    EXPECT_FALSE(IsValidEmail(invalid, "")) << invalid;
  // The marker overrules the form: this address has a leading underscore and a blank, yet it
  // passes because it contains "@clinic".
  EXPECT_TRUE(IsValidEmail("_any thing@clinic", "@clinic"));
}

TEST_F(Helpers, AStoredTimeReadsBackInTheLocalZone) {
  clock.zoneOffset = 8 * 3600;
  // Writing does not convert but reading does: 08:00 is stored as UTC, and eight hours of offset
  // make it 16:00. Blanks around the text are ignored.
  EXPECT_EQ(StringToDateTime(" " + DateTimeToString({2024, 5, 1, 8}) + " "), (DateTime{2024, 5, 1, 16}));
  // Only the app's own form is read here. A blank instead of the T, an impossible day or a missing
  // Z each give the default DateTime.
  for (const char* bad : {"", "2024-05-01 08:00:00Z", "2024-02-30T08:00:00Z", "2024-05-01T08:00:00"})
    EXPECT_EQ(StringToDateTime(bad), DateTime()) << bad;
}

// A server's or database's spelling of an instant reads as that instant; what the app writes is unchanged.
TEST_F(Helpers, TheCommonSpellingsOfAnInstantReadAsThatInstant) {
  // Offsets are subtracted to reach UTC: 03:45 at -04:30 is 08:15, and 02:15 on the 31st at +18:00
  // is 08:15 on the 30th. A text without a zone counts as UTC.
  const DateTime instant{2026, 12, 30, 8, 15, 0};
  for (const char* text :
       {"2026-12-30T08:15:00Z", " 2026-12-30T08:15:00Z ", "2026-12-30T08:15:00.000Z", "2026-12-30T08:15:00,0Z",
        "2026-12-30T08:15:00+00:00", "2026-12-30T08:15:00-00:00", "2026-12-30T16:15:00+08:00",
        "2026-12-30T16:15:00+0800", "2026-12-30T16:15:00+08", "2026-12-30T03:45:00-04:30", "2026-12-31T02:15:00+18:00",
        "2026-12-30 08:15:00", "2026-12-30t08:15:00z", "2026-12-30T08:15Z", "2026-12-30 08:15"})
    EXPECT_EQ(ReadIsoDateTime(text), instant) << text;
  EXPECT_EQ(ReadIsoDateTime("2026-12-30T08:15:00.250Z"), (DateTime{2026, 12, 30, 8, 15, 0, 250}));
  EXPECT_EQ(ReadIsoDateTime("2026-12-30T00:15:00+08:00"), (DateTime{2026, 12, 29, 16, 15}));
  // Unreadable text gives nullopt and not a default time, so a caller can tell it from a real
  // instant. A date alone, hour 24, second 60 and trailing words all count as unreadable.
  for (const char* text :
       {"", "n/a", "null", "2026-12-30", "2026-12-30T", "2026-12-30T08", "2026-02-30T08:15:00Z", "2026-12-30T24:00:00Z",
        "2026-12-30T08:15:60Z", "2026-12-30T08:15:00.Z", "2026-12-30T08:15:00+24:00", "2026-12-30T08:15:00+08:0",
        "2026-12-30T08:15:00 UTC", "2026-12-30T08:15:00ZZ", "26-12-30T08:15:00Z", "2026-1-30T08:15:00Z", "1e30"})
    EXPECT_EQ(ReadIsoDateTime(text), std::nullopt) << text;
  // The fraction is cut and not rounded, so .999 does not raise the second. Text that is no time
  // passes through unchanged.
  EXPECT_EQ(InAppDateTimeForm("2026-12-30T16:15:00.999+08:00"), "2026-12-30T08:15:00Z");
  EXPECT_EQ(InAppDateTimeForm("n/a"), "n/a");
  // The stored-time reader stays strict and refuses a spelling that ReadIsoDateTime accepts.
  EXPECT_EQ(StringToDateTime("2026-12-30 08:15:00"), DateTime());
}

TEST_F(Helpers, TheZoneIsWrittenWithItsSignAndMinutes) {
  // 345 minutes are 5 hours and 45 minutes. The sign must also be right for -210, where hours and
  // minutes are both taken from the absolute value, and zero has no sign at all.
  for (const auto& [minutes, text] : {std::pair{345, "GMT+05:45"}, {-210, "GMT-03:30"}, {0, "GMT00:00"}}) {
    clock.zoneOffset = minutes * 60;
    EXPECT_EQ(GetTimezone(), text);
  }
}

TEST_F(Helpers, AgeRisesInTheMonthOfBirth) {
  clock.SetUtc({2024, 5, 15});
  // Only month and year are known, so in May 2024 someone born in May 2000 is already 24, while
  // December 2000 still gives 23. Unreadable text gives 1.
  for (const auto& [dob, age] : {std::pair{"122000", 23}, {"052000", 24}, {"", 1}, {"May 00", 1}})
    EXPECT_EQ(mmyyyyToAge(dob), age) << dob;
}

TEST_F(Helpers, DurationsAndDistancesTakeTheUnitsThatFit) {
  root.Add<TextManager>();
  // Rounding has to come before the split into units: 59.97 becomes 60.0 and carries into the
  // minutes, where rounding the seconds alone would show "00:00:60.0".
  for (const auto& [t, text] : {std::pair{75.34f, "00:01:15.3"}, {59.97f, "00:01:00.0"}, {3600.96f, "01:00:01.0"}})
    EXPECT_EQ(FormatTimeElapsed(t, 1), text);
  for (const auto& [t, text] : {std::pair{-5, "0 sec "}, {61, "1 min 1 sec"}, {3600, "1 hr 0 min"}})
    EXPECT_EQ(FormatTimeFromIntSec(t), text);
  for (const auto& [m, text] : {std::pair{-1, "0 m"}, {999, "999 m"}, {2000, "2 km"}, {12345, "12.345 km"}})
    EXPECT_EQ(FormatDistanceIntMeters(m), text);
}

TEST_F(Helpers, RandomSharesAddUpEvenWhenOnlyRepeatsAreLeft) {
  const auto sum = [](const std::vector<float>& values) { return std::reduce(values.begin(), values.end()); };
  // The same tolerance applies to 200 shares as to one, so each may be off by only about 0.00003
  // on average. Rounding shares without correcting the total would fail here.
  for (int n : {1, 2, 5, 200}) {
    EXPECT_NEAR(sum(GetNormalRatio(n, engine.random)), 1, 0.006) << n;
    EXPECT_NEAR(sum(GetNormalRatioUnique(n, engine.random)), 1, 0.006) << n;
    EXPECT_NEAR(sum(GetRandomPrices(n, 500, 1, 2, engine.random)), 500, 0.006) << n;
  }
}

TEST_F(Helpers, TheSimpleCsvReaderKeepsEmptyLinesAndQuotes) {
  // This reader splits at each comma, even between quotes, and keeps the carriage return. The line
  // break at the end yields one more row with a single empty field.
  EXPECT_EQ(CSVHandler::CsvToStringArr2D("head\n\"a,b\"\nc\r\n", 1, ','), (CsvRows{{"\"a", "b\""}, {"c\r"}, {""}}));
}

TEST_F(Helpers, ThePatternCsvReaderUnwrapsQuotedFields) {
  // Here quotes do protect a comma, and the trailing carriage return goes. Curly quotes become
  // straight ones, a doubled quote stays doubled, and "<space>" turns into four blanks. An empty
  // line is still a row with one empty field.
  const std::pair<std::string, CsvRow> cases[] = {
      {"a,,b,", {"a", "", "b", ""}},     {"k,\"one, two\"\r", {"k", "one, two"}}, {"k,say “hi”", {"k", "say \"hi"}},
      {"k,\"a\"\"b\"", {"k", "a\"\"b"}}, {"k,<space>x", {"k", "    x"}},          {"", {""}}};
  for (const auto& [line, row] : cases) EXPECT_EQ((TextAsset{"", "head\n" + line}.Rows()), CsvRows{row}) << line;
}

TEST_F(Helpers, AWrittenCsvGetsItsEndingOnce) {
  const Path folder = dataFolder.path() / "new/folder";
  EXPECT_EQ(*CSVHandler::WriteCsv("a", folder, "one"), folder / "one.csv");
  // A name that already contains ".csv" gets no second ending, even when it ends otherwise. The
  // byte order mark written here is absent when the content is read back.
  EXPECT_EQ(*CSVHandler::WriteCsv("\xEF\xBB\xBFé", folder, "two.csv.old"), folder / "two.csv.old");
  EXPECT_EQ(*CSVHandler::ReadCsvContentAsBytes(folder / "two.csv.old"), "é");
}

TEST_F(Helpers, SettingOneEdgeLeavesTheOthers) {
  Rect rect = Rect::Fill(10);
  UIRectExtensions::SetLeft(rect, 1);
  UIRectExtensions::SetTop(rect, 2);
  EXPECT_EQ(rect.OffsetMin(), Vec2(1, 10));
  // The upper offsets point inwards as negative numbers: an inset of 2 from the top is -2, and the
  // untouched right edge stays at -10.
  EXPECT_EQ(rect.OffsetMax(), Vec2(-10, -2));
}

TEST_F(Helpers, AnglesAndRangesWrapAndClamp) {
  // The allowed error of 0.018 is just above one degree in radians, 0.01745, so an angle may be
  // taken to the nearest degree or so, also below zero and beyond a full turn.
  for (float angle : {-20.f, -1.f, 0.f, 2.f, 100.f}) {
    EXPECT_NEAR(MathC::Sin(angle), std::sin(angle), 0.018) << angle;
    EXPECT_NEAR(MathC::Cos(angle), std::cos(angle), 0.018) << angle;
  }
  EXPECT_EQ(ConvertToPositiveAngle(-30), 330);
  // The target range runs backwards: 2.5 is a quarter of the way from 0 to 10, and a quarter of
  // the way from 100 to 0 is 75. An input of 20 is held at 10 and gives 0.
  EXPECT_EQ(FloatExtension::Fit(2.5f, 0, 10, 100, 0), 75);
  EXPECT_EQ(FloatExtension::Fit(20, 0, 10, 100, 0), 0);
}

}  // namespace
