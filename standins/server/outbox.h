// The folder into which the stand-in server writes the mails that a real one would send.
#pragma once

#include <filesystem>
#include <vector>

#include "standins/server/holdings.h"

namespace standins {

class Outbox {
 public:
  explicit Outbox(std::filesystem::path folder) : folder(std::move(folder)) {}

  // Throws std::runtime_error when the file cannot be written.
  void Send(const Mail& mail) const;
  std::vector<Mail> Read() const;  // oldest first

 private:
  std::filesystem::path folder;
};

}  // namespace standins
