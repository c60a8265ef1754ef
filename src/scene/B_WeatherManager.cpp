/*
 * Moves and paints a list of falling pictures and decides which kind falls over the current map.
 * SetWeather picks an archive and has BuildElements fill the picture grid, the sway table and the
 * elements; from then on Draw applies the map snow rule, updates the elements and paints them. A
 * map element falls in repeated cycles until it lands, plays its landing frames and respawns above
 * the view. The free functions at the end turn the period, the map number and server messages into
 * SetWeather calls, sharing wb_Weather and the stored server weather.
 */
#include "scene/B_WeatherManager.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/sound/SoundForm.h"
#include "engine/util/LentObject.h"
#include "engine/util/FrameClock.h"
#include "engine/util/Rounding.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "world/FightState.h"
#include "scene/SceneStayState.h"

namespace {

// Elements live in a band reaching 200 pixels beyond the 800 x 600 view on every side.
constexpr int32_t kBandWidth = 1200;
constexpr int32_t kBandHeight = 800;
constexpr int32_t kBandMargin = 200;

// Sway, drop and landing depth in pixels, indexed by FRow for kinds 1..9. Kind 10 has rows up to
// 6, past the end of these tables, so it must not index them by FRow.
constexpr std::array<int32_t, 5> kRowSway{2, 4, 6, 8, 10};
constexpr std::array<int32_t, 5> kRowDrop{60, 70, 80, 90, 100};
constexpr std::array<int32_t, 5> kRowLanding{150, 250, 250, 400, 450};

struct TRange {
  uint16_t From, To;
};
bool InRanges(uint16_t Map, std::initializer_list<TRange> Ranges) {
  for (const TRange& r : Ranges)
    if (Map >= r.From && Map <= r.To) return true;
  return false;
}

// Rows and columns of the picture grid of a kind.
std::pair<int, int> GridOf(uint8_t Kind) {
  // The row count has to cover the FRow values BuildElements hands out (0..4, or 0..6 for kind
  // 10), the column count the frames Animate chooses (0..3, or 0..5 for kind 10).
  switch (Kind) {
    case 1: case 2: case 3: return {5, 4};
    case 4: case 5: case 6: return {5, 6};
    case 7: case 8: case 9: return {5, 5};
    case 10: return {7, 6};
    default: return {0, 0};
  }
}

const char* ArchiveOf(uint8_t Kind) {
  switch (Kind) {
    case 1: case 2: return "pic\\ItemNpc1.mrg";
    case 3: case 4: case 5: case 6: return "pic\\ItemNpc3.mrg";
    case 7: case 8: return "pic\\Twelve2.mrg";
    case 9: return "pic\\Twelve.mrg";
    case 10: return "pic\\ItemNpc6.mrg";
    default: return "";
  }
}

// The key of the picture in row R (1-based) and column C (0-based).
std::string PictureKey(uint8_t Kind, int R, int C) {
  const std::string r = std::to_string(R), c = std::to_string(C);
  // Kind 4 in row 2 gives "leaf2" for column 0 and "leaf23" for column 3 (10 * 2 + 3). Kinds 3, 7
  // and 8 use the row in column 0 alone: column 3 is "rain13" in every row.
  switch (Kind) {
    case 1: case 2: return "snow" + r + "_" + std::to_string(C + 1);
    case 3: return C == 0 ? "rain" + r : "rain" + std::to_string(10 + C);
    case 4: return C == 0 ? "leaf" + r : "leaf" + std::to_string(10 * R + C);
    case 5: return C == 0 ? "flower" + r : "flower" + std::to_string(10 * R + C);
    case 6: return C == 0 ? "maple" + r : "maple" + std::to_string(10 * R + C);
    case 7: return C == 0 ? "Ice" + r : "Ice" + std::to_string(10 + C);
    case 8: return C == 0 ? "Flame" + r : "Flame" + std::to_string(10 + C);
    case 9: {
      static constexpr std::array<int, 5> add{30, 34, 38, 41, 34};
      return "Twelve" + std::to_string(R + add[static_cast<size_t>(C)]);
    }
    case 10: return "Piece0" + r + "0" + c;
    default: return "";
  }
}

int32_t ElementCount(uint8_t Kind, uint8_t Level) {
  if (Kind == 10) return 200;
  static constexpr std::array<int32_t, 3> many{200, 400, 700}, few{8, 25, 50};
  // Level must be 1..3 here, since 0 would wrap to a huge index. BuildElements checks that for
  // kinds 1..9, and kind 10, whose level goes unchecked, has already returned.
  const size_t l = static_cast<size_t>(Level - 1);
  switch (Kind) {
    case 1: case 2: case 3: case 7: case 8: return many[l];
    default: return few[l];
  }
}

bool Swaying(uint8_t Kind) { return Kind != 3 && Kind != 7 && Kind != 8 && Kind != 9; }

}  // namespace

