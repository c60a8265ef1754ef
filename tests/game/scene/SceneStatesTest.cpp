// Layer-3 elements that the server and the contests change: the village state lists
// with their fixed slots, and the contest track pieces by family.
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "hud/ControlForm.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/session/GameEvents.h"

namespace {

using fixtures::TSceneRecordSpec;

class SceneStates : public TSceneWorld {
 protected:
  void Load(int Elements, uint16_t Map = 21001) {
    TSceneRecordSpec s = PlainScene(120, 90, "g");
    for (int i = 0; i < Elements; ++i) s.Layers[1].push_back(SceneElement("own" + std::to_string(i), 1, 1));
    std::vector<std::pair<std::string, TSceneRecordSpec>> records{{"21000", s}};
    for (int track = 17152; track <= 17158; ++track) records.push_back({std::to_string(track), s});
    Records("dat/WSG.dat", records);
    Archive("pic/Scene2.mrg", {{"own0", SolidPicture(2, 2, 0x1111)},
                               {"own1", SolidPicture(2, 2, 0x2222)},
                               {"2100608", SolidPicture(3, 3, 0x3333)},
                               {"2200607", SolidPicture(3, 3, 0x4444)},
                               {"21002", SolidPicture(3, 3, 0x5555)}});
    Make(Map);
    ASSERT_TRUE(Handle().LoadScene(std::to_string(Map)));
  }
  TElmHandle& E(int i) { return Handle().Element(3, i); }
};

TEST_F(SceneStates, AListShowsHidesOrReplacesEachElement) {
  Load(200);
  std::vector<int32_t> list(56, 0);
  list[0] = 2;
  list[1] = 5;
  list[2] = 2100608;
  E(55).FX = 7;
  Handle().SetElementStates(list, 55);
  EXPECT_EQ(E(0).FState, 1);
  EXPECT_EQ(E(0).FKey, "own0");
  EXPECT_EQ(E(0).FPicture->Width, 2);
  EXPECT_EQ(E(1).FState, 5);
  EXPECT_EQ(E(1).FPicture->Width, 0);
  EXPECT_EQ(E(2).FState, 1);
  EXPECT_EQ(E(2).FKey, "2100608");
  EXPECT_EQ(E(2).FPicture->Width, 3);
  for (int i = 3; i <= 55; ++i) EXPECT_EQ(E(i).FState, 5) << i;
  EXPECT_EQ(E(56).FState, 0);  // past Last
  EXPECT_EQ(E(55).FX, 7);      // no fixed slot: entry 55 is no picture of its own
}

TEST_F(SceneStates, AFixedSlotMovesWheneverThereIsAPictureValue) {
  Load(60);
  std::vector<int32_t> list(56, 2);
  list[17] = 2200607;
  Handle().SetElementStates(list, 55);
  EXPECT_EQ(E(17).FX, 108);
  EXPECT_EQ(E(17).FY, 460);
  EXPECT_EQ(E(17).FKey, "2200607");
  // Each row of the table looks at its own entry.
  list = std::vector<int32_t>(56, 2);
  list[0] = 21002;
  list[45] = 2100008;
  list[48] = 2100608;
  list[52] = 2200008;
  list[54] = 2200608;
  list[55] = 2100608;
  Handle().SetElementStates(list, 0);
  EXPECT_EQ(E(45).FX, 320);
  EXPECT_EQ(E(48).FY, 1072);
  EXPECT_EQ(E(52).FX, 1260);
  EXPECT_EQ(E(54).FX, 1638);
  EXPECT_EQ(E(55).FY, 1192);
  EXPECT_EQ(E(45).FKey, "own45");  // moved, not yet replaced: only entry 0 was applied
}

TEST_F(SceneStates, PictureValuesRunFrom21002To2200806) {
  Load(10);
  const struct {
    int32_t Value;
    uint8_t State;
  } cases[] = {{21001, 5}, {21002, 1}, {2200806, 1}, {2200807, 5}, {0, 5}, {-2, 5}, {2, 1}, {1, 5}};
  for (const auto& c : cases) {
    Handle().SetElementStates({c.Value}, 0);
    EXPECT_EQ(E(0).FState, c.State) << c.Value;
  }
}

TEST_F(SceneStates, ListsShorterThanTheirLastOrLongerThanTheLayerAreCut) {
  Load(200);
  // Three entries with a picture value, applied with Last 55: entries 3.. do not
  // exist, and the fixed slots read them as nothing.
  Handle().SetElementStates({2100608, 5, 2}, 55);
  EXPECT_EQ(E(0).FKey, "2100608");
  EXPECT_EQ(E(1).FState, 5);
  EXPECT_EQ(E(3).FState, 0);
  // 250 entries: elements past 199 do not exist.
  Handle().SetElementStates(std::vector<int32_t>(250, 5), 249);
  EXPECT_EQ(E(199).FState, 5);
  Handle().SetElementStates({}, 10);
}

TEST_F(SceneStates, TrackPiecesMoveToTheirLaneAndShowOnceTheirStageIsReached) {
  Load(5, 17180);
  Twb_ControlForm panel;
  wb_ControlForm = &panel;
  EXPECT_FALSE(Handle().PlaceTrackPiece(0, 17152123));
  EXPECT_EQ(E(0).FX, 1016);
  EXPECT_EQ(E(0).FY, 1059);
  EXPECT_EQ(E(0).FRow, 87);
  panel.FContestFlags[12] = 1;
  EXPECT_TRUE(Handle().PlaceTrackPiece(0, 17152123));
  // Outside the family's keys: drawn, not moved.
  E(1).FX = 5;
  EXPECT_TRUE(Handle().PlaceTrackPiece(1, 2100602));
  EXPECT_EQ(E(1).FX, 5);
  // A lane without a place (9) moves nothing; a stage outside the row range keeps the row.
  E(2).FX = 5;
  E(2).FRow = 3;
  Handle().PlaceTrackPiece(2, 17152029);
  EXPECT_EQ(E(2).FX, 5);
  EXPECT_EQ(E(2).FRow, 3);
  wb_ControlForm = nullptr;
}

TEST_F(SceneStates, TheFamiliesOfTheTrackMaps) {
  const struct {
    uint16_t Map;
    int32_t Key;
    int X, Y, Row;  // Row -1: kept
    int Stage;
  } cases[] = {
      {17152, 17152051, 516, 1059, 80, 5},     {17195, 17152204, 1266, 1059, 95, 20},
      {17153, 171530502, 836, 901, 79, 5},     {17215, 171532004, 1333, 900, 94, 20},
      {17154, 171540403, 1670, 708, 62, 4},    {17235, 171541201, 1170, 708, 70, 12},
      {17155, 171550104, 1520, 684, -1, 1},    {17256, 171560103, 1178, 738, 68, 1},
      {17157, 17157052, 909, 698, 71, 5},      {17300, 17158031, 155, 1155, 70, 3},
      {17300, 17158103, 655, 1155, 77, 10},    {17300, 17158215, 1483, 826, -1, 21},
      {17315, 17158111, 483, 826, 78, 11},     {17296, 17158204, 1233, 826, 87, 20},
  };
  for (const auto& c : cases) {
    Load(3, c.Map);
    Twb_ControlForm panel;
    wb_ControlForm = &panel;
    E(0).FRow = -1;
    EXPECT_FALSE(Handle().PlaceTrackPiece(0, c.Key)) << c.Key;
    EXPECT_EQ(E(0).FX, c.X) << c.Key;
    EXPECT_EQ(E(0).FY, c.Y) << c.Key;
    EXPECT_EQ(E(0).FRow, c.Row) << c.Key;
    panel.FContestFlags[static_cast<size_t>(c.Stage)] = 1;
    EXPECT_TRUE(Handle().PlaceTrackPiece(0, c.Key)) << c.Key;
    wb_ControlForm = nullptr;
    Free();
  }
}

TEST_F(SceneStates, KeysBetweenTheTwoRangesOfTheLastFamilyAndMapsOffTheTracksChangeNothing) {
  Load(3, 17300);
  E(0).FX = 5;
  EXPECT_TRUE(Handle().PlaceTrackPiece(0, 17158105));
  EXPECT_EQ(E(0).FX, 5);
  FScene->FMapNo = 17159;
  Own().SetMapNo(17159);
  EXPECT_TRUE(Handle().PlaceTrackPiece(0, 17158215));
  EXPECT_EQ(E(0).FX, 5);
}

TEST_F(SceneStates, OnTrackMapsPiecesAreHeldBackInTheDrawAndOtherKeysDrawPlainly) {
  TSceneRecordSpec s = PlainScene(120, 90, "g");
  s.Layers[1] = {SceneElement("17152123", 0, 0), SceneElement("not a number", 20, 0)};
  Records("dat/WSG.dat", {{"17152", s}});
  Archive("pic/Scene2.mrg", {{"17152123", SolidPicture(2, 2, 0x1111)}, {"not a number", SolidPicture(2, 2, 0x2222)}});
  Make(17180);
  ASSERT_TRUE(Handle().LoadScene("17180"));
  ClearScreen();
  Handle().DrawSceneElement(1000, 1000, 0, 0, 0);
  Handle().DrawSceneElement(0, 0, 1, 0, 0);
  EXPECT_EQ(Screen(16, 59), 0);  // not drawn: stage 12 not reached
  EXPECT_EQ(Screen(20, 0), 0x2222);
  EXPECT_EQ(Handle().Element(3, 0).FX, 1016);  // but moved
}

// Entering a village or town applies the stage's states as they stand; with an empty
// list the elements stay as the scene file has them.
struct TStateLinks {
  std::vector<int32_t> States;
  TModuleSession Session;
  const TEventAnswer<TSceneStatesAsked> Answer{Session.Modules, [this](TSceneStatesAsked& e) { e.States = States; }};
};

TEST_F(SceneStates, EnteringAVillageAppliesTheStagesStates) {
  Load(3, 21000);
  TStateLinks links;
  struct TCase {
    uint16_t Map;
    std::vector<int32_t> States;
    int32_t Shown0, Shown1;  // FState of elements 0 and 1 after the entry
    std::string Key1;
  };
  const TCase cases[] = {
      {21000, {}, 0, 0, "own1"},
      {21000, {5, 21002}, 5, 1, "21002"},
  };
  for (const TCase& c : cases) {
    links.States = c.States;
    FScene->EnterScene(c.Map);
    EXPECT_EQ(E(0).FState, c.Shown0) << c.States.size();
    EXPECT_EQ(E(1).FState, c.Shown1) << c.States.size();
    EXPECT_EQ(E(1).FKey, c.Key1) << c.States.size();
  }
}

}  // namespace
