// The children's travel routes: the two route files and the positions along them.
#include "world/Child_Route.h"

#include <cmath>

#include "engine/util/FileLog.h"
#include "platform/Files.h"
#include "platform/SysUtils.h"

namespace {

// Low byte first. The casts stop bytes above 127 from being sign-extended: 2C 01 gives 300. The
// caller makes sure both bytes exist.
uint16_t Word(std::string_view d, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(d[at]) | (static_cast<uint8_t>(d[at + 1]) << 8));
}
int32_t Long(std::string_view d, size_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(Word(d, at)) | (static_cast<uint32_t>(Word(d, at + 2)) << 16));
}

// The whole entries a count announces, no more than the bytes hold.
size_t Entries(std::string_view Data, size_t Size, const char* What) {
  if (Data.size() < 2) return 0;
  const size_t n = Word(Data, 0);
  // For lines of 86 bytes, 260 bytes hold (260 - 2) / 86 = 3 entries, so a count of 5 is cut to 3.
  // This bound is what keeps the loaders' reads inside the data.
  const size_t fit = (Data.size() - 2) / Size;
  if (n > fit) WriteErrorLog(Format("%s: %u entries announced, %u present", What, unsigned(n), unsigned(fit)));
  return n < fit ? n : fit;
}

// Doubles hold the squares, which could overflow 32 bits with 16-bit coordinates; the result is
// cut to whole pixels.
int32_t SegmentLength(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  const double dx = x1 - x0, dy = y1 - y0;
  return static_cast<int32_t>(std::sqrt(dx * dx + dy * dy));
}

// The codes of map 9852, which do not follow the rule of region number, line and direction.
bool IsSpecialCode(uint16_t Code) { return Code == 9811 || Code == 9812 || Code == 9851 || Code == 9852; }

}  // namespace

void TChild_Route::LoadFromFiles(const std::string& DataFolder) {
  std::string data;
  if (ReadWholeFile(DataFolder + "dat\\ChildLine.dat", data)) LoadLines(data);
  data.clear();
  if (ReadWholeFile(DataFolder + "dat\\CityChild.dat", data)) LoadCityRows(data);
}

void TChild_Route::LoadLines(std::string_view Data) {
  FLines.clear();
  const size_t n = Entries(Data, TChildLine::kFileSize, "The children's lines");
  FLines.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const size_t at = 2 + i * TChildLine::kFileSize;
    TChildLine l;
    l.LineNo = static_cast<uint8_t>(Data[at]);
    l.MapKey = Word(Data, at + 1);
    l.Destination = Word(Data, at + 3);
    for (int p = 0; p < TChildLine::kPoints; ++p) {
      // Points take 4 bytes each from offset 5, so the twentieth ends at 84 and Last follows at
      // 85. Direction is not in the file and is set by GetLine.
      l.Points[static_cast<size_t>(p)] = {Word(Data, at + 5 + p * 4), Word(Data, at + 7 + p * 4)};
    }
    l.Last = static_cast<uint8_t>(Data[at + 85]);
    FLines.push_back(l);
  }
}

void TChild_Route::LoadCityRows(std::string_view Data) {
  for (auto& row : FCityRows) row.clear();
  const size_t m = Entries(Data, kCityRowSize, "The children's city routes");
  // Counts the file's whole rows, which may exceed the five kept, so lookups must check both
  // limits.
  FCityRowCount = static_cast<uint16_t>(m);
  for (size_t r = 0; r < m && r < kCityRows; ++r) {
    for (size_t p = 0; p < 100; ++p) {
      const size_t at = 2 + r * kCityRowSize + p * 8;
      const TCityPoint c{Long(Data, at), Word(Data, at + 4), Word(Data, at + 6)};
      // Unfilled slots are left out, so an index into a kept row need not be the point's place in
      // the file.
      if (c.MapNo != 0 && c.X != 0) FCityRows[r].push_back(c);
    }
  }
}

TChildLine TChild_Route::GetLine(uint16_t LineCode) const {
  uint16_t key = 0;
  uint8_t lineNo = 0;
  const uint8_t dir = static_cast<uint8_t>(LineCode % 10);
  if (IsSpecialCode(LineCode)) {
    key = 9852;
    lineNo = static_cast<uint8_t>((LineCode % 100) / 10);
  } else {
    key = static_cast<uint16_t>((LineCode / 100) * 1000);
    lineNo = static_cast<uint8_t>((LineCode / 10) % 10);
  }
  for (const TChildLine& l : FLines) {
    if (l.MapKey != key || l.LineNo != lineNo) continue;
    // Reversal reads from the stored line and writes to the copy, so no point is overwritten
    // before it is read and FLines stays in file order.
    TChildLine copy = l;
    if (dir != 1)
      for (int p = 0; p < TChildLine::kPoints; ++p)
        copy.Points[static_cast<size_t>(p)] = l.Points[static_cast<size_t>(TChildLine::kPoints - 1 - p)];
    copy.Direction = dir;
    return copy;
  }
  // MapKey 0 tells LinePositionAt that there is no such line.
  return TChildLine{};
}

