// What makes one stand-in server this one: its self-signed certificate and its API key.
#pragma once

#include <filesystem>
#include <string>

namespace standins {

struct Identity {
  std::filesystem::path certificateFile;
  std::filesystem::path keyFile;
  std::string apiKey;  // derived from the private key, so that no file holds it
};

// Makes the folder and the files at the first call. Throws std::runtime_error when it cannot.
Identity LoadOrMakeIdentity(const std::filesystem::path& dataDir);

}  // namespace standins
