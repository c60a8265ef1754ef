/*
 * Keeps the whole scheme file as one byte string and turns a row and a scheme into offsets within
 * it. The string stays kFileBytes long, because the constructor sizes it and the writers only
 * overwrite bytes inside it; once Valid has passed, the offsets need no further bounds check. Name
 * and Entries decode on demand, while SetName and SetEntries change memory only, until Save writes
 * everything out.
 */
#include "features/orgs/ZoneSchemes.h"

#include <algorithm>
#include <cstring>

#include "engine/util/FileLog.h"
#include "platform/Files.h"

namespace {

// Low byte first: 0x2C 0x01 reads as 0x012C = 300. The unsigned casts keep a byte above 0x7F from
// spreading its sign into the high half.
int16_t I16(const std::string& B, size_t At) {
  return static_cast<int16_t>(static_cast<uint8_t>(B[At]) | static_cast<uint8_t>(B[At + 1]) << 8);
}

void PutI16(std::string& B, size_t At, int16_t V) {
  B[At] = static_cast<char>(V & 0xFF);
  B[At + 1] = static_cast<char>((V >> 8) & 0xFF);
}

}  // namespace

TZoneSchemes::TZoneSchemes() : FBytes(kFileBytes, '\0') {
  for (int32_t m = 0; m < kRows; ++m)
    for (int32_t s = 0; s < kSchemes; ++s) SetName(m, s, kDefaultName);
}

// Bytes past the input keep what FBytes held before, which is the defaults only on a fresh object.
// An input of 2,970 bytes replaces all the names and no scheme's content.
void TZoneSchemes::Parse(std::string_view Bytes) {
  const size_t n = std::min(Bytes.size(), kFileBytes);
  std::memcpy(FBytes.data(), Bytes.data(), n);
}

bool TZoneSchemes::Load(const std::string& Path) {
  if (!FileExists(Path)) return false;
  std::string data;
  if (!ReadWholeFile(Path, data)) {
    WriteErrorLog("cannot read the layout schemes " + Path);
    return false;
  }
  if (data.size() < kFileBytes)
    WriteErrorLog("the layout schemes " + Path + " hold " + std::to_string(data.size()) + " bytes of " +
                  std::to_string(kFileBytes) + ": read as far as they go");
  Parse(data);
  return true;
}

bool TZoneSchemes::Save(const std::string& Path) const {
  // The folder may not be there yet on a fresh installation.
  const std::string folder = ExtractFilePath(Path);
  if (!folder.empty() && !DirectoryExists(folder)) ForceDirectories(folder);
  if (WriteWholeFile(Path, FBytes)) return true;
  WriteErrorLog("cannot write the layout schemes " + Path);
  return false;
}

bool TZoneSchemes::Valid(int32_t Row, int32_t Scheme) {
  return Row >= 0 && Row < kRows && Scheme >= 0 && Scheme < kSchemes;
}

size_t TZoneSchemes::NameOffset(int32_t Row, int32_t Scheme) {
  return static_cast<size_t>(10 * Row + Scheme) * kNameBytes;
}

// Row 1, scheme 2 is block 12: its content starts at 2,970 + 12 * 9,000 = 110,970, its name at 12
// * 33 = 396.
size_t TZoneSchemes::ContentOffset(int32_t Row, int32_t Scheme) {
  return kNamesBytes + static_cast<size_t>(10 * Row + Scheme) * kSchemeBytes;
}

std::string TZoneSchemes::Name(int32_t Row, int32_t Scheme) const {
  if (!Valid(Row, Scheme)) return std::string();
  const size_t at = NameOffset(Row, Scheme);
  const size_t length = std::min<size_t>(static_cast<uint8_t>(FBytes[at]), kMaxName);
  return FBytes.substr(at + 1, length);
}

void TZoneSchemes::SetName(int32_t Row, int32_t Scheme, std::string_view Name) {
  if (!Valid(Row, Scheme)) return;
  const size_t at = NameOffset(Row, Scheme);
  // A shorter name leaves the tail of the old one in place; the length byte keeps Name from
  // reading it.
  const size_t length = std::min(Name.size(), kMaxName);
  FBytes[at] = static_cast<char>(length);
  std::memcpy(FBytes.data() + at + 1, Name.data(), length);
}

std::vector<TZoneSchemes::TEntry> TZoneSchemes::Entries(int32_t Row, int32_t Scheme) const {
  std::vector<TEntry> out;
  if (!Valid(Row, Scheme)) return out;
  const size_t base = ContentOffset(Row, Scheme);
  for (int32_t j = 0; j < kEntries; ++j) {
    const size_t at = base + static_cast<size_t>(j) * kEntryBytes;
    const TEntry e{j, I16(FBytes, at), I16(FBytes, at + 2), I16(FBytes, at + 4)};
    // The zero filling has model 0 and is skipped here. Index keeps the place in the file, so gaps
    // survive the reading.
    if (e.Model < 1 || e.Model > 162 || e.Column < 0 || e.Column > 299 || e.Row < 0 || e.Row > 299) continue;
    out.push_back(e);
  }
  return out;
}

void TZoneSchemes::SetEntries(int32_t Row, int32_t Scheme, const std::vector<TEntry>& Objects) {
  if (!Valid(Row, Scheme)) return;
  const size_t base = ContentOffset(Row, Scheme);
  // Cleared first, so that a shorter list leaves no old objects behind its end. Places follow the
  // order of the list; Index is not read.
  std::fill_n(FBytes.begin() + static_cast<std::ptrdiff_t>(base), kSchemeBytes, '\0');
  const size_t n = std::min(Objects.size(), static_cast<size_t>(kEntries));
  for (size_t j = 0; j < n; ++j) {
    const size_t at = base + j * kEntryBytes;
    PutI16(FBytes, at, Objects[j].Model);
    PutI16(FBytes, at + 2, Objects[j].Column);
    PutI16(FBytes, at + 4, Objects[j].Row);
  }
}
