/*
 * Checks the zip code from both ends. What it packs is unpacked by the 7z command line program or
 * searched for bytes, and what it packs encrypted is read back with right, wrong and damaged
 * input. The last test packs a file from disk and uses the packer's own callback to look at the
 * folder while the archive is being written. Files live in temporary folders, and the unpacking
 * tests need a 7z program on the path.
 */
#include "platform/storage/archive.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <map>
#include <set>

#include "tests/support/temp_folder.h"

using namespace std::string_literals;

namespace {

const archive::Entry ENTRY{"note.txt", std::string(300, 'a') + "and a little more"};

// What another program makes of the archive.
std::string SevenZip(const std::string& arguments, const std::string& bytes) {
  const TempFolder folder;
  const Path file = folder.path() / "a.zip";
  EXPECT_TRUE(WriteFileAtomically(file, bytes));
  // {1} stands for the archive path twice, so the unpacked bytes land beside it in a.zip.out, and
  // the temporary folder takes both away once the result has been read.
  const std::string command = fmt::format("7z {0} {1} >{1}.out", arguments, file.string());
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return *ReadFile(file.string() + ".out");
}

TEST(Archive, AnotherProgramOpensWhatIsPacked) {
  EXPECT_EQ(SevenZip("x -so -pSecret", *archive::PackEncrypted(ENTRY, "Secret")), ENTRY.content);
  const archive::Entry files[] = {{"a.csv", "first,"}, {"empty.csv", ""}, {"b.csv", "second"}};
  // 7z writes the files one after another with nothing between them, so the empty one must add
  // nothing: "first," + "" + "second".
  EXPECT_EQ(SevenZip("x -so", *archive::Pack(files)), "first,second");
  EXPECT_EQ(SevenZip("x -so", *archive::Pack({})), "");
}

TEST(Archive, BothHeadersSayVendorVersionOneStrengthThreeDeflated) {
  const std::string bytes = *archive::PackEncrypted(ENTRY, "Secret");
  // The s suffix keeps the zero bytes, at the first of which a plain C string would end. The
  // literal is split before AE because A and E are hex digits and would be read as part of the
  // escape \x00.
  const std::string field = "\x01\x99\x07\x00\x01\x00"s + "AE\x03\x08\x00"s;
  ASSERT_NE(bytes.find(field), std::string::npos);
  // The first and the last match differ only if the field is there at least twice.
  EXPECT_NE(bytes.find(field), bytes.rfind(field));
}

TEST(Archive, RefusesWhatIsNotTheExpectedEntry) {
  const std::string bytes = *archive::PackEncrypted(ENTRY, "Secret");
  const size_t size = ENTRY.content.size();
  EXPECT_EQ(*archive::ReadEncrypted(bytes, ENTRY.name, "Secret", size), ENTRY.content);
  // The limit is inclusive: the content is 317 bytes long, so 317 is accepted and 316 refused.
  EXPECT_FALSE(archive::ReadEncrypted(bytes, ENTRY.name, "Secret", size - 1));
  EXPECT_FALSE(archive::ReadEncrypted(bytes, ENTRY.name, "Other", size));
  EXPECT_FALSE(archive::ReadEncrypted(bytes, "other.txt", "Secret", size));
  EXPECT_FALSE(archive::ReadEncrypted(*archive::Pack({&ENTRY, 1}), ENTRY.name, "Secret", size));
}

TEST(Archive, DamageNeverYieldsOtherContent) {
  const std::string good = *archive::PackEncrypted(ENTRY, "Secret");
  for (size_t at = 0; at < good.size(); ++at) {
    // The limit of 1 MiB is far above the 317 bytes of content, so it is not the size of the
    // intact entry that gets a cut archive refused.
    EXPECT_FALSE(archive::ReadEncrypted(good.substr(0, at), ENTRY.name, "Secret", 1 << 20)) << "cut at " << at;
    for (const char mask : {'\x01', '\xFF'}) {
      std::string damaged = good;
      damaged[at] ^= mask;
      // Some bytes, such as the timestamps, do not matter.
      const auto content = archive::ReadEncrypted(damaged, ENTRY.name, "Secret", 1 << 20);
      EXPECT_TRUE(!content || *content == ENTRY.content) << "flipped at " << at;
    }
  }
}

}  // namespace

namespace {

// Each file in the folder whose name starts so, with its permissions.
std::map<std::string, std::filesystem::perms> FilesStartingWith(const Path& folder, const std::string& start) {
  std::map<std::string, std::filesystem::perms> files;
  for (const Path& file : ListFiles(folder))
    if (file.filename().string().starts_with(start))
      files.emplace(file.filename().string(), std::filesystem::status(file).permissions());
  return files;
}

// Packing a file list while `keepGoing` looks at the folder as it is written.
TEST(Archive, AnArchiveOfFilesIsTheOwnersOnlyWhileWrittenAndLeavesNothingWhenStopped) {
  const TempFolder folder;
  std::string noise(4 << 20, '\0');
  std::uint32_t state = 1;
  // Noise hardly compresses, and the fixed start makes it the same in every run. The state wraps
  // at 32 bits and its top byte is taken: 1 becomes 1015568748, which gives 60.
  for (char& byte : noise) byte = static_cast<char>((state = state * 1664525 + 1013904223) >> 24);
  ASSERT_TRUE(WriteFileAtomically(folder.path() / "a.csv", noise));
  const Path files[] = {folder.path() / "a.csv"};
  const Path archivePath = folder.path() / "out.zip";
  constexpr auto OWNER_ONLY = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

  for (const int stopAfter : {-1, 20}) {
    int asked = 0;
    std::set<std::filesystem::perms> seen;
    std::vector<std::string> leftOut;
    const Status packed = archive::PackFiles(files, archivePath, UINT64_MAX, leftOut, [&] {
      for (const auto& [name, permissions] : FilesStartingWith(folder.path(), "out.zip")) seen.insert(permissions);
      // The count starts at 1, so -1 is never met and that round runs to its end, while 20 stops
      // the packing at the twentieth question.
      return ++asked != stopAfter;
    });
    // The full run must ask more than 20 times, which shows that a stop at 20 falls before the
    // end.
    EXPECT_GT(asked, stopAfter < 0 ? 20 : stopAfter - 1) << stopAfter;
    // A set with exactly this one value means that the file was seen at least once and never with
    // wider permissions.
    EXPECT_THAT(seen, testing::ElementsAre(OWNER_ONLY)) << stopAfter;
    if (stopAfter < 0) {
      ASSERT_TRUE(packed) << packed.error();
      EXPECT_THAT(FilesStartingWith(folder.path(), "out.zip"),
                  testing::ElementsAre(testing::Pair("out.zip", OWNER_ONLY)));
      EXPECT_EQ(SevenZip("x -so", *ReadFile(archivePath)), noise);
      // The stopped round must start without an archive, or its check for an empty result would
      // find this one.
      ASSERT_TRUE(RemoveFile(archivePath));
    } else {
      EXPECT_FALSE(packed);
      EXPECT_THAT(FilesStartingWith(folder.path(), "out.zip"), testing::IsEmpty());
    }
  }
}

}  // namespace
