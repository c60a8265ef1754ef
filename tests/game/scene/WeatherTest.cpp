// The falling pictures on a manual clock: element counts by kind and level, the map
// snow's periods, the server's weather, the paper pieces, and the drawing.
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "engine/util/FrameClock.h"
#include "platform/Random.h"
#include "scene/B_WeatherManager.h"
#include "scene/MapCtrl.h"
#include "scene/ParticleSystem.h"
#include "support/HostileBytes.h"
#include "scene/SceneStayState.h"
#include "support/ModuleSession.h"

namespace {

class Weather : public TSceneWorld {
 protected:
  void SetUp() override {
    TSceneWorld::SetUp();
    wb_NowTime = 1'000'000;
    SessionValue(&TSceneStayState::wb_ServerWeather) = {};
  }
  void TearDown() override {
    FreeWeather();
    TSceneWorld::TearDown();
  }
  // The stay the scene's kept values belong to.
  TModuleSession FStay{{RegisterSceneStayState}};
  // Snow pictures of 2 x 2 pixels; row r shows colour 0x1000 * r.
  void WriteSnow() {
    std::vector<fixtures::TMrgEntry> entries;
    for (int r = 1; r <= 5; ++r)
      for (int c = 1; c <= 4; ++c)
        entries.push_back({"snow" + std::to_string(r) + "_" + std::to_string(c),
                           SolidPicture(2, 2, static_cast<uint16_t>(0x1000 * r))});
    Archive("pic/ItemNpc1.mrg", std::move(entries));
  }
  // The map's snow started over the view at (400, 300), in the day's fifth hour.
  void StartSnowOverTheView() {
    wb_MapCtrl->FViewX = 400;
    wb_MapCtrl->FViewY = 300;
    FScene->FWeatherOn = 1;
    FScene->FHour = 5;
    StartWeather();
    wb_Weather->FMapHasWeather = true;
  }
  int CountColoured() {
    int n = 0;
    for (int y = 0; y < wb_ScreenPic->Height; ++y)
      for (int x = 0; x < wb_ScreenPic->Width; ++x) n += Screen(x, y) != 0;
    return n;
  }
};

TEST_F(Weather, ElementCountsFollowKindAndLevel) {
  Make(1000);
  struct {
    uint8_t Kind, Level;
    size_t Count;
  } cases[] = {{1, 1, 200}, {2, 2, 400}, {3, 3, 700}, {7, 1, 200}, {8, 3, 700}, {4, 1, 8},
               {5, 2, 25},  {6, 3, 50},  {9, 2, 25},  {10, 1, 200}, {10, 3, 200}};
  for (const auto& c : cases) {
    TB_WeatherManager w;
    w.SetWeather(c.Kind, c.Level);
    EXPECT_EQ(w.FElements.size(), c.Count) << int(c.Kind) << "/" << int(c.Level);
    EXPECT_EQ(w.FKind, c.Kind);
  }
}

TEST_F(Weather, ALevelOutOfRangeKeepsTheOldElementsUnderTheNewKind) {
  Make(1000);
  TB_WeatherManager w;
  w.SetWeather(1, 2);
  ASSERT_EQ(w.FElements.size(), 400u);
  const TB_WeatherElement* first = w.FElements[0].get();
  w.SetWeather(3, 4);
  EXPECT_EQ(w.FKind, 3);
  ASSERT_EQ(w.FElements.size(), 400u);
  EXPECT_EQ(w.FElements[0].get(), first);
  EXPECT_EQ(first->FKind, 1);
  // Kind 0 empties the list; kinds above 10 only change the kind.
  w.SetWeather(12, 1);
  EXPECT_EQ(w.FKind, 12);
  EXPECT_EQ(w.FElements.size(), 400u);
  w.SetWeather(0, 2);
  EXPECT_TRUE(w.FElements.empty());
}

TEST_F(Weather, TheWeatherLeavesTheSharedRandomSequenceAlone) {
  Make(1000);
  SetRandSeed(1234);
  TB_WeatherManager w;
  w.SetWeather(2, 3);
  for (int i = 0; i < 20; ++i) {
    wb_NowTime += 100;
    w.UpdateElements();
  }
  EXPECT_EQ(RandSeed(), 1234u);
}

TEST_F(Weather, MapSnowFallsOnlyInItsPeriodsAndNotOffTheList) {
  WriteSnow();
  Make(1000);
  FScene->FWeatherOn = 1;
  StartWeather();
  wb_Weather->FMapHasWeather = MapHasWeather(1000);
  for (uint8_t hour = 0; hour < 12; ++hour) {
    FScene->FHour = hour;
    wb_Weather->Draw();
    const bool snowy = hour == 0 || hour == 1 || hour == 5 || hour == 6 || hour == 7 || hour == 11;
    EXPECT_EQ(wb_Weather->FKind, snowy ? 1 : 0) << int(hour);
    // Map 1000 snows at level 2.
    EXPECT_EQ(wb_Weather->FElements.size(), snowy ? 400u : 0u) << int(hour);
  }
  // During a small game the snow stays whatever the hour.
  FScene->FHour = 0;
  wb_Weather->Draw();
  FScene->FHour = 3;
  FScene->FSceneKind = 3;
  wb_Weather->Draw();
  EXPECT_EQ(wb_Weather->FKind, 1);
  // A forced weather suspends the rule.
  FScene->FSceneKind = 0;
  FScene->FForcedWeather = 1;
  wb_Weather->Draw();
  EXPECT_EQ(wb_Weather->FKind, 1);
}

TEST_F(Weather, TheSnowIsDrawnAroundTheViewAndKeepsFalling) {
  WriteSnow();
  Make(1000);
  StartSnowOverTheView();
  ClearScreen();
  wb_Weather->Draw();
  ASSERT_EQ(wb_Weather->FKind, 1);
  // 400 elements in a 1200 x 800 band: about half of them over the 800 x 600 view.
  const int pixels = CountColoured();
  EXPECT_GT(pixels, 4 * 100);
  EXPECT_LE(pixels, 4 * 400);
  // Every element starts inside the band around the view.
  for (const auto& e : wb_Weather->FElements) {
    EXPECT_GE(e->FBaseX, 400 - 200);
    EXPECT_LT(e->FBaseX, 400 + 1000);
    EXPECT_GE(e->FBaseY, 300 - 200);
    EXPECT_LT(e->FBaseY, 300 + 600);
  }
  // A minute later every flake is still in the band: landed ones start again above.
  for (int i = 0; i < 3000; ++i) {
    wb_NowTime += 20;
    wb_Weather->UpdateElements();
  }
  for (const auto& e : wb_Weather->FElements) {
    EXPECT_GE(e->FBaseX, 400 - 200);
    EXPECT_LE(e->FBaseX, 400 + 1000);
    EXPECT_LT(e->FY, 300 + 600 + 600);
  }
}

TEST_F(Weather, AnElementDriftingOutOfTheBandJumpsToTheOtherSide) {
  Make(1000);
  TB_WeatherManager w;
  w.SetWeather(3, 1);
  TB_WeatherElement& e = *w.FElements[0];
  e.FBaseX = -201;
  e.FBaseY = -201;
  e.FStartTime = wb_NowTime;
  wb_NowTime += 1;
  e.Update(w);
  EXPECT_EQ(e.FBaseX, -201 + 1200);
  EXPECT_EQ(e.FBaseY, -201 + 800);
  e.FBaseX = 1001;
  e.Update(w);
  EXPECT_EQ(e.FBaseX, 1001 - 1200);
}

TEST_F(Weather, PaperPiecesShowNothingUntilScattered) {
  Archive("pic/ItemNpc6.mrg", {{"Piece0100", SolidPicture(3, 3, 0x07E0)}});
  Make(1000);
  TB_WeatherManager pieces;
  pieces.SetWeather(10, 2);
  ASSERT_EQ(pieces.FElements.size(), 200u);
  for (const auto& e : pieces.FElements) e->FRow = 0;  // the one picture written
  ClearScreen();
  pieces.Draw();
  EXPECT_EQ(CountColoured(), 0);
  // Groups other than 1 and 2 do nothing.
  pieces.ScatterPieces(0, 325, 287);
  pieces.ScatterPieces(3, 325, 287);
  for (const auto& e : pieces.FElements) EXPECT_FALSE(e->FVisible);
  pieces.ScatterPieces(1, 325, 287);
  for (size_t i = 0; i < 200; ++i) {
    const TB_WeatherElement& e = *pieces.FElements[i];
    EXPECT_EQ(e.FVisible, i < 100) << i;
    if (i < 100) {
      EXPECT_GE(e.FBaseX, 325);
      EXPECT_LT(e.FBaseX, 475);
      EXPECT_LE(e.FBaseY, 287);
      EXPECT_GT(e.FBaseY, 287 - 70);
    }
  }
  wb_NowTime += 20;
  pieces.Draw();
  EXPECT_GT(CountColoured(), 0);
  // Pieces fall once and are gone.
  for (int i = 0; i < 1000; ++i) {
    wb_NowTime += 20;
    pieces.UpdateElements();
  }
  for (const auto& e : pieces.FElements) EXPECT_FALSE(e->FVisible);
  // Other kinds ignore a scattering.
  TB_WeatherManager snow;
  snow.SetWeather(1, 1);
  snow.ScatterPieces(1, 0, 0);
  for (const auto& e : snow.FElements) EXPECT_TRUE(e->FVisible);
}

TEST_F(Weather, MapListsAndLevels) {
  struct {
    uint16_t Map;
    bool Has;
    uint8_t Level;
  } cases[] = {{20, true, 2},     {25, false, 0},    {66, true, 1},     {1000, true, 2},   {1306, true, 1},
               {1400, true, 3},   {2000, true, 3},   {3305, true, 1},   {9122, true, 3},   {9523, false, 0},
               {10102, true, 3},  {21007, true, 2},  {21008, false, 0}, {22006, true, 2},  {7, false, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(MapHasWeather(c.Map), c.Has) << c.Map;
    EXPECT_EQ(MapWeatherLevel(c.Map), c.Level) << c.Map;
  }
}

TEST_F(Weather, ServerWeatherFollowsTheMap) {
  Make(1000);
  struct {
    uint16_t Map;
    uint8_t Kind;
    bool Allowed;
  } cases[] = {{1400, 2, true}, {1000, 2, false}, {1000, 3, true}, {10109, 2, true},
               {3202, 6, true}, {3203, 3, false}, {22007, 5, true}, {7, 3, false}};
  for (const auto& c : cases) {
    FScene->FMapNo = c.Map;
    EXPECT_EQ(ServerWeatherAllowed(c.Kind), c.Allowed) << c.Map << " " << int(c.Kind);
  }
}

TEST_F(Weather, TheServersWeatherMessageStartsRainAndLightning) {
  Make(1000);
  // Snow (code 1) is not shown on map 1000, but the weather is stored.
  ApplyServerWeather(1, 1);
  ASSERT_NE(wb_Weather, nullptr);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_ServerWeather).Kind, 2);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_ServerWeather).Level, 3);
  EXPECT_EQ(wb_Weather->FKind, 0);
  // Rain at strength 2: level 2, 400 drops.
  ApplyServerWeather(2, 2);
  EXPECT_EQ(wb_Weather->FKind, 3);
  EXPECT_EQ(wb_Weather->FElements.size(), 400u);
  // Lightning.
  ApplyServerWeather(6, 0);
  EXPECT_EQ(FScene->FLightning, 1);
  EXPECT_EQ(FScene->FLightningTime, wb_NowTime);
  EXPECT_EQ(wb_Weather->FKind, 3);
  // Code 7 is heavy snow: kind 2 at level 3 whatever the strength.
  FScene->FMapNo = 1400;
  ApplyServerWeather(7, 1);
  EXPECT_EQ(wb_Weather->FKind, 2);
  EXPECT_EQ(wb_Weather->FElements.size(), 700u);
  // Code 0 clears weather and lightning.
  ApplyServerWeather(0, 0);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_ServerWeather).Kind, 0);
  EXPECT_EQ(FScene->FLightning, 0);
  EXPECT_TRUE(wb_Weather->FElements.empty());
}

