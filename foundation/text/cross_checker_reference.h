// For those who write the tables: a record of which keys of each set are in use.
#pragma once

#include <string>
#include <vector>

struct CrossCheckerReference {
  struct KeyList {
    std::string TableSetName;
    std::vector<std::string> KeysUsed;
  };

  // A list for a set that already has one is merged into it, without repeats.
  void AddNewKeyList(KeyList keyListToAdd);
  // True too for a set without a list, since nothing then says that the key can go.
  bool CheckIfKeyUsed(const std::string& setName, const std::string& key) const;

  std::vector<KeyList> KeyToCrossCheck;
};