// ---- Elements ----

void TB_WeatherElement::Update(TB_WeatherManager& Owner) {
  // The signed difference makes a start time still ahead of the clock negative: start 1000 at time
  // 990 gives -10, and the element waits.
  if (FKind < 1 || FKind > 10 || static_cast<int32_t>(wb_NowTime - FStartTime) < 0) return;
  if (FLanding) return Animate(Owner);
  // Pieces turn through their frames while they fall. Both motions count from FStartTime, so a new
  // fall cycle below also sets the frames back to the beginning.
  if (FKind == 10) Animate(Owner);
  // Speeds up long cycles in these fights, for example 3200 ms to 200 ms. The strict comparison
  // leaves at least 1 ms, so the division below never meets a zero made here.
  if (const TFightState* fight = wb_FightState;
      fight && fight->FBattleKind == 3 && fight->FMapId >= 5633 && fight->FMapId <= 5640 && FCycleTime > 3000)
    FCycleTime -= 3000;
  double q = static_cast<double>(wb_NowTime - FStartTime) / FCycleTime;
  if (q > 1) {
    // The next cycle starts where the last one ended.
    FStartTime = wb_NowTime;
    // Only the height carries over. The sideways offset is added afresh to FBaseX every frame, so
    // storing FX here would let it pile up from cycle to cycle.
    FBaseY = FY;
    q = 0;
  }
  // With q = 0.25, FSway 6 and FDrop 80, a swaying kind reads sine entry 250, which is 1, and
  // stands 6 pixels right of and 20 below its base. q stays within 0..1, so the index stays within
  // the 1001 entries.
  const auto place = [&] {
    FX = FBaseX + RoundHalfEven(Owner.FSwayTable[static_cast<size_t>(RoundHalfEven(q * 1000))] * FSway);
    FY = FBaseY + RoundHalfEven(FDrop * q);
  };
  if (FKind == 10) {
    place();
    if (FY > 600) FVisible = false;
    return;
  }
  const int32_t vx = TB_WeatherManager::ViewX(), vy = TB_WeatherManager::ViewY();
  // Follows a scrolling view by moving the base one band width: with the view at x 500, a base of
  // 1600 lies beyond 1500 and becomes 400. The picture thus comes back in on the other side.
  if (FBaseX > vx + kBandWidth - kBandMargin)
    FBaseX -= kBandWidth;
  else if (FBaseX < vx - kBandMargin)
    FBaseX += kBandWidth;
  // There is no matching shift for elements below the view; those end by landing and respawn above
  // it.
  if (FBaseY < vy - kBandMargin) FBaseY += kBandHeight;
  place();
  // Kind 10 has returned by now, which keeps FRow within the five landing depths.
  const int32_t depth = FLevel == 1 ? 350 : kRowLanding[static_cast<size_t>(FRow)];
  // Past the depth an element lands by chance, about one frame in fifty, so that elements of a row
  // do not all stop at the same height.
  if (FY - vy > depth && Owner.FRandom.Random(50) == 0) {
    FLanding = true;
    // From here FStartTime times the landing frames against FFrameTime instead of the fall against
    // FCycleTime.
    FStartTime = wb_NowTime;
  }
}

