// The mahjong table's clicks in the game stage: what a click on each page sends and
// which marks it leaves (a table of page, point and offered actions), the chow picked
// tile by tile, the kong choices, and where the own hand lies.
#include <functional>

#include "MahjongTableFixture.h"

namespace {

using namespace mj_stage;

constexpr int32_t kOwnId = 10001;

struct MahjongClicks : MahjongMessages {
  // A fresh table: the server closes the one open before.
  void Open(std::vector<uint32_t> seats = {20001, 10001, 20003, 20004}) {
    if (MjTable()) Handle(184, OneByte(62) + OneByte(2));
    MahjongMessages::Open(std::move(seats));
  }
  // Play with the own seat 2 (dealer seat 1): the hand, the river's discards in order,
  // whose turn it is.
  void Play(const std::vector<int>& hand, const std::vector<int>& river = {}, uint8_t turn = 2) {
    Open();
    TQOR_Mj& mj = Mj();
    mj.FState = 0;
    mj.FDealerId = 20001;
    mj.FTurnSeat = turn;
    mj.FDrawCount = 1;
    mj.Hand(1).clear();
    for (int t : hand) mj.Hand(1).push_back(TQOR_Mj::TileText(t));
    mj.FRiver = {};
    for (size_t i = 0; i < river.size(); ++i) {
      const int t = river[i];
      mj.FRiver[i] = t < 11 ? TQOR_Mj::TRiverSlot{t, 0} : TQOR_Mj::TRiverSlot{t % 10, t / 10};
    }
    wb_NoteForm->FMessages.clear();
  }
  void ClickAt(int32_t x, int32_t y, int32_t button = 0) { Mj().MouseDown(button, 0, x, y); }
  void ClickTile(int n) { ClickAt(Mj().HandX(n) + 5, 415); }
  std::string Picks() { return MjJoin(Mj().FChowPicks); }
  std::string Marks() {
    std::string s;
    for (size_t i = 0; i < Mj().Hand(1).size(); ++i) s += Mj().FPicked[i] ? '^' : '.';
    return s;
  }
};

constexpr int32_t kWinX = 460, kKongX = 510, kPungX = 560, kChowX = 610, kRowY = 460;

TEST_F(MahjongClicks, EachPageAndButtonSendsItsRequest) {
  struct Case {
    const char* Name;
    std::function<void(MahjongClicks&)> Setup;
    int32_t X, Y, Button;
    std::vector<std::string> Sent;
    std::function<bool(const TQOR_Mj&)> After;
  };
  const auto start = [](bool firstSeat) {
    return [firstSeat](MahjongClicks& t) {
      if (firstSeat) t.Open({kOwnId, 20002, 20003, 20004});
      else t.Open();
    };
  };
  const auto result = [](MahjongClicks& t) {
    t.Open();
    t.Mj().FState = 2;
  };
  const std::vector<Case> cases = {
      {"the first seat starts at once", start(true), 510, 270, 0, {MjSent({0x98, 0x29, 3, kMjTable})},
       [](const TQOR_Mj& m) { return m.FStartSent && m.FCountdown == 5; }},
      {"the right button acts as the left", start(true), 559, 287, 1, {MjSent({0x98, 0x29, 3, kMjTable})}, nullptr},
      {"another seat does not start", start(false), 510, 270, 0, {}, [](const TQOR_Mj& m) { return !m.FStartSent; }},
      {"beside the start button", start(true), 560, 270, 0, {}, nullptr},
      {"result: continue", result, 650, 340, 0, {MjSent({0x98, 0x33, 3, kMjTable, 2, 1})},
       [](const TQOR_Mj& m) { return m.FContinueSent; }},
      {"result: leave the result", result, 590, 340, 0, {MjSent({0x98, 0x33, 3, kMjTable, 2, 2})}, nullptr},
      {"result: leave the table", result, 730, 460, 1, {MjSent({0x98, 0x33, 3, kMjTable, 2, 3})}, nullptr},
      {"result: the sheet's next page", result, 660, 300, 0, {},
       [](const TQOR_Mj& m) { return m.FTaiPage == 1 && m.FPageArrowDown[1]; }},
      {"win with a tested win",
       [](MahjongClicks& t) {
         t.Play({9, 9});
         t.Mj().FActions[TQOR_Mj::kWin] = 1;
         t.Mj().FWinReady = true;
         t.Mj().FTaiTotal = 3;
         t.Mj().FTaiCodes = {"00", "38"};
       },
       kWinX, kRowY, 0, {MjSent({0x98, 0x2C, 3, kMjTable, 3, 2, 9, 9, 0, 0, 38})},
       [](const TQOR_Mj& m) { return !m.FWinReady && m.FActions[TQOR_Mj::kWin] == 0; }},
      {"a disabled win button",
       [](MahjongClicks& t) {
         t.Play({9, 9});
         t.Mj().FWinReady = true;
       },
       kWinX, kRowY, 0, {}, [](const TQOR_Mj& m) { return m.FWinReady; }},
      {"pung of the last discard",
       [](MahjongClicks& t) {
         t.Play({11, 11, 12}, {18, 11}, 3);
         t.Mj().FActions[TQOR_Mj::kPung] = 1;
       },
       kPungX, kRowY, 1, {MjSent({0x98, 0x2F, 3, kMjTable, 11})}, nullptr},
      {"kong of the last discard",
       [](MahjongClicks& t) {
         t.Play({11, 11, 11, 12}, {11}, 3);
         t.Mj().FActions[TQOR_Mj::kKong] = 1;
       },
       kKongX, kRowY, 0, {MjSent({0x98, 0x2D, 3, kMjTable, 11})},
       [](const TQOR_Mj& m) { return m.FActions[TQOR_Mj::kKong] == 0; }},
      {"added kong on the exposed pung",
       [](MahjongClicks& t) {
         t.Play({12, 15});
         t.Mj().FActions[TQOR_Mj::kKong] = 1;
         t.Mj().FAddKongReady = true;
         t.Mj().FAddKongTile = 15;
       },
       kKongX, kRowY, 0, {MjSent({0x98, 0x35, 3, kMjTable, 2, 15})}, nullptr},
      {"no kong for a non-dealer before any draw",
       [](MahjongClicks& t) {
         t.Play({11, 11, 11, 12}, {11}, 3);
         t.Mj().FDrawCount = 0;
         t.Mj().FActions[TQOR_Mj::kKong] = 1;
       },
       kKongX, kRowY, 0, {}, [](const TQOR_Mj& m) { return !m.FKongFromDiscard && m.FActions[TQOR_Mj::kKong] == 0; }},
      {"a concealed kong of the one choice",
       [](MahjongClicks& t) {
         t.Play({3, 3, 3, 3, 9});
         t.Mj().FActions[TQOR_Mj::kConcealedKong] = 1;
       },
       kKongX, kRowY, 0, {MjSent({0x98, 0x2E, 3, kMjTable, 3})}, nullptr},
      {"discard of the drawn tile",
       [](MahjongClicks& t) {
         t.Play({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14});
         t.Mj().FDrawnTile = 25;
       },
       384 + 21 * 13 + 30, 438, 0, {MjSent({0x98, 0x31, 3, kMjTable, 25})}, nullptr},
      {"discard of a hand tile",
       [](MahjongClicks& t) {
         t.Play({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14});
         t.Mj().FDrawnTile = 25;
       },
       384 + 21 * 4, 407, 0, {MjSent({0x98, 0x31, 3, kMjTable, 5})}, nullptr},
      {"discard after a pung (three exposed, eleven in hand)",
       [](MahjongClicks& t) {
         t.Play({1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13});
         t.Mj().FExposed[0] = {"43", "11", "11", "11"};
       },
       384 + 21 * 10 + 20, 420, 0, {MjSent({0x98, 0x31, 3, kMjTable, 13})}, nullptr},
      {"no discard in another seat's turn",
       [](MahjongClicks& t) {
         t.Play({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14}, {}, 3);
         t.Mj().FDrawnTile = 25;
       },
       384 + 21 * 4, 407, 0, {}, nullptr},
      {"no discard of a hand that must draw first",
       [](MahjongClicks& t) { t.Play({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14}); }, 384 + 21 * 4, 407, 0, {}, nullptr},
      {"leave the table while playing", [](MahjongClicks& t) { t.Play({1}); }, 769, 480, 0,
       {MjSent({0x98, 0x33, 3, kMjTable, 2, 3})}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Setup(*this);
    Sent();
    ClickAt(c.X, c.Y, c.Button);
    EXPECT_EQ(Sent(), c.Sent);
    if (c.After) {
      EXPECT_TRUE(c.After(Mj()));
    }
  }
}

TEST_F(MahjongClicks, AChowIsPickedTileByTile) {
  const std::string hint = "请先按\"吃牌钮\" ,再选出2张牌";
  // The discard 23 makes runs with 21 22, 22 24 and 24 25: two tiles to pick.
  Play({21, 22, 24, 25, 29}, {18, 23}, 3);
  Mj().FActions[TQOR_Mj::kChow] = 1;
  ClickAt(kChowX, kRowY);
  EXPECT_EQ(Notices(), hint);
  EXPECT_EQ(Mj().FActions[TQOR_Mj::kChow], 1) << "the chow stays offered while picking";
  ClickTile(1);
  EXPECT_EQ(Picks(), "22");
  EXPECT_EQ(Marks(), ".^...");
  // The first pick clicked again goes.
  ClickTile(1);
  EXPECT_EQ(Picks(), "");
  EXPECT_EQ(Marks(), ".....");
  EXPECT_EQ(Notices(), hint + "|" + hint) << "the hint stays until two tiles are picked";
  // A pair that makes no run with the discard: noted, both picks gone.
  ClickTile(0);
  ClickTile(4);
  EXPECT_EQ(Notices(), hint + "|" + hint + "|吃牌方式不合理");
  EXPECT_EQ(Picks(), "");
  EXPECT_EQ(Marks(), ".....");
  EXPECT_TRUE(Sent().empty());
  // Two tiles around the discard: sent with the discard below the first empty slot.
  ClickTile(2);
  ClickTile(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{MjSent({0x98, 0x32, 3, kMjTable, 23, 24, 22})});
  EXPECT_EQ(Mj().FActions[TQOR_Mj::kChow], 0);

  // One choice only: sent at the button's click, both tiles marked.
  Play({11, 12, 29}, {13}, 3);
  Mj().FActions[TQOR_Mj::kChow] = 1;
  ClickAt(kChowX, kRowY);
  EXPECT_EQ(Sent(), std::vector<std::string>{MjSent({0x98, 0x32, 3, kMjTable, 13, 11, 12})});
  EXPECT_EQ(Picks(), "11 12");
  EXPECT_EQ(Marks(), "^^.");

  // No discard below the first empty slot (an empty river) or no empty slot (a full
  // one): two picks send nothing.
  for (size_t discards : {size_t{0}, TQOR_Mj::kRiverSlots}) {
    Play({21, 22, 24, 25, 29}, std::vector<int>(discards, 23), 3);
    Mj().FActions[TQOR_Mj::kChow] = 1;
    ClickAt(kChowX, kRowY);
    ClickTile(1);
    ClickTile(2);
    EXPECT_TRUE(Sent().empty()) << discards;
    EXPECT_EQ(Picks(), "") << discards;
  }
}

TEST_F(MahjongClicks, KongChoicesTakeTheTileClicked) {
  // Two fours in hand: the kong button alone sends nothing, a tile of a choice sends
  // its tile, a tile outside every choice nothing.
  Play({3, 3, 3, 3, 9, 12, 12, 12, 12, 14});
  Mj().FActions[TQOR_Mj::kConcealedKong] = 1;
  ClickAt(kKongX, kRowY);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Mj().FPressed[TQOR_Mj::kConcealedKong], 1);
  ClickTile(4);
  EXPECT_TRUE(Sent().empty());
  ClickTile(7);
  EXPECT_EQ(Sent(), std::vector<std::string>{MjSent({0x98, 0x2E, 3, kMjTable, 12})});
  // Outside the own turn the pressed kong sends nothing.
  Play({3, 3, 3, 3, 9}, {}, 1);
  Mj().FActions[TQOR_Mj::kConcealedKong] = 1;
  ClickAt(kKongX, kRowY);
  ClickTile(0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MahjongClicks, TheOwnHandLiesAfterTheConcealedKongs) {
  Play({1, 2, 3, 4, 5});
  EXPECT_EQ(Mj().HandX(0), 384);
  Mj().FConcealedKongs[0] = {"07", "31"};
  EXPECT_EQ(Mj().HandX(0), 520);
  EXPECT_EQ(Mj().DrawnTileX(), 520 + 5 * 21 + 10);
  EXPECT_EQ(Mj().HandTileAt(520, 407), 0);
  EXPECT_EQ(Mj().HandTileAt(520 + 5 * 21 - 1, 438), 4);
  EXPECT_EQ(Mj().HandTileAt(520 + 5 * 21, 420), -1);
  EXPECT_EQ(Mj().HandTileAt(519, 420), -1);
  // A hand past the pick marks: only its first 17 tiles are hit.
  Mj().FConcealedKongs[0].clear();
  Mj().Hand(1).assign(20, "05");
  EXPECT_EQ(Mj().HandTileAt(384 + 21 * 16, 420), 16);
  EXPECT_EQ(Mj().HandTileAt(384 + 21 * 17, 420), -1);
  // The hidden hands: 13 less 3 a kong and one a shown tile that is not a flower.
  Mj().FConcealedKongs[1] = {"07"};
  Mj().FExposed[1] = {"41", "11", "11", "11"};
  Mj().FExposed[2] = {"22", "53", "22", "05", "06", "07"};
  EXPECT_EQ(Mj().HiddenTiles(2), 7);
  EXPECT_EQ(Mj().HiddenTiles(3), 7);
  EXPECT_EQ(Mj().HiddenTiles(4), 13);
}

TEST_F(MahjongClicks, TheCountdownShowsItsZeroOnlyInTheStartsFrame) {
  Open({kOwnId, 20002, 20003, 20004});
  Frames(254);
  EXPECT_FALSE(Mj().FCountdownEnded);
  Frames(1);
  EXPECT_TRUE(Mj().FCountdownEnded);
  EXPECT_EQ(Sent(), std::vector<std::string>{MjSent({0x98, 0x29, 3, kMjTable})});
  Frames(1);
  EXPECT_FALSE(Mj().FCountdownEnded);
}

}  // namespace