TEST_F(Weather, LeavingTheStageForgetsTheServersWeather) {
  // Snow kept from one world would refuse the next world's lightning on its map.
  Make(1000);
  ApplyServerWeather(1, 1);
  FreeWeather();
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_ServerWeather).Kind, 0);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_ServerWeather).Level, 0);
  ApplyServerWeather(6, 0);
  EXPECT_EQ(FScene->FLightning, 1);
}

TEST_F(Weather, UpdateMapWeatherFreesOrEmptiesByTheSwitch) {
  Make(1000);
  FScene->FHour = 0;
  FScene->FWeatherOn = 1;
  UpdateMapWeather(1000);
  ASSERT_NE(wb_Weather, nullptr);
  EXPECT_EQ(wb_Weather->FKind, 1);
  // Switch on, map off the list: freed, server weather included.
  UpdateMapWeather(7);
  EXPECT_EQ(wb_Weather, nullptr);
  // Switch off: only emptied.
  StartWeather();
  wb_Weather->SetWeather(3, 2);
  FScene->FWeatherOn = 0;
  UpdateMapWeather(7);
  ASSERT_NE(wb_Weather, nullptr);
  EXPECT_EQ(wb_Weather->FKind, 0);
  EXPECT_TRUE(wb_Weather->FElements.empty());
}

