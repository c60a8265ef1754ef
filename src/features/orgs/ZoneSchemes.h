#pragma once
// The saved headquarters layout schemes ("prlfile\Altar.dat" under the program
// folder): ten named schemes for each of nine rows of the eight named grounds
// 9606..9613 (the ninth row is kept with the rest; no map addresses it). The file has
// no header: 90 short names of 33 bytes (a length byte, then up to 32 GBK bytes), then
// 90 schemes of 1,500 entries {i16 model, i16 column, i16 row}, zeros after the last
// object.
//
// Without the file every scheme is empty and named "清除总坛布置"; the file is written
// whole when a scheme is saved. A file cut short is read as far as it goes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TZoneSchemes {
 public:
  static constexpr int32_t kRows = 9;
  static constexpr int32_t kSchemes = 10;
  static constexpr size_t kNameBytes = 33;
  static constexpr size_t kMaxName = 32;
  static constexpr int32_t kEntries = 1500;
  static constexpr size_t kEntryBytes = 6;
  static constexpr size_t kSchemeBytes = kEntries * kEntryBytes;  // 9,000
  static constexpr size_t kNamesBytes = kRows * kSchemes * kNameBytes;  // 2,970
  static constexpr size_t kFileBytes = kNamesBytes + kRows * kSchemes * kSchemeBytes;  // 812,970
  static constexpr const char* kFileName = "prlfile\\Altar.dat";
  static constexpr const char* kDefaultName = "清除总坛布置";

  // One entry of a scheme, with its place among the 1,500.
  struct TEntry {
    int32_t Index = 0;
    int16_t Model = 0;
    int16_t Column = 0;
    int16_t Row = 0;
  };

  TZoneSchemes();

  // The file's bytes over the defaults, as far as they go; the rest keeps the defaults.
  void Parse(std::string_view Bytes);
  const std::string& Bytes() const { return FBytes; }
  // Reads the file when it exists; false when there is none (the defaults stay).
  bool Load(const std::string& Path);
  // Writes the whole file; false (logged) when it cannot be written.
  bool Save(const std::string& Path) const;

  // Row m (0..8) and scheme s (0..9) of the file; out of range: nothing.
  static bool Valid(int32_t Row, int32_t Scheme);
  static size_t NameOffset(int32_t Row, int32_t Scheme);
  static size_t ContentOffset(int32_t Row, int32_t Scheme);
  // The stored name (a length above 32 reads 32 bytes).
  std::string Name(int32_t Row, int32_t Scheme) const;
  // Cut to 32 bytes.
  void SetName(int32_t Row, int32_t Scheme, std::string_view Name);
  // The entries with an object: a model of 1..162 standing on a cell of the 300 x 300
  // grid; every other entry is skipped.
  std::vector<TEntry> Entries(int32_t Row, int32_t Scheme) const;
  // Empties the scheme and writes the objects from its first entry on (at most 1,500).
  void SetEntries(int32_t Row, int32_t Scheme, const std::vector<TEntry>& Objects);

 private:
  std::string FBytes;
};
