// Archives: the index, the name list and every kind of entry read, checked against the
// input's own bytes. The input is the archive (a part of at most 64 KB), followed by
// a script of reads.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "engine/Folders.h"
#include "engine/MrgFile.h"

namespace {

// Reads four bytes, lowest first, starting from the highest index so each shift makes room for the
// next. The caller must ensure that at + 4 does not pass the end of b.
uint32_t Le32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
  return v;
}

// Folds ASCII a to z only, so "Gamma" equals "GAMMA" while bytes above 0x7F must match exactly.
bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto fold = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; };
    if (fold(static_cast<unsigned char>(a[i])) != fold(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// What the archive holds, read the plain way: the layout of MrgFile.h, refused as a
// whole when its index or names do not fit the file; an entry whose bytes do not is
// refused alone.
struct TModel {
  // Stays false on every early return, even with Entries already filled, so callers test it before
  // using Entries or Find.
  bool Valid = false;
  uint64_t DataStart = 0;
  struct TEntry {
    uint32_t Size, Offset;
    int64_t Position;
    bool Refused;
  };
  std::vector<TEntry> Entries;
  std::vector<std::string> Names;

  explicit TModel(const std::string& b) {
    if (b.size() < 8) return;
    const uint64_t n = Le32(b, 0), l = Le32(b, 4);
    // Summed in 64 bits, so a huge count cannot wrap. With n = 2 and l = 10 the data starts at 8 +
    // 26 + 10 = 44; passing the next test also keeps every index record inside the buffer.
    DataStart = 8 + 13 * n + l;
    if (DataStart > b.size()) return;
    for (uint64_t i = 0; i < n; ++i) {
      const size_t r = 8 + 13 * i;
      TEntry e{Le32(b, r), Le32(b, r + 4), 0, false};
      // The stored position counts from the start of the file; subtracting DataStart and Offset
      // makes it relative to the entry. Arbitrary fields can make it negative or larger than an
      // int.
      e.Position = static_cast<int64_t>(Le32(b, r + 8)) - static_cast<int64_t>(DataStart) - e.Offset;
      // Added in 64 bits, since Offset 0xFFFFFFFF plus Size 2 would wrap to 1. An entry ending
      // exactly at the end of the file is accepted.
      e.Refused = uint64_t{e.Offset} + e.Size > b.size() - DataStart;
      Entries.push_back(e);
    }
    Names = fuzz::Lines(b.substr(8 + 13 * n, l));
    if (Names.size() != n) return;
    Valid = true;
  }
  // Skips refused entries, so a duplicated name finds its first readable entry. Indexing Entries
  // by k relies on a valid model, where both lists have equal length.
  int Find(const std::string& name) const {
    for (size_t k = 0; k < Names.size(); ++k)
      if (!Entries[k].Refused && SameName(Names[k], name)) return static_cast<int>(k);
    return -1;
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  fuzz::ScratchIsDataFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const std::string bytes = in.Part();
  fuzz::TScratch::Get().Put("a.mrg", bytes);
  Twb_MrgFile mrg("a.mrg");
  TModel model(bytes);
  const int count = model.Valid ? static_cast<int>(model.Entries.size()) : 0;
  FUZZ_CHECK_MSG(mrg.Count() == count, std::to_string(mrg.Count()) + " entries, expected " + std::to_string(count));

  // The expected read cursor of each entry, updated by the script below in step with mrg.
  std::vector<int64_t> position(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const auto& e = model.Entries[static_cast<size_t>(i)];
    FUZZ_CHECK(mrg.GetSize(i) == (e.Refused ? -1 : static_cast<int>(e.Size)));
    position[static_cast<size_t>(i)] = e.Position;
    // Every name finds the first entry of its name.
    FUZZ_CHECK(mrg.IndexOf(model.Names[static_cast<size_t>(i)]) == model.Find(model.Names[static_cast<size_t>(i)]));
  }
  // Indices outside the archive must report -1, and a read must leave the caller's buffer
  // untouched.
  for (int bad : {-1, count, count + 1}) {
    FUZZ_CHECK(mrg.GetSize(bad) == -1);
    FUZZ_CHECK(mrg.GetPosition(bad) == -1);
    char c = 'x';
    FUZZ_CHECK(mrg.ReadAt(bad, &c, 1, 0) == 0 && c == 'x');
  }

  // A script of reads, each compared with the entry's bytes in the input.
  std::vector<char> buf;
  for (int step = 0; step < 64 && !in.Empty(); ++step) {
    const uint8_t op = in.Byte();
    const int index = count == 0 ? in.Between(-1, 1) : in.Between(-1, count);
    const bool valid = index >= 0 && index < count && !model.Entries[static_cast<size_t>(index)].Refused;
    if (op % 5 == 4) {
      const std::string name = in.Bytes(in.Below(12));
      FUZZ_CHECK(mrg.IndexOf(name) == (model.Valid ? model.Find(name) : -1));
      continue;
    }
    if (op % 5 == 3) {
      const int offset = in.Between(-8, 70000);
      mrg.Seek(index, offset);
      // The cursor takes the offset unclamped, even when negative or past the end; a following
      // ReadNext then copies nothing.
      if (valid) position[static_cast<size_t>(index)] = offset;
      continue;
    }
    if (op % 5 == 2) {
      if (!valid) {
        FUZZ_CHECK(mrg.ReadEntry(index, nullptr) == 0);
        continue;
      }
      const auto& e = model.Entries[static_cast<size_t>(index)];
      // The extra last byte is a guard: it must still be 0x5A after the read, or ReadEntry wrote
      // past the entry's size.
      buf.assign(e.Size + 1, '\x5A');
      FUZZ_CHECK(mrg.ReadEntry(index, buf.data()) == static_cast<int>(e.Size));
      FUZZ_CHECK(std::memcmp(buf.data(), bytes.data() + model.DataStart + e.Offset, e.Size) == 0);
      FUZZ_CHECK(buf[e.Size] == '\x5A');
      position[static_cast<size_t>(index)] = e.Size;
      continue;
    }
    // ReadAt (op % 5 == 0) or ReadNext (1).
    const int want = in.Between(-2, 9000);
    const int offset = op % 5 == 0 ? in.Between(-8, 70000) : 0;
    buf.assign(static_cast<size_t>(std::max(want, 0)) + 1, '\x5A');
    const int got = op % 5 == 0 ? mrg.ReadAt(index, buf.data(), want, offset) : mrg.ReadNext(index, buf.data(), want);
    // Must come before any use of position or Entries, as index may be -1 here.
    if (!valid) {
      FUZZ_CHECK(got == 0);
      continue;
    }
    const auto& e = model.Entries[static_cast<size_t>(index)];
    const int64_t at = op % 5 == 0 ? offset : position[static_cast<size_t>(index)];
    int64_t expect = 0;
    // With a 10-byte entry, at = 7 and want = 5 give 3; at = 10 gives 0.
    if (want > 0 && at >= 0 && at < e.Size) expect = std::min<int64_t>(want, e.Size - at);
    FUZZ_CHECK_MSG(got == expect, "read " + std::to_string(got) + " of " + std::to_string(expect));
    if (expect > 0)
      FUZZ_CHECK(std::memcmp(buf.data(), bytes.data() + model.DataStart + e.Offset + at, static_cast<size_t>(expect)) == 0);
    FUZZ_CHECK(buf[static_cast<size_t>(std::max(want, 0))] == '\x5A');
    // ReadAt moves the cursor too, even when it copies nothing: offset 20 in a 10-byte entry
    // leaves it at 20.
    position[static_cast<size_t>(index)] = want > 0 ? at + expect : at;
    const int64_t pos = position[static_cast<size_t>(index)];
    // A position taken from the index may not fit the int that GetPosition returns, so only those
    // that fit are compared.
    if (pos >= INT32_MIN && pos <= INT32_MAX) FUZZ_CHECK(mrg.GetPosition(index) == static_cast<int>(pos));
  }
  return 0;
}