void TB_WeatherElement::Animate(TB_WeatherManager& Owner) {
  // A frame time of 0 counts as already over, which also avoids dividing by zero.
  const double p = FFrameTime == 0 ? 2.0 : static_cast<double>(wb_NowTime - FStartTime) / FFrameTime;
  if (p > 1) {
    FStartTime = wb_NowTime;
    FLanding = false;
    if (FKind == 10) {
      FVisible = false;
    } else {
      FBaseX = TB_WeatherManager::ViewX() - kBandMargin + Owner.FRandom.Random(kBandWidth);
      // Respawns 0 to 199 pixels above the view's top, so the picture enters from above rather
      // than appearing in the middle.
      FBaseY = TB_WeatherManager::ViewY() - Owner.FRandom.Random(kBandMargin);
    }
    FX = FBaseX;
    FY = FBaseY;
    FFrame = 0;
    return;
  }
  if (FKind == 10) {
    // p in 0..1 gives frames 0..5, the six columns of kind 10: p = 0.5 is 5.5, rounds to 6 and
    // shows frame 3.
    FFrame = static_cast<uint8_t>(RoundHalfEven(p * 11) / 2);
  } else {
    // Uneven steps over ten parts: p = 0.25 rounds to 2 and shows frame 0, p = 0.6 gives 6 and
    // frame 2, and 9 or 10 show the last frame.
    const int32_t k = RoundHalfEven(p * 10);
    FFrame = static_cast<uint8_t>(k <= 2 ? 0 : k <= 5 ? 1 : k <= 8 ? 2 : 3);
  }
}

// ---- The manager ----

TB_WeatherManager::TB_WeatherManager() = default;
// Defined here because the header only declares Twb_Mem8bit, and destroying the unique pointers in
// FPictures needs the complete type.
TB_WeatherManager::~TB_WeatherManager() = default;

int32_t TB_WeatherManager::ViewX() { return wb_MapCtrl ? wb_MapCtrl->FViewX : 0; }
int32_t TB_WeatherManager::ViewY() { return wb_MapCtrl ? wb_MapCtrl->FViewY : 0; }

void TB_WeatherManager::SetWeather(uint8_t Kind, uint8_t Level) {
  FKind = Kind;
  if (Kind == 0) {
    FElements.clear();
    return;
  }
  if (Kind > 10) return;
  // Must be set before BuildElements, whose LoadPictures opens the archive by this name.
  FArchiveName = ArchiveOf(Kind);
  BuildElements(Level, Kind);
}

void TB_WeatherManager::LoadPictures(uint8_t Kind) {
  const auto [rows, columns] = GridOf(Kind);
  Twb_MrgFile archive(FArchiveName);
  FPictures.clear();
  FPictures.resize(static_cast<size_t>(rows));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      auto pic = std::make_unique<Twb_Mem8bit>();
      // A missing key leaves an empty picture, which draws nothing.
      const int entry = archive.IndexOf(PictureKey(Kind, r + 1, c));
      if (entry >= 0) pic->LoadFromMrg(archive, entry);
      pic->SetKeyFlags(1);
      pic->SetKeyColor(0);
      FPictures[static_cast<size_t>(r)].push_back(std::move(pic));
    }
}

void TB_WeatherManager::BuildElements(uint8_t Level, uint8_t Kind) {
  if (Kind < 1 || Kind > 10) return;
  if (Kind != 10 && (Level < 1 || Level > 3)) return;
  const int32_t count = ElementCount(Kind, Level);
  const bool sways = Swaying(Kind);
  // A swaying kind gets one full sine turn: entry 250 is 1, entry 750 is -1 and entry 1000 is back
  // near 0, so cycles join without a jump. The other kinds get 1.0 throughout, a constant shift by
  // FSway and hence a straight fall.
  for (size_t i = 0; i < FSwayTable.size(); ++i)
    FSwayTable[i] = sways ? std::sin(2 * std::numbers::pi * static_cast<double>(i) / 1000) : 1.0;
  LoadPictures(Kind);
  FRandom.Randomize();

  FElements.clear();
  FElements.reserve(static_cast<size_t>(count));
  const int32_t vx = ViewX(), vy = ViewY();
  for (int32_t i = 0; i < count; ++i) {
    auto e = std::make_unique<TB_WeatherElement>();
    e->FIndex = i;
    e->FKind = Kind;
    // Pieces start hidden in two groups split at index 100, the same split ScatterPieces uses.
    if (Kind == 10) {
      e->FBaseX = (i < 100 ? 149 : 501) + FRandom.Random(150);
      e->FBaseY = 237 - FRandom.Random(70);
      e->FVisible = false;
    } else {
      e->FBaseX = vx - kBandMargin + FRandom.Random(kBandWidth);
      e->FBaseY = vy - kBandMargin + FRandom.Random(kBandHeight);
    }
    e->FX = e->FBaseX;
    e->FY = e->FBaseY;
    e->FStartTime = wb_NowTime;
    e->FFrame = 0;
    e->FLevel = Level;
    // Level 1 keeps to the first two rows, which have the smallest sway and drop.
    e->FRow = Level == 1 ? FRandom.Random(2) : FRandom.Random(5);
    if (Kind == 10) {
      // For pieces the row selects just the picture, so the sway is drawn separately from its five
      // entries.
      e->FRow = FRandom.Random(7);
      e->FSway = kRowSway[static_cast<size_t>(FRandom.Random(5))];
      e->FDrop = 60;
    } else {
      e->FSway = kRowSway[static_cast<size_t>(e->FRow)];
      e->FDrop = kRowDrop[static_cast<size_t>(e->FRow)];
    }
    // The cycle time sets the speed, since FDrop pixels are covered per cycle: a drop of 80 takes
    // about 3200 ms for kind 1, roughly 25 pixels a second, but 100 ms for kind 3, 800 pixels a
    // second.
    switch (Kind) {
      case 1: case 2:
        e->FCycleTime = 3000 + FRandom.Random(500);
        e->FFrameTime = 1000 + FRandom.Random(500);
        break;
      case 3: case 7: case 8:
        e->FCycleTime = 50 + FRandom.Random(150);
        e->FFrameTime = 200 + FRandom.Random(300);
        break;
      case 10:
        e->FCycleTime = 600 + FRandom.Random(1000);
        e->FFrameTime = 1500 + FRandom.Random(800);
        break;
      default:
        e->FCycleTime = 600 + FRandom.Random(4000);
        e->FFrameTime = 1500 + FRandom.Random(800);
        break;
    }
    FElements.push_back(std::move(e));
  }
}

