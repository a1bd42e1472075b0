// The stand-in server's randomness, digests and password hashes, and the files that keep secrets.
// Failures throw std::runtime_error.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "standins/server/holdings.h"

namespace standins {

// Twice as many hexadecimal digits as random bytes.
std::string RandomHex(std::size_t byteCount);

// 64 hexadecimal digits.
std::string Digest(std::string_view bytes);

// Takes the same time wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);

std::string HashPassword(std::string_view password, PasswordCost cost);
bool MatchesPassword(const std::string& hash, std::string_view password);

// The file appears whole or not at all, and only its owner may read it.
void WritePrivateFile(const std::filesystem::path& file, std::string_view content);
std::string ReadPrivateFile(const std::filesystem::path& file);

}  // namespace standins
