// The data-file checksums: the three ways of summing, the 8,000-byte blocks in which
// the places count again from 1, the 32-bit range, the 68-byte block of the 17 files
// and the answer to the server's request.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "engine/util/FileLog.h"
#include "support/TestLogs.h"
#include "platform/Clock.h"
#include "platform/Streams.h"
#include "shell/stage/DataFileSums.h"
#include "support/ByteString.h"
#include "support/HostileBytes.h"
#include "support/TempFolder.h"
#include "StageFixture.h"

namespace {

// The sum as the rule reads: byte by byte, the place counting from 1 in each block.
uint32_t PlainSum(const std::string& bytes, int kind) {
  int64_t sum = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const size_t p = i % kDataSumBlock + 1;
    const auto b = static_cast<uint8_t>(bytes[i]);
    if (kind == 0) sum += b & 0x0F;
    if (kind == 1) sum += p % 2 == 0 ? b : -2 * (b & 0x7F);
    if (kind == 2) sum += p % 3 == 0 ? (b & 0x0F) : p % 3 == 1 ? -(b & 0x0F) : 2 * (b & 0x07);
  }
  return static_cast<uint32_t>(std::llabs(sum));
}

uint32_t FileSum(const TTempFolder& tmp, const std::string& bytes, int kind) {
  tmp.Put("f.dat", bytes);
  return DataFileChecksum(tmp.Client("f.dat"), static_cast<uint8_t>(kind));
}

TEST(DataFileSums, SmallFilesByKind) {
  TTempFolder tmp;
  struct TCase {
    std::string bytes;
    int kind;
    uint32_t sum;
  } const cases[] = {
      {ByteString({0x01, 0x02}), 1, 0},       {ByteString({0xFF, 0xFF}), 1, 1},
      {ByteString({0x0F, 0x0F, 0x0F}), 2, 14}, {ByteString({0x1F, 0x2F, 0x03}), 0, 33},
      {ByteString({0xFF, 0xFF, 0xFF}), 3, 0},  {"", 0, 0},
      {"", 1, 0},                              {"", 2, 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(FileSum(tmp, c.bytes, c.kind), c.sum) << c.kind << " " << c.bytes.size();
}

TEST(DataFileSums, PlacesCountAgainInEveryBlockOf8000Bytes) {
  TTempFolder tmp;
  // Bytes 8,001 and 8,002 are places 1 and 2 of the second block: -7 + 14. Counted on
  // they would be places 0 and 1 mod 3: +7 - 7.
  std::string bytes(8000, '\0');
  bytes += ByteString({0x07, 0x07});
  EXPECT_EQ(FileSum(tmp, bytes, 2), 7u);

  // Exactly one block (and an empty one after it), and sizes around the reads.
  THostileBytes rng(142);
  for (size_t size : {size_t{7999}, size_t{8000}, size_t{8001}, size_t{512'000}, size_t{600'123}}) {
    const std::string data = rng.Bytes(size);
    for (int kind = 0; kind < 3; ++kind) {
      EXPECT_EQ(FileSum(tmp, data, kind), PlainSum(data, kind)) << size << " kind " << kind;
      EXPECT_EQ(DataChecksum(reinterpret_cast<const uint8_t*>(data.data()), data.size(), static_cast<uint8_t>(kind)),
                PlainSum(data, kind));
    }
  }
}

TEST(DataFileSums, ASumPastTheSigned32BitRangeIsAFault) {
  // Kind 1 over pairs 00 FF adds 255 a pair: 8,421,504 pairs reach 2,147,483,520.
  std::string bytes(8'454'661 * 2, '\0');
  for (size_t i = 1; i < bytes.size(); i += 2) bytes[i] = '\xFF';
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  EXPECT_EQ(DataChecksum(p, 8'421'504 * 2, 1), 2'147'483'520u);
  EXPECT_THROW(DataChecksum(p, 8'421'505 * 2, 1), std::overflow_error);
  // Downwards: pairs 7F 00 take 254 a pair; -2,147,483,640 still fits, one pair more
  // does not.
  for (size_t i = 0; i < bytes.size(); i += 2) {
    bytes[i] = '\x7F';
    bytes[i + 1] = '\0';
  }
  EXPECT_EQ(DataChecksum(p, 8'454'660 * 2, 1), 2'147'483'640u);
  EXPECT_THROW(DataChecksum(p, 8'454'661 * 2, 1), std::overflow_error);
}

TEST(DataFileSums, AFileThatCannotBeOpenedIsAFault) {
  TTempFolder tmp;
  EXPECT_THROW(DataFileChecksum(tmp.Client("missing.dat"), 0), EStreamError);
}

// The 17 files of a data folder, file i holding i + 1 bytes 01 (kind 0 sums to i + 1).
struct DataFolderSums : StageFixture {
  TTempFolder tmp{TTempFolder::Enter{}};
  std::string savedFolder = wb_DataFolder;

  void SetUp() override {
    StageFixture::SetUp();
    GoTo(1);
    for (size_t i = 0; i < DataSumFiles.size(); ++i) {
      std::string name = DataSumFiles[i];
      for (char& c : name)
        if (c == '\\') c = '/';
      tmp.Put("data/" + name, std::string(i + 1, '\x01'));
    }
    wb_DataFolder = tmp.Client("data\\");
  }
  void TearDown() override {
    wb_DataFolder = savedFolder;
    StageFixture::TearDown();
  }
};

TEST_F(DataFolderSums, TheBlockHoldsTheSeventeenSumsInTheirOrder) {
  const std::string block = BuildDataFileChecksums(0);
  ASSERT_EQ(block.size(), 68u);
  for (size_t i = 0; i < 17; ++i)
    EXPECT_EQ(block.substr(i * 4, 4), ByteString({static_cast<int>(i + 1), 0, 0, 0})) << DataSumFiles[i];
  EXPECT_EQ(BuildDataFileChecksums(3), std::string(68, '\0'));
}

TEST_F(DataFolderSums, TheServersRequestIsAnsweredWithTheBlockOfItsKind) {
  Ctrl().DispatchServerMessage(142, ByteString({0x00, 0x55}));
  std::vector<std::string> sent(wb_Commute->FNormalQueue.begin(), wb_Commute->FNormalQueue.end());
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], ByteString({0x74, 0x00}) + BuildDataFileChecksums(0));
}

TEST_F(DataFolderSums, AMissingFileLeavesTheRequestUnanswered) {
  TManualClock clock(EncodeDateTime(2024, 3, 1, 10, 0, 0));
  SetClock(&clock);
  CreateTestLogs();
  DeleteFile(wb_DataFolder + "rol\\Tlk.mrg");
  Receive(142, ByteString({0x01}));
  Receive(142, "");  // no kind at all
  TickAt(kStart + 20);
  EXPECT_TRUE(wb_Commute->FNormalQueue.empty());
  EXPECT_TRUE(wb_Commute->FPendingOutput.empty());
  const std::string errors = Slurp(wb_ErrorLog->FileName());
  FreeLogs();
  SetClock(nullptr);
  EXPECT_NE(errors.find("server message 142"), std::string::npos) << errors;
}

}  // namespace