void TB_WeatherManager::UpdateElements() {
  for (auto& e : FElements)
    if (FKind != 10 || e->FVisible) e->Update(*this);
}

void TB_WeatherManager::ScatterPieces(uint8_t Group, int32_t X, int32_t Y) {
  if (FKind != 10 || (Group != 1 && Group != 2)) return;
  // Group 1 covers indexes 0..99, group 2 covers 100..199.
  const size_t first = static_cast<size_t>(Group) * 100 - 100;
  for (size_t i = first; i < first + 100 && i < FElements.size(); ++i) {
    TB_WeatherElement& e = *FElements[i];
    e.FVisible = true;
    e.FStartTime = wb_NowTime;
    e.FFrame = 0;
    // Only the base is set; FX and FY follow in the next Update, which Draw runs before it paints.
    e.FBaseX = X + FRandom.Random(150);
    e.FBaseY = Y - FRandom.Random(70);
  }
}

void TB_WeatherManager::Draw(Twb_PlainPic* Target) {
  // Starts or stops map snow before the elements are walked, because SetWeather replaces the list.
  // Kinds other than 0 and 1 are left alone, and a forced weather switches this rule off.
  if (Twb_SceneCtrl* scene = wb_SceneCtrl; scene && scene->FForcedWeather == 0) {
    const bool snowTime = scene->FWeatherOn != 0 && IsWeatherPeriod() && FMapHasWeather;
    if (FKind == 0 && snowTime)
      SetWeather(1, MapWeatherLevel(scene->FMapNo));
    else if (FKind == 1 && !snowTime && scene->FSceneKind != 3)
      SetWeather(0, 2);
  }
  UpdateElements();
  Twb_PlainPic* target = Target ? Target : wb_ScreenPic;
  if (!target || !target->Pixels || FKind == 0 || FKind > 10) return;
  const int32_t vx = ViewX(), vy = ViewY();
  for (const auto& e : FElements) {
    if (FKind == 10 && !e->FVisible) continue;
    const size_t r = static_cast<size_t>(e->FRow), c = e->FFrame;
    // SetWeather can change FKind while older elements and pictures remain, so the indexes are
    // checked against the grid actually loaded.
    if (r >= FPictures.size() || c >= FPictures[r].size()) continue;
    const Twb_Mem8bit& pic = *FPictures[r][c];
    if (!pic.Pixels) continue;
    if (FKind == 10)
      target->Draw(e->FX, e->FY, pic, 1);
    else
      target->Draw(e->FX - vx, e->FY - vy, pic, 1);
  }
}

// ---- Map rules ----

