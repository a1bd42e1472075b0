// Notes every game and ride that the user finishes, to hold the server to it afterwards.
#pragma once

#include <set>

#include "tests/drive/driver.h"

class RecordLedger {
 public:
  // Call after each frame. A record that was made while the disk took no writes may be lost, but never doubled.
  void NoteNewRecords(bool diskWorks);
  // The user has signed out, and was warned that what had not been sent would go.
  void Forget() { owed.clear(); }
  size_t Count() const { return owed.size(); }

  // Fails unless the server holds each noted record, and none twice.
  void Check(const standins::Holdings& holdings) const;

 private:
  // By the times at which they began and ended.
  std::set<std::string> seen, owed;
};