void TChild_Route::LinePositionAt(uint16_t LineCode, int32_t Seconds, bool& Found, int32_t& Index) const {
  Index = 0;
  const TChildLine l = GetLine(LineCode);
  const bool exists = l.MapKey != 0;
  // A child that has not walked yet stands at the line's first point.
  if (Seconds == 0) {
    Found = exists;
    return;
  }
  Found = exists;
  if (!exists) return;
  // Stands when the loop runs out, which means the whole line is walked.
  Index = TChildLine::kPoints - 1;
  int32_t cum = 0;
  for (int i = 0; i + 1 < TChildLine::kPoints; ++i) {
    const TRoutePoint& a = l.Points[static_cast<size_t>(i)];
    const TRoutePoint& b = l.Points[static_cast<size_t>(i + 1)];
    cum += SegmentLength(a.X, a.Y, b.X, b.Y);
    // Strictly greater, so a point reached exactly on time counts as passed. With segments of 1300
    // and 650 pixels, 9 seconds give index 1, and 10 seconds give 2, as 1300 / 130 is not above
    // 10.
    if (cum / kPace > Seconds) {
      Index = i + 1;
      return;
    }
  }
}

// Found is written just on success, so the caller must set it to false first. Distances add up as
// in LinePositionAt.
void TChild_Route::CityPositionAt(int32_t Row, int32_t Seconds, bool& Found, int32_t& Index) const {
  Index = 0;
  if (Row < 0 || Row >= FCityRowCount || Row >= kCityRows) return;
  const std::vector<TCityPoint>& row = FCityRows[static_cast<size_t>(Row)];
  // A row without points has nowhere to put the child.
  if (row.empty()) return;
  Found = true;
  Index = static_cast<int32_t>(row.size()) - 1;
  int32_t cum = 0;
  for (size_t i = 0; i + 1 < row.size(); ++i) {
    // A change of map costs no time.
    if (row[i].MapNo == row[i + 1].MapNo) cum += SegmentLength(row[i].X, row[i].Y, row[i + 1].X, row[i + 1].Y);
    if (cum / kPace > Seconds) {
      Index = static_cast<int32_t>(i) + 1;
      return;
    }
  }
}

// Returns a reference, which for a missing row must outlive the call, hence the static empty
// vector.
const std::vector<TCityPoint>& TChild_Route::CityRow(int32_t Row) const {
  static const std::vector<TCityPoint> kNone;
  return Row >= 0 && Row < kCityRows ? FCityRows[static_cast<size_t>(Row)] : kNone;
}

void TChild_Route::GetRegionLegs(int32_t& Region, int32_t& Leg2, int32_t& Leg3) {
  struct TLegs {
    int32_t L1, L2, L3;
  };
  // Starting from the caller's Leg3 lets an unknown region write it back unchanged while the other
  // two become 0.
  TLegs legs{0, 0, Leg3};
  switch (Region) {
    case 1000: legs = {121, 642, 691}; break;
    case 2000: legs = {241, 521, 551}; break;
    case 3000: case 9351: legs = {311, 312, 371}; break;
    case 4000: legs = {421, 342, 371}; break;
    case 5000: case 9151: case 9350: case 9353: legs = {531, 532, 551}; break;
    case 6000: case 9352: case 9354: case 9355: legs = {631, 632, 691}; break;
    case 7000: legs = {731, 811, 861}; break;
    case 8000: legs = {821, 822, 861}; break;
    case 9000: legs = {931, 112, 691}; break;
    case 9852: legs = {9811, 9812, 9851}; break;
    default: break;
  }
  Region = legs.L1;
  Leg2 = legs.L2;
  Leg3 = legs.L3;
}

// Row numbers are the order of the rows in CityChild.dat.
int32_t TChild_Route::CityRowOf(int32_t City) {
  switch (City) {
    case 107: return 0;
    case 13: return 1;
    case 28: return 2;
    case 33: return 3;
    case 81: return 4;
    default: return -1;
  }
}

// Matches the exact map code: 10701 gives row 0 but 10702 gives -1, though GetCityNumber answers
// 107 for both.
int32_t TChild_Route::CityRowOfMapCode(int32_t MapCode) {
  switch (MapCode) {
    case 10701: return 0;
    case 1300: return 1;
    case 2800: return 2;
    case 3300: return 3;
    case 8100: return 4;
    default: return -1;
  }
}

int32_t TChild_Route::GetCityNumber(int32_t MapCode) {
  const int32_t hundreds = MapCode / 100;
  // Tested first so that a city's other maps count too: 1355 gives 13. 3000 gives 30, which is no
  // city, and goes on to the region rule for 3.
  if (CityRowOf(hundreds) >= 0) return hundreds;
  if (MapCode == 9852) return 98;
  if (MapCode == 9804) return 7;
  if (MapCode > 0 && MapCode % 1000 == 0) return MapCode / 1000;
  return -1;
}
