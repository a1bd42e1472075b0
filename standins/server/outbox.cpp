/*
 * Keeps each mail as a numbered text file, with a recipient line, a subject line, a blank line and
 * the body, and parses the folder's files back into mails. Sending picks the number from the files
 * present, so two sends must not overlap.
 */
#include "standins/server/outbox.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/storage/files.h"
#include "standins/server/secrets.h"

namespace standins {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view TO = "To: ";
constexpr std::string_view SUBJECT = "Subject: ";

// The files are numbered, so their names sort by age.
std::vector<fs::path> MailFiles(const fs::path& folder) {
  auto files = ListFiles(folder);
  std::erase_if(files, [](const fs::path& file) { return file.extension() != ".eml"; });
  return files;
}

Mail ParseMail(const std::string& content) {
  Mail mail;
  std::istringstream lines(content);
  // The first empty line ends the headers, so a body line that starts like one is not taken for
  // it.
  for (std::string line; std::getline(lines, line) && !line.empty();) {
    if (line.starts_with(TO)) mail.to = line.substr(TO.size());
    if (line.starts_with(SUBJECT)) mail.subject = line.substr(SUBJECT.size());
  }
  // Reads to a NUL instead of a line's end, which keeps the body's own line breaks.
  std::getline(lines, mail.text, '\0');
  return mail;
}

}  // namespace

void Outbox::Send(const Mail& mail) const {
  long last = 0;
  // A name without a leading number counts as 0. After 000007.eml comes 000008.eml; an empty
  // folder starts at 000001.eml.
  for (const auto& file : MailFiles(folder)) last = std::max(last, std::strtol(file.stem().c_str(), nullptr, 10));
  WritePrivateFile(folder / fmt::format("{:06}.eml", last + 1),
                   fmt::format("{}{}\n{}{}\n\n{}", TO, mail.to, SUBJECT, mail.subject, mail.text));
}

std::vector<Mail> Outbox::Read() const {
  std::vector<Mail> mails;
  for (const auto& file : MailFiles(folder)) mails.push_back(ParseMail(ReadPrivateFile(file)));
  return mails;
}

}  // namespace standins
