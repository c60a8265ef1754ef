#pragma once
// Falling pictures over the map: snow, rain, leaves, flowers, maple leaves, ice,
// flames and zodiac pictures in map pixels (kinds 1..9), and the paper pieces of the
// lucky-ball window in screen pixels (kind 10). One manager owns its elements, the
// grid of pictures they show and a sway table; every frame it moves and draws them.
//
// The map weather (wb_Weather) shows map snow on the snowy maps during the snowy
// periods of the game day, the weather the server announces and the battle weathers;
// the paper pieces (the chance state's wb_PieceWeather) live while the lucky-ball
// window is open.
//
// Elements draw their randomness from the manager's own generator, seeded from the
// clock when the elements are built, so the weather never disturbs the program's
// shared random sequence.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Random.h"

class Twb_Mem8bit;
class Twb_PlainPic;
class TB_WeatherManager;

class TB_WeatherElement {
 public:
  // One frame of movement (nothing before FStartTime or for a kind outside 1..10).
  void Update(TB_WeatherManager& Owner);
  // The landing frames (pieces: their own frames), and the respawn when they are over.
  void Animate(TB_WeatherManager& Owner);

  uint8_t FLevel = 0;
  bool FLanding = false;
  uint32_t FFrameTime = 0;
  int32_t FIndex = 0;
  uint8_t FKind = 0;
  int32_t FBaseX = 0, FBaseY = 0;
  int32_t FX = 0, FY = 0;  // top-left of the picture: map pixels, screen pixels for kind 10
  int32_t FRow = 0;
  int32_t FSway = 0;
  int32_t FDrop = 0;
  uint8_t FFrame = 0;
  uint32_t FStartTime = 0;
  uint32_t FCycleTime = 150;
  bool FVisible = true;
};

class TB_WeatherManager {
 public:
  static constexpr int32_t kSwayEntries = 1001;

  TB_WeatherManager();
  ~TB_WeatherManager();
  TB_WeatherManager(const TB_WeatherManager&) = delete;
  TB_WeatherManager& operator=(const TB_WeatherManager&) = delete;

  // Kind 0 empties the element list (pictures and sway table stay); kinds 1..10 choose
  // the archive and build the elements; a level outside 1..3 for kinds 1..9 changes
  // only the stored kind, the old elements go on. Kinds above 10: only the kind.
  void SetWeather(uint8_t Kind, uint8_t Level);
  void BuildElements(uint8_t Level, uint8_t Kind);
  // Once a frame: the map snow's start and stop, the movement, then the pictures on
  // Target (the screen picture when none is given).
  void Draw(Twb_PlainPic* Target = nullptr);
  void UpdateElements();
  // Paper pieces only: shows group 1 or 2 (100 pieces each) thrown from around the
  // screen point (X, Y). Other groups and kinds do nothing.
  void ScatterPieces(uint8_t Group, int32_t X, int32_t Y);

  // The map view's origin in map pixels (0, 0 without a map view).
  static int32_t ViewX();
  static int32_t ViewY();

  std::string FArchiveName;
  std::vector<std::unique_ptr<TB_WeatherElement>> FElements;
  std::vector<std::vector<std::unique_ptr<Twb_Mem8bit>>> FPictures;  // [row][column]
  std::array<double, kSwayEntries> FSwayTable{};
  uint8_t FKind = 0;
  bool FMapHasWeather = false;
  TRandom FRandom;

 private:
  void LoadPictures(uint8_t Kind);
};

// The map weather and the paper pieces; each null while absent. The map weather is
// made when weather begins and freed when it ends, both only through StartWeather and
// StopWeather below, which own it; wb_Weather only lends it.
inline TB_WeatherManager* wb_Weather = nullptr;

// The kind and level of the server's last weather (both 0 at start).
struct TServerWeather {
  uint8_t Kind = 0;
  uint8_t Level = 0;
};

// Whether map Map is one of the snowy maps, and the level of its snow (0 elsewhere).
bool MapHasWeather(uint16_t Map);
uint8_t MapWeatherLevel(uint16_t Map);
// The game-day periods in which the map snow falls: 0, 1, 5, 6, 7 and 11.
bool IsWeatherPeriod();
// Whether the current map lets the server's weather of that kind show.
bool ServerWeatherAllowed(uint8_t Kind);
// Starts or stops the map snow for map Map by the period and the weather switch.
void UpdateMapWeather(uint16_t Map);
// What a map change does to the weather: the map snow follows the new map, a server
// weather stays where the new map allows it.
void ApplyWeatherOnMapChange(uint16_t Map);
// The server's weather message: weather code and strength code.
void ApplyServerWeather(uint8_t Code, uint8_t Strength);
// The map weather, made now if there is none.
TB_WeatherManager& StartWeather();
// Frees the map weather, if any.
void StopWeather();
// Frees both managers and forgets the server's weather (leaving the game stage).
void FreeWeather();
