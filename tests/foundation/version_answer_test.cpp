/*
 * Checks how the server's answer about the app's version is read, both from a proper body and from
 * a failure text, and how a download link becomes a file name. Each test is a table of inputs with
 * the outcome expected for each.
 */
#include "foundation/update/version_answer.h"

#include <gtest/gtest.h>

TEST(VersionAnswer, IsReadByItsDigitsAndItsLatestVersion) {
  struct Case {
    const char* body;
    bool incompatible, update;
  };
  // "1.404" contains the digits 404 but is merely a newer version, so only the status may mark
  // this version as incompatible. A null version, a number in place of the object and a body that
  // is not JSON must all be read without failing.
  for (const auto& c : {Case{R"({"status":200,"versionToUpdate":{"applicationVersion":"1.0.0"}})", false, false},
                        {R"({"status":200,"versionToUpdate":{"applicationVersion":"1.404"}})", false, true},
                        {R"({"status":200,"versionToUpdate":{"applicationVersion":null}})", false, false},
                        {R"({"status":404,"versionToUpdate":7})", true, false},
                        {"<html>", false, false}}) {
    const auto answer = VersionAnswer::FromBody(c.body, "1.0.0");
    EXPECT_EQ(answer.incompatibleVersion, c.incompatible) << c.body;
    EXPECT_EQ(answer.updateAvailable, c.update) << c.body;
  }
  // A failure counts as incompatible whatever its cause; `askAgain` tells the passing ones apart.
  EXPECT_TRUE(VersionAnswer::FromFailure("Request timeout\n").incompatibleVersion);
  // Only a refusal that names this version as gone keeps the way to the update; any other failure asks again.
  for (const auto& [failure, askAgain] : {std::pair{"Request timeout\n", true},
                                          {"HTTP/1.1 503 Service Unavailable\n<html></html>", true},
                                          {"HTTP/1.1 404 Not Found\n", false},
                                          {"HTTP/1.1 400 Bad Request\n{\"status\":404}", false}})
    EXPECT_EQ(VersionAnswer::FromFailure(failure).askAgain, askAgain) << failure;
  // The body follows the first line of the failure text, and the link to the update is still taken
  // from it.
  EXPECT_EQ(VersionAnswer::FromFailure("410 Gone\n{\"versionToUpdate\":{\"apkUrl\":\"https://x/a\"}}").apkUrl,
            "https://x/a");
}

TEST(PackageFileName, IsOneHarmlessNameWhateverTheLink) {
  // The query is dropped although it contains a slash. In the second link the slashes turn into
  // underscores, so the name cannot lead to another folder, and ".apk" is added. A link without
  // the expected name gets the default one.
  for (const auto& [link, name] : {std::pair{"https://x/d/TamselBike-1.2.apk?sig=a/b", "TamselBike-1.2.apk"},
                                   {"https://x/TamselBike/../../LoginToken.zip", "TamselBike_.._.._LoginToken.zip.apk"},
                                   {"https://x/other.apk", "TamselBike.apk"}})
    EXPECT_EQ(PackageFileName(link), name);
}