bool MapHasWeather(uint16_t Map) {
  return InRanges(Map, {{20, 24},       {66, 66},       {1000, 1000},   {1200, 1200},   {1300, 1308},
                        {1400, 1401},   {1500, 1500},   {1602, 1603},   {1900, 1901},   {1907, 1907},
                        {2000, 2000},   {2100, 2102},   {2107, 2108},   {2200, 2201},   {2203, 2203},
                        {2300, 2303},   {2400, 2402},   {2500, 2501},   {2800, 2803},   {2806, 2810},
                        {3000, 3000},   {3100, 3100},   {3200, 3201},   {3300, 3306},   {3501, 3501},
                        {3701, 3701},   {4000, 4000},   {4100, 4100},   {4200, 4200},   {4300, 4300},
                        {4400, 4400},   {4500, 4500},   {4600, 4600},   {5000, 5000},   {5100, 5100},
                        {5200, 5200},   {6000, 6000},   {8000, 8000},   {8100, 8106},   {9122, 9122},
                        {9501, 9522},   {10100, 10102}, {21000, 21007}, {22000, 22006}});
}

uint8_t MapWeatherLevel(uint16_t Map) {
  if (!MapHasWeather(Map)) return 0;
  // The first match wins, so level 3 is tested before 2: map 1400 gives 3, map 1305 gives 2, and
  // map 1306, snowy but in neither list, gives 1.
  if (InRanges(Map, {{1400, 1401}, {2000, 2000}, {3200, 3201}, {9122, 9122}, {10100, 10102}})) return 3;
  if (InRanges(Map, {{20, 24}, {1000, 1000}, {1300, 1305}, {2800, 2803}, {3300, 3304}, {5000, 5000}, {6000, 6000},
                     {8100, 8106}, {21000, 21007}, {22000, 22006}}))
    return 2;
  return 1;
}

bool IsWeatherPeriod() {
  const Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (!scene) return false;
  switch (scene->FHour) {
    case 0: case 1: case 5: case 6: case 7: case 11: return true;
    default: return false;
  }
}

bool ServerWeatherAllowed(uint8_t Kind) {
  const Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (!scene) return false;
  const uint16_t map = scene->FMapNo;
  if (InRanges(map, {{1400, 1401}, {3200, 3202}, {9122, 9122}, {10100, 10109}})) return true;
  const bool someKinds = InRanges(
      map, {{66, 66},       {1000, 1000},   {1100, 1100},   {1200, 1200},   {1300, 1305},   {1500, 1502},
            {1510, 1510},   {1600, 1602},   {1700, 1700},   {1900, 1901},   {2000, 2000},   {2100, 2102},
            {2108, 2108},   {2200, 2201},   {2203, 2203},   {2300, 2303},   {2400, 2402},   {2449, 2449},
            {2500, 2501},   {2800, 2803},   {2806, 2810},   {3000, 3000},   {3100, 3100},   {3300, 3304},
            {3400, 3400},   {3404, 3404},   {3500, 3502},   {3701, 3701},   {3706, 3706},   {3800, 3800},
            {3802, 3802},   {3809, 3809},   {4000, 4000},   {4100, 4100},   {4200, 4200},   {4300, 4302},
            {4500, 4501},   {4600, 4600},   {4802, 4802},   {4901, 4901},   {5000, 5000},   {5100, 5100},
            {5200, 5200},   {5301, 5302},   {6000, 6000},   {6100, 6100},   {6200, 6200},   {6301, 6301},
            {6400, 6400},   {6450, 6450},   {7000, 7000},   {7101, 7102},   {7201, 7202},   {7301, 7301},
            {7303, 7303},   {7305, 7305},   {8000, 8000},   {8100, 8106},   {9000, 9000},   {9121, 9121},
            {9123, 9124},   {9501, 9524},   {10200, 10201}, {10300, 10301}, {10307, 10307}, {10309, 10309},
            {10400, 10400}, {10701, 10706}, {21000, 21009}, {22000, 22007}});
  // The first list admits every kind, this one all but kind 2: map 2000 shows kind 3 but refuses
  // kind 2. Kind 0 passes as well and then empties the element list through SetWeather.
  return someKinds && Kind != 2;
}

