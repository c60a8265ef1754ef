// The unit moves of a running battle (211 player units, 212 NPC units): the presence
// moves, a path is built from the old cell, the unit turns and sets out.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "battle/BattleGrids.h"
#include "battle/DZ_Fight.h"
#include "fixtures/BattleMoveWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "shell/handlers/BattleMessages.h"

namespace {

using namespace fixtures;

struct BattleMoves : ::testing::Test {
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  TDZ_Fight& f = *fight;
  void SetUp() override {
    InstallBattleCases();
    wb_DZ_Fight = fight.get();
    grids::OpenField(f, 20);
    f.FBattleKind = 7;
    f.TrackMaxSide(2);
    f.FPlayerCount = 3;
    f.FUnitCount = 50;
  }
  void TearDown() override { wb_DZ_Fight = nullptr; }
  Human& Place(Human& u, int32_t id, uint8_t side, uint8_t row, uint8_t column) {
    u.Used = 1;
    u.Id = id;
    u.Side = side;
    u.Y = row;
    u.X = column;
    u.Gauge = 20;
    u.ActFlag = 1;
    u.QueuedCommand = 4;
    u.Facing = 3;
    f.AddUnitPresence(1, row, column, side, u.Footprint);
    return u;
  }
  uint16_t Presence(int row, int column, int side) { return f.Cell(row, column)->SidePresence[side]; }
};

TEST_F(BattleMoves, AnNpcWalksItsPathToTheNewCell) {
  const int32_t id = NpcUnitId(2, 77);
  Human& u = Place(f.FNpcs[2], id, 2, 10, 10);
  HandleBattleMessage(212, WriteUnitMove(id, 10, 14));
  EXPECT_EQ(u.Y, 10);
  EXPECT_EQ(u.X, 14);
  EXPECT_EQ(Presence(10, 10, 2), 0);
  EXPECT_EQ(Presence(10, 14, 2), 99);
  EXPECT_EQ(Presence(10, 15, 2), 1);
  // A clear line: goal, goal, the old cell, walked from the old cell.
  EXPECT_EQ(u.PathCursor, 2);
  EXPECT_EQ(u.Path[0].X, 14);
  EXPECT_EQ(u.Path[2].X, 10);
  const CellRd &to = *f.Cell(10, 14), &from = *f.Cell(10, 10);
  EXPECT_EQ(u.Facing, TDZ_Fight::DirectionTo(to.PixelX, to.PixelY, from.PixelX, from.PixelY, 3));
  EXPECT_EQ(u.DrawX, to.PixelX - 81 - f.FViewX);
  EXPECT_EQ(u.DrawY, to.PixelY - 91 - f.FViewY);
  EXPECT_EQ(u.Gauge, 0);
  EXPECT_EQ(u.Action, 1);
  EXPECT_EQ(u.ActFlag, 0);
  EXPECT_EQ(u.QueuedCommand, 0);
  EXPECT_EQ(f.FNpcsMoved, 1);
  EXPECT_EQ(f.FRosterChanged, 0);
  // The flood was made from the old cell.
  EXPECT_EQ(f.Cell(10, 11)->MoveDist, 1);
}

TEST_F(BattleMoves, APlayerUnitMovesTheOwnUnitNever) {
  Human& own = Place(f.FPlayers[0], 5001, 1, 3, 3);
  Human& u = Place(f.FPlayers[1], 5002, 1, 12, 12);
  HandleBattleMessage(211, WriteUnitMove(5001, 4, 4));
  EXPECT_EQ(own.Y, 3) << "slot 0 is never moved by the message";
  EXPECT_EQ(f.FRosterChanged, 0);
  // The same cell again: the gauge stays, the path and presence are rebuilt.
  HandleBattleMessage(211, WriteUnitMove(5002, 12, 12));
  EXPECT_EQ(u.Gauge, 20);
  EXPECT_EQ(Presence(12, 12, 1), 99);
  EXPECT_EQ(u.ActFlag, 0);
  HandleBattleMessage(211, WriteUnitMove(5002, 12, 9));
  EXPECT_EQ(u.X, 9);
  EXPECT_EQ(u.Gauge, 0);
  EXPECT_EQ(Presence(12, 12, 1), 0);
  EXPECT_EQ(f.FRosterChanged, 1);
  EXPECT_EQ(f.FNpcsMoved, 0);
}

TEST_F(BattleMoves, OnlyASevenBytePayloadLeaps) {
  const int32_t id = NpcUnitId(0, 9);
  Human& u = Place(f.FNpcs[0], id, 2, 5, 5);
  struct Case {
    std::string payload;
    bool leaps;
  };
  const Case cases[] = {
      {WriteUnitMove(id, 5, 8), false},
      {WriteUnitLeap(id, 8, 8, 2), true},
      {WriteUnitLeap(id, 8, 5, 3) + std::string(1, '\0'), false},
  };
  for (const Case& k : cases) {
    u.LeapMode = 9;
    u.LeapLength = -1;
    u.PrevDrawX = 100;
    u.PrevDrawY = 40;
    HandleBattleMessage(212, k.payload);
    EXPECT_EQ(u.LeapMode, k.leaps ? 2 : 9) << k.payload.size();
    if (!k.leaps) {
      EXPECT_EQ(u.LeapLength, -1) << k.payload.size();
      continue;
    }
    EXPECT_EQ(u.PathCursor, 0);
    const double dx = u.DrawX - 100, dy = u.DrawY - 40;
    EXPECT_EQ(u.LeapLength, std::lround(std::sqrt(dx * dx + dy * dy)));
  }
}

TEST_F(BattleMoves, UnknownUnitsAndCellsBeyondTheGrid) {
  const int32_t id = NpcUnitId(4, 12);
  Human& u = Place(f.FNpcs[4], id, 2, 6, 6);
  HandleBattleMessage(212, WriteUnitMove(NpcUnitId(4, 13), 7, 7));
  HandleBattleMessage(212, WriteUnitMove(-5, 7, 7));
  HandleBattleMessage(212, WriteUnitMove(2'000'000'000, 7, 7));
  EXPECT_EQ(u.Y, 6) << "no unit of that id";
  EXPECT_EQ(Presence(6, 6, 2), 99);
  // A new cell past the grid ends the move once the old presence is gone.
  HandleBattleMessage(212, WriteUnitMove(id, 251, 7));
  EXPECT_EQ(u.Y, 6);
  EXPECT_EQ(Presence(6, 6, 2), 0);
  EXPECT_EQ(u.ActFlag, 1);
  // A cut payload moves nothing.
  HandleBattleMessage(212, WriteUnitMove(id, 7, 7).substr(0, 5));
  EXPECT_EQ(u.Y, 6);
}

}  // namespace