TEST_F(Weather, AMapChangeKeepsTheServersWeatherWhereTheNewMapAllowsIt) {
  Make(1000);
  StartWeather();
  SessionValue(&TSceneStayState::wb_ServerWeather) = {3, 1};
  wb_Weather->SetWeather(3, 1);
  FScene->FLightning = 1;
  FScene->FMapNo = 1200;
  wb_NowTime += 500;
  ApplyWeatherOnMapChange(1200);
  EXPECT_EQ(wb_Weather->FKind, 3);
  EXPECT_EQ(FScene->FLightningTime, wb_NowTime);
  FScene->FMapNo = 7;
  ApplyWeatherOnMapChange(7);
  EXPECT_EQ(wb_Weather->FKind, 0);
  EXPECT_EQ(FScene->FLightningTime, 0u);
  // Map snow follows the new map's list.
  FScene->FHour = 1;
  FScene->FWeatherOn = 0;
  wb_Weather->SetWeather(1, 1);
  FScene->FMapNo = 1000;
  ApplyWeatherOnMapChange(1000);
  ASSERT_NE(wb_Weather, nullptr);
  EXPECT_TRUE(wb_Weather->FMapHasWeather);
}

TEST_F(Weather, TheScenesFrameRunsTheRocketsAndItsPaintTheSnow) {
  WriteSnow();
  Make(1000);
  // The tick steps the particle fireworks first of all.
  ASSERT_NE(wb_ParticleSystem, nullptr);
  wb_ParticleSystem->AddRocket(1, 1, {0, 0, 0}, TParticleSystem::GetTime() - 1, -250);
  wb_NowTime += 20;
  FScene->Tick();
  EXPECT_EQ(wb_ParticleSystem->FFirst->State, 5);
  // The paint draws the map snow over the map.
  FScene->FSceneKind = 0;
  FScene->FWeatherOn = 1;
  FScene->FHour = 6;
  StartWeather();
  wb_Weather->FMapHasWeather = true;
  ClearScreen();
  FScene->Paint();
  EXPECT_EQ(wb_Weather->FKind, 1);
  EXPECT_GT(CountColoured(), 0);
  // Entering a map clears the rockets.
  FScene->EnterScene(1000);
  EXPECT_EQ(wb_ParticleSystem->FCount, 0);
}

