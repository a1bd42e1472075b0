/*
 * Wraps libsodium for random tokens, digests and password hashes, and turns failed file reads and
 * writes into exceptions. Making and checking a password hash both take a turn from one semaphore
 * shared by the process. A caller may wait there, so it should hold no lock that other calls need.
 */
#include "standins/server/secrets.h"

#include <sodium.h>

#include <algorithm>
#include <semaphore>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/storage/files.h"

namespace standins {
namespace {

void StartSodium() {
  // Returns 1 when the library is already started, so repeated calls are harmless and only a
  // negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("No source of randomness was found");
}

std::string Hex(const std::vector<unsigned char>& bytes) {
  // One more than the digits, for the NUL that sodium_bin2hex appends: 32 bytes need 65
  // characters.
  std::vector<char> digits(bytes.size() * 2 + 1);
  return sodium_bin2hex(digits.data(), digits.size(), bytes.data(), bytes.size());
}

// A password's hash takes a core and, for people, 64 MB for a moment. A crowd of sign-ins hashes a few at a time, so
// that memory and the other cores stay for every other call.
class HashingTurn {
 public:
  HashingTurn() { Turns().acquire(); }
  ~HashingTurn() { Turns().release(); }
  // A copy would give back a turn that it never took.
  HashingTurn(const HashingTurn&) = delete;
  HashingTurn& operator=(const HashingTurn&) = delete;

 private:
  static std::counting_semaphore<>& Turns() {
    // At least two, also where the number of cores is unknown and reported as 0; 16 cores give
    // eight turns.
    static std::counting_semaphore<> turns(std::max<std::ptrdiff_t>(2, std::thread::hardware_concurrency() / 2));
    return turns;
  }
};

}  // namespace

std::string RandomHex(std::size_t byteCount) {
  StartSodium();
  std::vector<unsigned char> bytes(byteCount);
  randombytes_buf(bytes.data(), bytes.size());
  return Hex(bytes);
}

std::string Digest(std::string_view bytes) {
  StartSodium();
  std::vector<unsigned char> digest(crypto_generichash_BYTES);
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                     nullptr, 0);
  return Hex(digest);
}

bool SameSecret(std::string_view a, std::string_view b) {
  // The sizes come first, since sodium_memcmp reads a.size() bytes from both.
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string HashPassword(std::string_view password, PasswordCost cost) {
  StartSodium();
  const bool cheap = cost == PasswordCost::CheapForTests;
  const HashingTurn turn;
  char hash[crypto_pwhash_STRBYTES];
  // The text written holds the salt and the cost beside the hash, so one password gives a
  // different text each time.
  if (crypto_pwhash_str(hash, password.data(), password.size(),
                        cheap ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        cheap ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("There is too little memory to hash a password");
  return hash;
}

bool MatchesPassword(const std::string& hash, std::string_view password) {
  StartSodium();
  const HashingTurn turn;
  // Salt and cost are read from the hash itself, so hashes made at either cost can be checked.
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void WritePrivateFile(const std::filesystem::path& file, std::string_view content) {
  if (!WriteFileAtomically(file, content)) throw std::runtime_error("Cannot write " + file.string());
}

std::string ReadPrivateFile(const std::filesystem::path& file) {
  auto content = ReadFile(file);
  if (!content) throw std::runtime_error("Cannot read " + file.string());
  return std::move(*content);
}

}  // namespace standins
