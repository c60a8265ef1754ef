#include "shell/stage/DataFileSums.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/Folders.h"
#include "engine/util/WireBytes.h"
#include "platform/Streams.h"

const std::array<const char*, kDataSumFileCount> DataSumFiles = {
    "pic\\EvtMrg2.Mrg", "pic\\NpcMrg2.Mrg",      "Dat\\NPc3.Dat",   "Dat\\Item3.Dat",     "Dat\\Cmpnent.Dat",
    "FightDat\\RandomTab.Dat", "rol\\beh.mrg", "rol\\Lim.mrg",    "rol\\Rol.mrg",       "rol\\Sce.mrg",
    "rol\\Tlk.mrg",     "Dat\\NPc4.Dat",         "Dat\\Item4.Dat",  "pic\\EvtMrg3.Mrg",   "pic\\NpcMrg3.Mrg",
    "Dat\\Effect.dat",  "Dat\\PlugIn_MoveMap.dat"};

namespace {

constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
// The most one block can move the sum in either direction (kind 1: 8,000 x 255).
constexpr int64_t kMaxBlockStep = static_cast<int64_t>(kDataSumBlock) * 255;
// Whole blocks per read of the file.
constexpr size_t kBlocksPerRead = 64;

// What the byte at 0-based index i of its block adds.
inline int64_t Term(uint8_t kind, size_t i, uint8_t b) {
  switch (kind) {
    case 0:
      return b & 0x0F;
    case 1:
      return i % 2 == 0 ? -static_cast<int64_t>((b & 0x7F) * 2) : b;
    case 2:
      switch (i % 3) {
        case 0: return -static_cast<int64_t>(b & 0x0F);
        case 1: return (b & 0x07) * 2;
        default: return b & 0x0F;
      }
    default:
      return 0;
  }
}

// One block's sum without range checks, the kinds unrolled by their period. A block
// moves the sum by at most 8,000 x 255, so 32 bits hold it (and vectorise).
int64_t BlockSum(const uint8_t* p, size_t n, uint8_t kind) {
  int32_t s = 0;
  size_t i = 0;
  switch (kind) {
    case 0:
      for (; i < n; ++i) s += p[i] & 0x0F;
      break;
    case 1:
      for (; i + 2 <= n; i += 2) s += p[i + 1] - 2 * (p[i] & 0x7F);
      break;
    case 2:
      for (; i + 3 <= n; i += 3) s += -(p[i] & 0x0F) + 2 * (p[i + 1] & 0x07) + (p[i + 2] & 0x0F);
      break;
    default:
      return 0;
  }
  for (; i < n; ++i) s += static_cast<int32_t>(Term(kind, i, p[i]));
  return s;
}

[[noreturn]] void SumOverflow() { throw std::overflow_error("data file checksum leaves the 32-bit range"); }

// Adds one block (at most 8,000 bytes) to the running sum. A sum that leaves the
// signed 32-bit range at any byte is a fault; the bytes are checked one by one only
// when the block could take it there.
void AddBlock(int64_t& sum, const uint8_t* p, size_t n, uint8_t kind) {
  if (sum - kMaxBlockStep >= kMin && sum + kMaxBlockStep <= kMax) {
    sum += BlockSum(p, n, kind);
    return;
  }
  for (size_t i = 0; i < n; ++i) {
    sum += Term(kind, i, p[i]);
    if (sum < kMin || sum > kMax) SumOverflow();
  }
}

uint32_t Result(int64_t sum) { return static_cast<uint32_t>(sum < 0 ? -sum : sum); }

}  // namespace

uint32_t DataChecksum(const uint8_t* bytes, size_t count, uint8_t kind) {
  int64_t sum = 0;
  for (size_t at = 0; at < count; at += kDataSumBlock)
    AddBlock(sum, bytes + at, count - at < kDataSumBlock ? count - at : kDataSumBlock, kind);
  return Result(sum);
}

uint32_t DataFileChecksum(const std::string& fileName, uint8_t kind) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyNone);
  // The file's size at the start sets the number of blocks: size div 8,000 + 1, the
  // last one holding the rest (none for a size that is a multiple of 8,000).
  const int64_t size = file.Size();
  const int64_t blocks = size / static_cast<int64_t>(kDataSumBlock) + 1;
  std::vector<uint8_t> buffer(kDataSumBlock * kBlocksPerRead);
  int64_t sum = 0;
  for (int64_t done = 0; done < blocks;) {
    const int64_t want = std::min<int64_t>(blocks - done, kBlocksPerRead);
    const int64_t got = file.Read(buffer.data(), want * static_cast<int64_t>(kDataSumBlock));
    if (got < 0) throw EReadError("cannot read " + fileName);
    for (int64_t at = 0; at < got; at += kDataSumBlock) {
      const int64_t n = std::min<int64_t>(got - at, kDataSumBlock);
      AddBlock(sum, buffer.data() + at, static_cast<size_t>(n), kind);
    }
    done += want;
    if (got < want * static_cast<int64_t>(kDataSumBlock)) break;  // the end of the file
  }
  return Result(sum);
}

std::string BuildDataFileChecksums(uint8_t kind) {
  std::string block;
  block.reserve(kDataSumFileCount * 4);
  for (const char* name : DataSumFiles) block += IntToBytes(DataFileChecksum(wb_DataFolder + name, kind));
  return block;
}
