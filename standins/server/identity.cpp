/*
 * Gives the server its certificate, private key and API key, and keeps them the same from one
 * start to the next. LoadOrMakeIdentity makes the certificate and key as a pair unless both files
 * exist, then derives the API key from the key file. An OpenSSL step that fails throws through
 * Require, and the Owned pointers free what was made so far.
 */
#include "standins/server/identity.h"

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

#include "standins/server/secrets.h"

namespace standins {
namespace {

constexpr int VALID_DAYS_BEFORE = 366;  // a clock that is set back must not lock the app out
constexpr int VALID_DAYS_AFTER = 30 * 365;
constexpr std::size_t NAME_SUFFIX_BYTES = 4;

// The deleter must return void, which is why BIO_free_all serves below and not BIO_free, which
// returns an int.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool done) {
  if (!done) throw std::runtime_error("The server's certificate could not be made");
}

void AddExtension(X509* certificate, int id, const char* value) {
  const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
  Require(extension && X509_add_ext(certificate, extension.get(), -1));
}

Owned<X509> SelfSigned(EVP_PKEY* key) {
  Owned<X509> owned(X509_new(), X509_free);
  X509* certificate = owned.get();
  const std::string title = "Tamsel Bike local server " + RandomHex(NAME_SUFFIX_BYTES);
  X509_NAME* name = X509_get_subject_name(certificate);
  Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(title.c_str()),
                                     -1, -1, 0));
  Require(X509_set_issuer_name(certificate, name));
  Require(X509_set_version(certificate, X509_VERSION_3));
  // Every certificate has the serial number 1, so the random end of the name is what tells one
  // from another.
  Require(ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1));
  Require(X509_time_adj_ex(X509_getm_notBefore(certificate), -VALID_DAYS_BEFORE, 0, nullptr));
  Require(X509_time_adj_ex(X509_getm_notAfter(certificate), VALID_DAYS_AFTER, 0, nullptr));
  Require(X509_set_pubkey(certificate, key));
  // Clients compare the host they connect to with these entries, so both ways of naming the
  // loopback host are listed.
  AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  // The app trusts this certificate, so its key must not be able to vouch for any other host.
  AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
  // Signing comes last, since the signature covers the fields set above. Success returns the
  // signature's size, not 1.
  Require(X509_sign(certificate, key, EVP_sha256()) > 0);
  return owned;
}

void WritePem(const std::filesystem::path& file, auto write) {
  const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
  Require(memory && write(memory.get()));
  char* text = nullptr;
  // `text` points into the memory BIO and has no terminator, so it is used with its size and while
  // `memory` lives.
  const long size = BIO_get_mem_data(memory.get(), &text);
  WritePrivateFile(file, {text, static_cast<std::size_t>(size)});
}

void MakeCertificate(const Identity& identity) {
  const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  Require(key != nullptr);
  const auto certificate = SelfSigned(key.get());
  WritePem(identity.keyFile,
           [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
  WritePem(identity.certificateFile, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
}

// Needs at least 32 digits and drops any beyond: 0123456789abcdef0123456789abcdef gives
// 01234567-89ab-cdef-0123-456789abcdef.
std::string AsGuid(std::string_view digits) {
  return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                     digits.substr(16, 4), digits.substr(20, 12));
}

}  // namespace

Identity LoadOrMakeIdentity(const std::filesystem::path& dataDir) {
  namespace fs = std::filesystem;
  Identity identity{fs::absolute(dataDir / "certificate.pem"), fs::absolute(dataDir / "private_key.pem"), {}};
  // The certificate holds the public half of the key, so when either file is missing both are made
  // anew.
  if (!fs::exists(identity.certificateFile) || !fs::exists(identity.keyFile)) MakeCertificate(identity);
  // Derived and not stored, so it lasts as long as the key file and changes with it.
  identity.apiKey = AsGuid(Digest("API key of " + ReadPrivateFile(identity.keyFile)));
  return identity;
}

}  // namespace standins