TEST_F(Weather, DamagedWeatherArchivesDrawWhatTheyCanAndNeverFault) {
  THostileBytes rng(110);
  for (int round = 0; round < 20; ++round) {
    // Entries of random bytes, and good pictures with bytes flipped.
    std::vector<fixtures::TMrgEntry> entries;
    for (int r = 1; r <= 5; ++r)
      for (int c = 1; c <= 4; ++c) {
        std::string e = rng.OneIn(2) ? rng.Bytes(rng.Below(64)) : SolidPicture(3, 3, 0xFFFF);
        for (int k = 0; k < 3 && !e.empty(); ++k) e[rng.Below(e.size())] = static_cast<char>(rng.Byte());
        entries.push_back({"snow" + std::to_string(r) + "_" + std::to_string(c), e});
      }
    Archive("pic/ItemNpc1.mrg", std::move(entries));
    // A rain archive that is no archive at all.
    FTmp.Put("pic/ItemNpc3.mrg", rng.Bytes(rng.Below(200)));
    Make(1000);
    TB_WeatherManager w;
    for (uint8_t kind : {1, 3, 4}) {
      w.SetWeather(kind, 2);
      for (int i = 0; i < 5; ++i) {
        wb_NowTime += 20;
        w.Draw();
      }
    }
    Free();
  }
  // Nothing of the damage stays behind: whole snow pictures afterwards draw the snow.
  WriteSnow();
  Make(1000);
  StartSnowOverTheView();
  ClearScreen();
  wb_Weather->Draw();
  EXPECT_GT(CountColoured(), 4 * 100) << "the snow of a whole archive";
}

}  // namespace
