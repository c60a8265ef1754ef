// The safe and buffer zones: the rows of each map and kind, the forbidden move marks
// and the notes that say why.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "hud/NoteForm.h"
#include "support/NoticesInto.h"

namespace {

// Checks rows against the zones by setting FMapId and FBattleKind and asking the fight directly.
// For the move rule, KeepsMark marks a cell and lets ClearForbiddenZoneMark strip it where the
// move is forbidden, which arms FZoneMoveNote; NoteZoneMove then puts the matching text into the
// fixture's note form, which Said reads and empties. Attack notes are armed through
// FZoneAttackNote instead. An entry or attack note uses up its arming, so another one needs a new
// arming.
TEST(FightZones, TheZoneRowsFollowTheMapAndTheKind) {
  const struct {
    int32_t Map;
    uint8_t Kind;
    int32_t Y;
    // The buffer takes in the safe rows: on map 9607 in kind 5, row 150 is in neither, 151 and 152
    // are buffer only, and 153 is in both.
    bool Safe, Buffer;
  } cases[] = {
      {9607, 5, 150, false, false}, {9607, 5, 151, false, true}, {9607, 5, 152, false, true},
      {9607, 5, 153, true, true},   {9607, 13, 153, false, false}, {9607, 11, 200, false, false},
      {9606, 5, 149, true, true},   {9606, 5, 148, false, true},  {9608, 5, 151, true, true},
      {9612, 5, 150, false, true},  {9609, 5, 152, true, true},   {9613, 5, 151, false, true},
      {9610, 5, 147, true, true},   {9611, 5, 145, false, true},  {100, 11, 87, false, false},
      {100, 11, 88, false, true},   {100, 11, 89, false, true},   {100, 11, 90, true, true},
      {9601, 5, 90, true, true},    {100, 13, 250, true, true},   {100, 15, 90, true, true},
      {100, 7, 200, false, false},  {9601, 12, 200, false, false},
  };
  auto fight = std::make_unique<TDZ_Fight>();
  for (const auto& c : cases) {
    fight->FMapId = c.Map;
    fight->FBattleKind = c.Kind;
    EXPECT_EQ(fight->IsInSafeZone(c.Y), c.Safe) << "map " << c.Map << " kind " << int(c.Kind) << " row " << c.Y;
    EXPECT_EQ(fight->IsInBufferZone(c.Y), c.Buffer) << "map " << c.Map << " kind " << int(c.Kind) << " row " << c.Y;
  }
}

struct ZoneNotes : ::testing::Test {
  Twb_NoteForm notes;
  // Members are built in this order: the notes before the object that refers to them, and the
  // fight before the references into it.
  TNoticesInto noticesInto{notes};
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  TDZ_Fight& f = *fight;
  Human& own = f.FPlayers[0];
  void SetUp() override {
    wb_NoteForm = &notes;
    f.FMapId = 9607;
    f.FBattleKind = 5;
  }
  void TearDown() override { wb_NoteForm = nullptr; }
  std::vector<std::string> Said() {
    std::vector<std::string> out;
    for (const auto& n : notes.FMessages) out.push_back(n.Text);
    notes.FMessages.clear();
    return out;
  }
  // The move mark of (Y, 20), set, then the zone rule applied.
  bool KeepsMark(int32_t Y) {
    f.Cell(Y, 20)->RangeMark = 1;
    f.ClearForbiddenZoneMark(Y, 20);
    return f.Cell(Y, 20)->RangeMark != 0;
  }
};

TEST_F(ZoneNotes, OutsidersLoseTheSafeCellsAndSideOneTheBufferToo) {
  own.Side = 2;
  own.Y = 140;
  EXPECT_TRUE(KeepsMark(152)) << "the buffer is open to side 2";
  EXPECT_FALSE(f.FZoneMoveNote);
  EXPECT_FALSE(KeepsMark(153));
  EXPECT_EQ(f.FZoneMoveNote, 1);
  own.HoldsTally = 1;
  EXPECT_FALSE(KeepsMark(151)) << "the tally's carrier stays out of the buffer";
  own.HoldsTally = 0;
  own.Side = 1;
  EXPECT_FALSE(KeepsMark(151));
  own.Y = 151;  // side 1 standing in the buffer keeps its marks there
  EXPECT_TRUE(KeepsMark(152));
  EXPECT_TRUE(KeepsMark(153)) << "side 1 may enter the safe zone from the buffer";
  own.Side = 2;
  own.Y = 155;  // inside the safe zone a unit may move within it
  EXPECT_TRUE(KeepsMark(160));
  // The move would run from row 50 to row 120, across row 90 where map 100 turns safe, so it is
  // the kind and not the rows that keeps the mark.
  f.FBattleKind = 15;
  f.FMapId = 100;
  own.Y = 50;
  EXPECT_TRUE(KeepsMark(120)) << "kind 15 keeps its marks";
}

TEST_F(ZoneNotes, TheEntryNoteComesOncePerArming) {
  own.Side = 2;
  own.Y = 140;
  f.FCmdState.Selection[0] = 1;
  EXPECT_FALSE(KeepsMark(160));
  f.NoteZoneMove(160, 20);
  EXPECT_EQ(Said(), std::vector<std::string>{"无法进入安全区域"});
  f.NoteZoneMove(160, 20);
  EXPECT_TRUE(Said().empty());
  own.HoldsTally = 1;
  // The refused buffer cell arms the note again, and the tally picks the other text.
  EXPECT_FALSE(KeepsMark(151));
  f.NoteZoneMove(151, 20);
  EXPECT_EQ(Said(), std::vector<std::string>{"持有虎符者无法进入缓冲区域"});
}

TEST_F(ZoneNotes, LeavingTheSafeZoneByLeapIsNoted) {
  own.Side = 2;
  own.Y = 160;
  f.FCmdState.Selection[0] = 18;
  // The target's mark is set by hand, as this note is about going out: from row 160, past the edge
  // at 153, to row 140.
  f.Cell(140, 20)->RangeMark = 1;
  f.NoteZoneMove(140, 20);
  EXPECT_EQ(Said(), std::vector<std::string>{"你已离开安全区域,将不再受到保护"});
  f.FBattleKind = 11;
  f.FMapId = 100;
  own.Y = 100;
  f.Cell(50, 20)->RangeMark = 1;
  f.NoteZoneMove(50, 20);
  EXPECT_TRUE(Said().empty()) << "the move notes are the siege kinds' 5 and 15";
}

TEST_F(ZoneNotes, AnAttackIntoTheSafeZoneIsNotedOncePerMarking) {
  f.FBattleKind = 11;
  f.FMapId = 100;
  f.FCmdState.Selection[0] = 3;
  f.FZoneAttackNote = 1;
  // Row 89 is still buffer, and its silence does not use up the arming: the call for row 90 speaks
  // without FZoneAttackNote being set again.
  f.NoteZoneAttack(89);
  EXPECT_TRUE(Said().empty());
  f.NoteZoneAttack(90);
  EXPECT_EQ(Said(), std::vector<std::string>{"安全区域范围攻击无效"});
  f.NoteZoneAttack(90);
  EXPECT_TRUE(Said().empty());
  // Armed again, so the silence that follows comes from the selection and not from a spent note.
  f.FZoneAttackNote = 1;
  f.FCmdState.Selection[0] = 1;
  f.NoteZoneAttack(90);
  EXPECT_TRUE(Said().empty()) << "a move is no attack";
}

}  // namespace
