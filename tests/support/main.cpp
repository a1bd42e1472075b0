// The tests' entry point. Every temporary folder of a run lies in one folder of the run's own, which goes when the run
// ends: also what a death test's child left there, which ends at once and removes nothing.
#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/support/temp_folder.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // A death test's child that starts the program again finds the run's folder in its environment.
  if (std::getenv(TempFolder::RUN_FOLDER_VARIABLE)) return RUN_ALL_TESTS();
  const TempFolder run;
  setenv("TMPDIR", run.path().c_str(), 1);
  setenv(TempFolder::RUN_FOLDER_VARIABLE, run.path().c_str(), 1);
  return RUN_ALL_TESTS();
}
