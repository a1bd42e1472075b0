/*
 * Makes the folder with mkdtemp, which replaces the X's in place, or panics.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>

#include "platform/log.h"

TempFolder::TempFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "tamsel-XXXXXX").string();
  if (!mkdtemp(name.data())) Panic("Cannot make a temporary folder.");
  folder = name;
}
