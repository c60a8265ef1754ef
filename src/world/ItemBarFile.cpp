/*
 * Turns the bytes of an item-bar file into a TItemBarFile and back. Parse and Build walk the pages
 * and fields in the same order, so a change to one must be made in the other.
 */
#include "world/ItemBarFile.h"

namespace {
// Each byte goes through uint8_t first, since a signed char of 0xFF would widen to -1 and spoil
// the high byte.
uint16_t U16(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
void PutU16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
bool ValidPage(int page) { return page >= 1 && page <= kItemBarPages; }
}  // namespace

TItemBarFile TItemBarFile::Parse(std::string_view Bytes) {
  TItemBarFile file;
  // The only length test: the reads below stay within kSize, 2 + 50 * 8 * 10 bytes.
  if (Bytes.size() < kSize) return file;
  const uint16_t page = U16(Bytes, 0);
  file.Page = ValidPage(page) ? page : 1;
  size_t at = 2;
  for (int p = 0; p < kItemBarPages; ++p)
    for (TRoleItemBarSlot& s : file.Pages[static_cast<size_t>(p)]) {
      s.Item = U16(Bytes, at);
      s.Value = U16(Bytes, at + 2);
      s.Wear = static_cast<uint8_t>(Bytes[at + 4]);
      s.Set = static_cast<uint8_t>(Bytes[at + 5]);
      s.BagPos = U16(Bytes, at + 6);
      s.Bound = static_cast<uint8_t>(Bytes[at + 8]);
      s.Page = static_cast<uint8_t>(Bytes[at + 9]);
      // The item use indexes the bag by a valid slot's index.
      if (s.BagPos >= kBagEntries) s.Bound = 0;
      // p counts from 0 and page numbers from 1, so a bad page in the third block becomes 3.
      if (!ValidPage(s.Page)) s.Page = static_cast<uint8_t>(p + 1);
      at += kRecordSize;
    }
  return file;
}

std::string TItemBarFile::Build() const {
  std::string out;
  out.reserve(kSize);
  PutU16(out, Page);
  for (const TItemBarPage& page : Pages)
    for (const TRoleItemBarSlot& s : page) {
      PutU16(out, s.Item);
      PutU16(out, s.Value);
      out.push_back(static_cast<char>(s.Wear));
      out.push_back(static_cast<char>(s.Set));
      PutU16(out, s.BagPos);
      out.push_back(static_cast<char>(s.Bound));
      out.push_back(static_cast<char>(s.Page));
    }
  return out;
}
