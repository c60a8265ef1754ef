#pragma once
// The travel routes of the children: the lines across the outdoor region maps
// ("dat\ChildLine.dat") and the walks through the five large cities
// ("dat\CityChild.dat"). Read once when the world is created; a missing or short file
// leaves what it lacks empty, and every lookup then finds nothing. Children walk at
// 130 pixels a second, the pace positions along the routes are worked out with.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TRoutePoint {
  uint16_t X = 0, Y = 0;
};

// One line as the file holds it, or a route copy with its points in walking order.
struct TChildLine {
  static constexpr size_t kFileSize = 86;
  static constexpr int kPoints = 20;
  uint8_t LineNo = 0;
  uint16_t MapKey = 0;
  uint16_t Destination = 0;  // the city map code the line leads to, or another map
  std::array<TRoutePoint, kPoints> Points{};
  uint8_t Last = 0;
  uint8_t Direction = 0;  // route copies: 1 file order, else reversed
};

struct TCityPoint {
  int32_t MapNo = 0;
  uint16_t X = 0, Y = 0;
};

class TChild_Route {
 public:
  static constexpr int kCityRows = 5;
  static constexpr size_t kCityRowSize = 800;  // 100 points of 8 bytes
  static constexpr int32_t kPace = 130;         // pixels a second

  TChild_Route() = default;
  // Both files from the data folder.
  void LoadFromFiles(const std::string& DataFolder);
  // The two files' bytes; a count larger than the bytes that follow takes the whole
  // entries there are.
  void LoadLines(std::string_view Data);
  void LoadCityRows(std::string_view Data);

  // The line of the code with its points in walking order; all zero when none.
  TChildLine GetLine(uint16_t LineCode) const;
  // Where a child is after Seconds on the line: the first point not yet reached, 19
  // when the whole line is walked. Found only when the line exists (0 seconds: its
  // first point).
  void LinePositionAt(uint16_t LineCode, int32_t Seconds, bool& Found, int32_t& Index) const;
  // Not Found for a row outside the kept five or without points.
  void CityPositionAt(int32_t Row, int32_t Seconds, bool& Found, int32_t& Index) const;
  // Region becomes leg 1; unknown regions give 0, 0 and leave Leg3.
  static void GetRegionLegs(int32_t& Region, int32_t& Leg2, int32_t& Leg3);
  // The city route row of a city number or city map code; -1 for others.
  static int32_t CityRowOf(int32_t City);
  static int32_t CityRowOfMapCode(int32_t MapCode);
  static bool IsCityMapCode(int32_t MapCode) { return CityRowOfMapCode(MapCode) >= 0; }
  // The region maps 1000..9000 give 1..9, the cities and every map in their
  // hundreds their city number, 9852 98, 9804 7; -1 otherwise.
  static int32_t GetCityNumber(int32_t MapCode);

  const std::vector<TCityPoint>& CityRow(int32_t Row) const;

  std::vector<TChildLine> FLines;
  uint16_t FCityRowCount = 0;  // rows the file has, of which only five are kept
  std::array<std::vector<TCityPoint>, kCityRows> FCityRows;
};

// Present from the world's creation to its release.
inline TChild_Route* wb_ChildRoute = nullptr;
