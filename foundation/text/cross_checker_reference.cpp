#include "foundation/text/cross_checker_reference.h"

#include <algorithm>
#include <set>

#include "platform/log.h"
#include "platform/strings.h"

void CrossCheckerReference::AddNewKeyList(KeyList keyListToAdd) {
  const auto known = std::ranges::find(KeyToCrossCheck, keyListToAdd.TableSetName, &KeyList::TableSetName);
  if (known == KeyToCrossCheck.end()) return KeyToCrossCheck.push_back(std::move(keyListToAdd));
  for (const std::string& key : keyListToAdd.KeysUsed) known->KeysUsed.push_back(Trim(key));
  std::set<std::string> seen;
  std::erase_if(known->KeysUsed, [&](const std::string& key) { return !seen.insert(key).second; });
}

bool CrossCheckerReference::CheckIfKeyUsed(const std::string& setName, const std::string& key) const {
  const auto known = std::ranges::find(KeyToCrossCheck, setName, &KeyList::TableSetName);
  if (known != KeyToCrossCheck.end()) return std::ranges::count(known->KeysUsed, key) > 0;
  Log::Error("TEXT ASSET NOT FOUND");
  return true;
}