void UpdateMapWeather(uint16_t Map) {
  const Twb_SceneCtrl* scene = wb_SceneCtrl;
  const bool switchOn = scene && scene->FWeatherOn != 0;
  if (IsWeatherPeriod() && switchOn && MapHasWeather(Map)) {
    StartWeather().SetWeather(1, MapWeatherLevel(Map));
  } else if (wb_Weather) {
    // With the switch on, the manager is freed because the period or the map rules snow out. With
    // it off, the manager stays with no elements, and Draw can start the snow in it again later.
    if (switchOn) {
      StopWeather();
    } else {
      wb_Weather->SetWeather(0, 2);
    }
  }
}

void ApplyWeatherOnMapChange(uint16_t Map) {
  Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (!scene || scene->FForcedWeather != 0 || !wb_Weather) return;
  if (wb_Weather->FKind == 1) {
    UpdateMapWeather(Map);
    // UpdateMapWeather may just have freed the manager, hence the second test. Draw reads this
    // flag to decide on map snow, so it has to follow the new map.
    if (wb_Weather) wb_Weather->FMapHasWeather = MapHasWeather(Map);
  } else if (ServerWeatherAllowed(SessionValue(&TSceneStayState::wb_ServerWeather).Kind)) {
    wb_Weather->SetWeather(SessionValue(&TSceneStayState::wb_ServerWeather).Kind, SessionValue(&TSceneStayState::wb_ServerWeather).Level);
    if (scene->FLightning) scene->FLightningTime = wb_NowTime;
  } else {
    // The stored server weather is kept, so a later map that allows it shows it again.
    wb_Weather->SetWeather(0, 2);
    scene->FLightningTime = 0;
  }
}

void ApplyServerWeather(uint8_t Code, uint8_t Strength) {
  Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (!scene) return;
  // Strength runs opposite to level: 1 becomes level 3 and 3 becomes level 1. Other strengths keep
  // the previous level, while codes 0 and 7 below overwrite whatever was set here.
  if (Strength >= 1 && Strength <= 3) SessionValue(&TSceneStayState::wb_ServerWeather).Level = static_cast<uint8_t>(4 - Strength);
  switch (Code) {
    case 0:
      SessionValue(&TSceneStayState::wb_ServerWeather) = {};
      scene->FLightning = 0;
      scene->FLightningTime = 0;
      break;
    case 1: SessionValue(&TSceneStayState::wb_ServerWeather).Kind = 2; break;
    case 2: SessionValue(&TSceneStayState::wb_ServerWeather).Kind = 3; break;
    case 3: SessionValue(&TSceneStayState::wb_ServerWeather).Kind = 5; break;
    case 4: SessionValue(&TSceneStayState::wb_ServerWeather).Kind = 4; break;
    case 5: SessionValue(&TSceneStayState::wb_ServerWeather).Kind = 6; break;
    case 7:
      SessionValue(&TSceneStayState::wb_ServerWeather).Kind = 2;
      SessionValue(&TSceneStayState::wb_ServerWeather).Level = 3;
      break;
    case 6:
      // Lightning depends on whether the map admits the stored server kind. It leaves that kind as
      // it is and returns before a manager would be made.
      if (ServerWeatherAllowed(SessionValue(&TSceneStayState::wb_ServerWeather).Kind)) {
        PlaySoundEffect("lighten", false);
        scene->FLightning = 1;
        scene->FLightningTime = wb_NowTime;
      }
      return;
    default:
      return;
  }
  // The manager is made even where the map refuses the kind, because ApplyWeatherOnMapChange does
  // nothing without one and could not show the weather on the next map.
  TB_WeatherManager& weather = StartWeather();
  if (ServerWeatherAllowed(SessionValue(&TSceneStayState::wb_ServerWeather).Kind)) weather.SetWeather(SessionValue(&TSceneStayState::wb_ServerWeather).Kind, SessionValue(&TSceneStayState::wb_ServerWeather).Level);
}

namespace {
TLentObject<TB_WeatherManager>& MapWeather() {
  // Constructed on the first call and shared by StartWeather and StopWeather, so both act on the
  // same owner.
  static TLentObject<TB_WeatherManager> weather(wb_Weather);
  return weather;
}
}  // namespace

TB_WeatherManager& StartWeather() { return MapWeather().Make(); }

// A reference obtained from StartWeather must not be used after this; read wb_Weather again and
// test it for null.
void StopWeather() { MapWeather().Free(); }

void FreeWeather() {
  // The next world starts without the last one's server weather.
  SessionValue(&TSceneStayState::wb_ServerWeather) = {};
  StopWeather();
}
