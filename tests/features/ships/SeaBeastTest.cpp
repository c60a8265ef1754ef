// The sea headquarters' services in a game session of their own, driven through the
// window stack: the holy beast's bar by level and fed value and its window by level,
// feeding with its quantity bounds, the leader's reward per unit, the depot's lines,
// and the learned-points converter with and without the items that allow it, its
// answer arriving after the item's use returned.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "features/orgs/OrgsState.h"
#include "features/ships/ClrLearnPt.h"
#include "features/ships/KRS_FeedStBeast.h"
#include "features/ships/KRS_InquireDepotForm.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/Sea_Build.h"
#include "features/ships/ShipsState.h"
#include "hud/CommandFixture.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/TextInputForm.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/WorldState.h"

// SetUp calls both on the registry before it builds the session from it, and that order has to
// stay.
void RegisterShips(TGameModule& m);
void RegisterOrgs(TGameModule& m);

namespace sea_beast_test {

// Gives the low byte first: Le(49054, 2) is 9E BF, since 49054 is 0xBF9E.
std::string Le(uint32_t V, int Bytes) {
  std::string out;
  for (int i = 0; i < Bytes; ++i) out += static_cast<char>((V >> (8 * i)) & 0xFF);
  return out;
}

TEST(SeaBeastBar, TheBarFollowsTheLevelsThreshold) {
  // The full bar is 230 pixels at the level's threshold. At level 2 that is 7500, so 3750 gives
  // 3750 x 230 / 7500 = 115, and 8400 gives 257, which is past the full length and draws nothing.
  // The largest 32-bit value times 230 does not fit in 32 bits, so that row needs wider
  // arithmetic.
  struct TCase {
    int32_t Level, Fed, Bar;
  } cases[] = {
      {2, 3750, 115}, {2, 7500, 230}, {2, 8400, 0},  // 257 pixels: no bar
      {0, 250, 115},  {3, 75000, 230}, {4, 187500, 115},
      {0, -10, 0},    {5, 100000, 0},  // the top level has no bar
      {6, 100, 0},    {255, 100, 0},   // past the tables
      {0, 2147483647, 0},              // the arithmetic does not overflow
  };
  for (const TCase& c : cases) EXPECT_EQ(TKRS_FeedStBeast::BarLength(c.Level, c.Fed), c.Bar) << c.Level << "/" << c.Fed;
}

// Gives each test a session with its own managers, plus one player who leads organization 31. The
// item table, its index map, the notice sink and the manager pointers are global, so what SetUp
// replaces here TearDown has to put back.
struct SeaBeast : TCommandTest {
  static constexpr uint16_t kOrg = 31;
  TDispatch Handlers;
  // Built from a reference to Handlers, which must therefore be declared first.
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  Twb_OrgManager Orgs;
  Twb_PlayerManager Players;
  TLogCapture Quiet;
  std::vector<std::pair<std::string, int>> Notices;
  TNoticeSink SavedNotices;
  // Full copies of the global tables, held on the heap because of their size: the index map alone
  // is 128 KiB.
  std::unique_ptr<std::array<ItemRecord, ItemTableSize>> SavedTable;
  std::unique_ptr<std::array<uint16_t, 65536>> SavedMap;
  // The next record that Item fills; record 0 is left as it was.
  int NextRecord = 1;

  void SetUp() override {
    TCommandTest::SetUp();
    // Each picture gets a number of its own, in the order of the list, so gstove2 is 307. Its
    // solid area of 1000 by 1000 is larger than the beast windows tested below.
    int no = 300;
    for (const char* key : {"seaf01", "seaf08", "seaf09", "seaf12", "market01", "market03", "gstove1", "gstove2",
                            "lote01", "alf001", "Scr001", "Scr002", "flw002", "flw002s", "flw003", "flw003s",
                            "tab001", "tab002", "tab003", "tab004"}) {
      Paint.Numbers[key] = no;
      Paint.Opaque[no++] = {TRect{0, 0, 1000, 1000}};
    }
    // The sink keeps a pointer to this fixture, so it must be replaced before the fixture is
    // destroyed.
    SavedNotices = SetNoticeSink({[this](const std::string& Text, int Colour) { Notices.emplace_back(Text, Colour); }, nullptr});
    // The copies have to be taken before the first Item call below, which already writes to both
    // tables.
    SavedTable = std::make_unique<std::array<ItemRecord, ItemTableSize>>(ItemTable);
    SavedMap = std::make_unique<std::array<uint16_t, 65536>>(ItemIndexMap);
    // The fodder lies in the fourth bag section (kind 34).
    Item(59001, "海草", 0, 34);
    Item(61101, "鱼干", 0, 34);
    Item(45555, "星系饲料", 8003, 34);
    // Same kind and effect as 59001 and 61101, but not fodder: the feeding test expects it to be
    // left out. 45555 differs from all three by its effect code 8003.
    Item(40001, "木剑", 0, 34);
    Item(TClrLearnPt::kConverter, "洗点符", 0, 18);
    RegisterShips(Modules);
    RegisterOrgs(Modules);
    wb_PlayerManager = &Players;
    Twb_Player* me = Players.GetByIndex(Players.AddPlayer(5000));
    me->FOrgId = kOrg;
    Own->FPlayer = me;
    Twb_Organization* org = Orgs.GetByIndex(Orgs.Add(kOrg));
    // Position 1 is the leader; the reward test changes it to 2 to take the right away.
    org->Members[0] = {5000, 1};
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    SessionValue(&TWorldState::wb_OrgManager) = &Orgs;
  }
  void TearDown() override {
    // Runs while the session is still there, so that work left for the next frame, such as a
    // closed window going away, finds its state alive.
    Frame();
    wb_GameSession = nullptr;
    Session.reset();
    SessionValue(&TWorldState::wb_OrgManager) = nullptr;
    wb_PlayerManager = nullptr;
    // Other tests read the same tables, so the records added by Item must not stay behind.
    ItemTable = *SavedTable;
    ItemIndexMap = *SavedMap;
    SetNoticeSink(SavedNotices);
    TCommandTest::TearDown();
  }
  void Item(uint16_t Number, const std::string& Name, uint32_t Effect = 0, uint8_t Kind = 0) {
    // The map leads from an item number to its place in the table: the first item, 59001, goes to
    // record 1 and ItemIndexMap[59001] becomes 1. Adding a number twice leaves the map at the
    // newer record.
    const auto at = static_cast<size_t>(NextRecord++);
    ItemTable[at] = ItemRecord{};
    ItemTable[at].Number = Number;
    ItemTable[at].Kind = Kind;
    ItemTable[at].Effects[0].Code = Effect;
    SetShortStr(ItemTable[at].Name, Name);
    ItemIndexMap[Number] = static_cast<uint16_t>(at);
  }
  // A bag section holding the items in order (value 0, wear 1); 0 leaves an emptied
  // entry.
  void Bag(int Section, const std::vector<uint16_t>& Items) {
    TRoleBagSection& bag = Role.Bag(Section);
    bag = TRoleBagSection{};
    for (size_t i = 0; i < Items.size(); ++i) {
      bag.Entries[i] = {Items[i], 0, 1, 1, 0, 0};
      if (Items[i] != 0) ++bag.Count;
    }
    // Used counts the emptied entries too, while Count takes the filled ones alone: {0, 0, 58265}
    // gives a Used of 3 and a Count of 1.
    bag.Used = static_cast<int32_t>(Items.size());
  }
  std::string Notice() const { return Notices.empty() ? std::string() : Notices.back().first; }
  TPoint Middle(const Twb_GrBasic* W) const {
    const TPoint o = W->ScreenOrigin();
    return {o.X + W->Width / 2, o.Y + W->Height / 2};
  }
  void ClickOn(const Twb_GrBasic* W) {
    Advance(300);
    const TPoint p = Middle(W);
    Click(p.X, p.Y);
    Frame();
  }
  // The beast window shown with the server's state.
  TKRS_FeedStBeast& Beast(uint8_t Level, int32_t Fed) {
    // Opening comes first, because a state that arrives without a window is kept but opens none.
    OpenSeaBeastWindow();
    ReadSeaBeastState(Level, Fed, 77);
    FreshFrame();
    EXPECT_NE(SessionSlot(&TShipsState::wb_FeedStBeast), nullptr);
    return *SessionSlot(&TShipsState::wb_FeedStBeast);
  }
  bool Drawn(const std::string& Text) const { return !TextsOf(Text).empty(); }
  // A frame whose drawing alone the painter keeps.
  void FreshFrame() {
    Paint.Clear();
    Frame();
  }
};

TEST_F(SeaBeast, WithoutTheWindowTheStateIsOnlyKept) {
  ReadSeaBeastState(3, 900, 1234);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_FeedStBeast), nullptr);
  EXPECT_EQ(SeaBeastLevel(), 3);
  // This is the third argument, kept with the organization's state; the fed value of 900 is a
  // different number.
  EXPECT_EQ(OrgsState()->FSeaBeastValue, 1234);
}

TEST_F(SeaBeast, TheWindowTakesTheLayoutOfItsLevel) {
  struct TCase {
    uint8_t Level;
    // Not a true rectangle: Right holds the width and Bottom the height, as the checks below
    // compare them.
    TRect Bounds;
    bool Button;
  } cases[] = {{0, {185, 105, 489, 331}, true}, {3, {185, 105, 489, 331}, true}, {4, {180, 70, 522, 397}, true},
               {5, {180, 70, 522, 397}, false}};
  for (const TCase& c : cases) {
    TKRS_FeedStBeast& w = Beast(c.Level, 100);
    EXPECT_TRUE(w.Visible);
    EXPECT_EQ(H->ModalOwner, &w);
    EXPECT_EQ(w.Left, c.Bounds.Left);
    EXPECT_EQ(w.Top, c.Bounds.Top);
    EXPECT_EQ(w.Width, c.Bounds.Right) << int(c.Level);
    EXPECT_EQ(w.Height, c.Bounds.Bottom) << int(c.Level);
    EXPECT_TRUE(Drawn("海上总坛") && Drawn("蛟龙圣兽")) << int(c.Level);
    EXPECT_TRUE(Drawn("等级：" + std::to_string(c.Level) + "级")) << int(c.Level);
    EXPECT_EQ(Drawn("喂 养"), c.Button) << int(c.Level);
    // The close takes effect with the next frame, so the next row starts with a new window.
    w.Close();
    Frame();
  }
}

TEST_F(SeaBeast, TheTopLevelHasNoFeedButton) {
  TKRS_FeedStBeast& w = Beast(5, 0);
  // The point is inside the top level's window, which covers x 180 to 702 and y 70 to 467, so the
  // window does receive the click and must still open nothing.
  Click(600, 330);
  Frame();
  EXPECT_EQ(SessionSlot(&TShipsState::wb_FeedStBeast), &w);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_FeedStBeastForm), nullptr);
  // A level past the tables leaves the window where it was and draws no bar.
  ReadSeaBeastState(9, 5000, 0);
  FreshFrame();
  EXPECT_EQ(w.Left, 180);
  EXPECT_EQ(w.FBar, 0);
  EXPECT_FALSE(Drawn("喂 养"));
}

TEST_F(SeaBeast, TheBarIsDrawnToItsLengthAndTheFedValueOnHover) {
  TKRS_FeedStBeast& w = Beast(2, 3750);
  EXPECT_EQ(w.FBar, 115);
  bool fill = false;
  // The fill belongs at offset (210, 266) in the window, whose corner is (185, 105). Its source is
  // cut to the bar's 115 pixels, so the picture is clipped and not stretched.
  for (const auto& p : Paint.Pictures)
    if (p.PicNo == Paint.Numbers["gstove2"]) fill = p.X == 185 + 210 && p.Y == 105 + 266 && p.Src.Right == 115;
  EXPECT_TRUE(fill);
  EXPECT_TRUE(Drawn("0" + std::string(24, ' ') + "7500")) << "the threshold line";
  EXPECT_FALSE(Drawn("3750"));
  // The pointer is 90 pixels into the bar, which starts at 210. The fed value is drawn just while
  // it rests there; the frame before had none.
  MoveTo(185 + 300, 105 + 280);
  FreshFrame();
  EXPECT_TRUE(Drawn("3750"));
}

TEST_F(SeaBeast, FeedingTakesAQuantityUpToWhatIsHeld) {
  // Two separate entries of 59001 make up the quantity held, which is why the prompt later offers
  // 1..2.
  Bag(4, {40001, 59001, 45555, 59001, 61101});
  Beast(2, 10);
  // The feed button of the smaller layout, at (345, 225) inside the window.
  Click(530, 330);
  Frame();
  EXPECT_EQ(SessionSlot(&TShipsState::wb_FeedStBeast), nullptr);
  ASSERT_NE(SessionSlot(&TShipsState::wb_FeedStBeastForm), nullptr);
  TKRS_FeedStBeastForm& form = *SessionSlot(&TShipsState::wb_FeedStBeastForm);
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(H->ModalOwner, &form);
  std::vector<uint16_t> listed;
  // List 3 is the fourth section, matching Bag(4) above.
  for (const TOzm_GridItem& s : form.FGrid->ItemLists[3])
    if (s.ItemNo != 0) listed.push_back(s.ItemNo);
  // The bag's order is kept and equal items are not merged; 40001 alone drops out.
  EXPECT_EQ(listed, (std::vector<uint16_t>{59001, 45555, 59001, 61101}));
  const TPoint cell = Middle(form.FGrid->Cells[0][0]);
  Click(cell.X, cell.Y);
  Frame();
  ASSERT_TRUE(wb_TextInputForm->Visible);
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要喂养「海草」物品的数量(1..2)");
  // The text input form is shared, so its length limit of 5 holds for this question alone and is
  // back at 16 once the answer is in, after a cancel as well.
  EXPECT_EQ(wb_TextInputForm->Editor->MaxLength, 5);
  // One more than held, nothing, and a cancel are refused and the window comes back.
  for (const char* typed : {"3", "0", "cancel"}) {
    Notices.clear();
    if (std::string(typed) == "cancel") {
      wb_TextInputForm->Cancel();
    } else {
      wb_TextInputForm->Editor->SetText(typed);
      wb_TextInputForm->OK();
    }
    Frame();
    EXPECT_EQ(Notice(), "请输入正确数量") << typed;
    EXPECT_TRUE(SentHex().empty()) << typed;
    EXPECT_EQ(wb_TextInputForm->Editor->MaxLength, 16);
    EXPECT_TRUE(form.Visible) << typed;
    // Asks again for the next round. The last round leaves the question open as well, and the
    // valid answer after the loop goes into it.
    form.OnItemClick(59001);
    Frame();
  }
  wb_TextInputForm->Editor->SetText("2");
  wb_TextInputForm->OK();
  Frame();
  // Item and quantity as 16-bit numbers, low byte first: 59001 is 0xE679 and goes out as 79 E6.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A6 05 79 E6 02 00"});
  EXPECT_EQ(SessionSlot(&TShipsState::wb_FeedStBeastForm), nullptr);
}

TEST_F(SeaBeast, OnlyTheLeaderSetsTheRewardUpToTenThousand) {
  Orgs.Find(kOrg)->Members[0].Position = 2;
  OpenSeaFeedReward();
  EXPECT_EQ(SessionSlot(&TShipsState::wb_RewardFeedForm), nullptr);
  EXPECT_EQ(Notice(), "您不是帮主,无法使用此指令");
  Orgs.Find(kOrg)->Members[0].Position = 1;
  struct TCase {
    const char* Typed;
    const char* Notice;
    int Colour;
    // Whether the window is still open after OK. An empty or non-numeric text closes it; a zero
    // keeps it open with the text untouched and no notice, and a value over the limit keeps it
    // open with the field emptied.
    bool Stays;
    const char* Left;
    // 10000 is 0x2710 and is sent as a 32-bit number, low byte first: 10 27 00 00.
    const char* Sent;
  } cases[] = {
      {"", "别闹了！", 0, false, "", ""},
      {"1a", "别闹了！", 0, false, "", ""},
      {"00000", "", 0, true, "00000", ""},
      {"10001", "喂养单位值不可大于 1 万", 2, true, "", ""},
      {"10000", "", 0, false, "", "A6 07 10 27 00 00"},
  };
  for (const TCase& c : cases) {
    // Opens a new window in each round, since the earlier one has closed by itself or was closed
    // at the end of its row.
    OpenSeaFeedReward();
    ASSERT_NE(SessionSlot(&TShipsState::wb_RewardFeedForm), nullptr) << c.Typed;
    TKRS_RewardFeedForm& w = *SessionSlot(&TShipsState::wb_RewardFeedForm);
    EXPECT_TRUE(w.Visible);
    FreshFrame();
    EXPECT_TRUE(Drawn("请输入一单位喂养金额"));
    Notices.clear();
    w.FEditor->SetText(c.Typed);
    ClickOn(w.FOk);
    EXPECT_EQ(Notice(), c.Notice) << c.Typed;
    if (!Notices.empty()) {
      EXPECT_EQ(Notices.back().second, c.Colour) << c.Typed;
    }
    const std::vector<std::string> sent = SentHex();
    EXPECT_EQ(sent.empty() ? std::string() : sent.front(), c.Sent) << c.Typed;
    EXPECT_EQ(SessionSlot(&TShipsState::wb_RewardFeedForm) != nullptr, c.Stays) << c.Typed;
    // Past this line the window is known to exist. In the other rows it is already gone and w must
    // not be touched.
    if (!c.Stays) continue;
    EXPECT_EQ(w.FEditor->Text, c.Left) << c.Typed;
    // Only one window at a time.
    OpenSeaFeedReward();
    EXPECT_EQ(SessionSlot(&TShipsState::wb_RewardFeedForm), &w);
    w.Close();
    Frame();
  }
}

// A count of two bytes, then nine bytes per record: the code and eight zeros. The count is passed
// separately so that it can claim more records than follow.
std::string LayoutOf(const std::vector<uint8_t>& Codes, uint16_t Count) {
  std::string out = Le(Count, 2);
  for (uint8_t code : Codes) out += std::string(1, static_cast<char>(code)) + std::string(8, '\0');
  return out;
}

// Seven bytes per record: item, a zero word, one fixed byte and the count. {49054, 2} becomes 9E
// BF 00 00 C8 02 00.
std::string StockOf(const std::vector<std::pair<uint16_t, uint16_t>>& Records) {
  std::string out;
  for (const auto& [item, count] : Records) out += Le(item, 2) + Le(0, 2) + std::string(1, '\xC8') + Le(count, 2);
  return out;
}

TEST_F(SeaBeast, TheDepotAddsThePlacedToTheRemaining) {
  // Three batteries and a mark in the sea zone; a fifth record the list says it has is
  // missing.
  ShipsState()->wb_SeaZoneLayout = LayoutOf({40, 10, 40, 40}, 5);
  OpenSeaDepotWindow();
  ASSERT_NE(SessionSlot(&TShipsState::wb_InquireDepotForm), nullptr);
  TKRS_InquireDepotForm& w = *SessionSlot(&TShipsState::wb_InquireDepotForm);
  EXPECT_FALSE(w.Visible) << "shown with the server's stock";
  ReadSeaStock(StockOf({{49054, 2}, {49057, 4}, {12000, 9}}));
  FreshFrame();
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_SeaBuild), nullptr) << "the stock went to the depot, not to the editor";
  // Columns of 20, 14 and 14, padded by bytes and not by characters. Each text must fit its
  // column, because the subtraction is unsigned and would wrap to a huge count.
  const auto line = [](const std::string& Name, const std::string& Total, const std::string& Left) {
    return Name + std::string(20 - Name.size(), ' ') + Total + std::string(14 - Total.size(), ' ') + Left +
           std::string(14 - Left.size(), ' ');
  };
  EXPECT_EQ(w.FLines[0], "炮塔碉堡");
  // Three batteries placed and two in stock make a total of 5. The mine has none placed, so both
  // of its columns show the 4 in stock.
  EXPECT_EQ(w.FLines[1], line("炮台", "5", "2"));
  EXPECT_EQ(w.FLines[4], line("小水雷", "4", "4"));
  EXPECT_TRUE(Drawn(w.FLines[1]));
  EXPECT_TRUE(Drawn("水闸门"));
  // The sluice gate is on the first page, so its absence after the click shows that the second
  // page is really drawn.
  ClickOn(w.FPageDown);
  FreshFrame();
  EXPECT_EQ(w.FPage, 1);
  EXPECT_FALSE(Drawn("水闸门"));
  ClickOn(w.FPageUp);
  EXPECT_EQ(w.FPage, 0);
  ClickOn(w.FClose);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_InquireDepotForm), nullptr);
  // Without the depot window the stock is the editor form's.
  ReadSeaStock(StockOf({{49054, 2}}));
  ASSERT_NE(SessionSlot(&TShipsState::wb_SeaBuild), nullptr);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_SeaBuild)->FStock[1], 2);
}

TEST_F(SeaBeast, TheConverterAsksOnlyAHolderOfAnAllowingItem) {
  struct TCase {
    // The contents of the third bag section. Holding the converter 48035 is not enough by itself;
    // 63524, 58182 and 58265 stand for the items that allow it.
    std::vector<uint16_t> Third;
    bool Asks;
  } cases[] = {
      {{40001, 48035}, false},
      {{63524}, true},
      {{58182, 58265}, true},
      // An emptied entry before the item: the whole used part is searched.
      {{0, 0, 58265}, true},
  };
  for (const TCase& c : cases) {
    Bag(3, c.Third);
    Notices.clear();
    // The form is shared between the rows, so a prompt left from the row before must not pass for
    // a new one.
    wb_OKCancelForm->Prompt.clear();
    TClrLearnPt::EnsureOpen(0, 1);
    Frame();
    EXPECT_EQ(wb_OKCancelForm->Visible, c.Asks) << c.Third.back();
    if (!c.Asks) {
      EXPECT_EQ(Notice(), "未持有该道具");
      EXPECT_EQ(SessionSlot(&TShipsState::wb_ClrLearnPt), nullptr);
      continue;
    }
    EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要转换?");
    ASSERT_NE(SessionSlot(&TShipsState::wb_ClrLearnPt), nullptr) << "waits for the answer";
    // A cancel ends the waiting converter without sending anything, and its slot is free again for
    // the next row.
    wb_OKCancelForm->Cancel();
    Frame();
    EXPECT_EQ(Notice(), "取消转换");
    EXPECT_TRUE(SentHex().empty());
    EXPECT_EQ(SessionSlot(&TShipsState::wb_ClrLearnPt), nullptr);
  }
}

TEST_F(SeaBeast, TheConvertersAnswerComesAfterTheUseReturnedAndUsesTheItemUp) {
  Bag(3, {48035, 63524});
  // The entry's value matches the first argument of EnsureOpen, as the 0 does in the test before.
  Role.Bag(3).Entries[0].Value = 7;
  TClrLearnPt::EnsureOpen(7, 1);
  // A second use while the question waits does not ask again.
  TClrLearnPt* waiting = SessionSlot(&TShipsState::wb_ClrLearnPt);
  TClrLearnPt::EnsureOpen(7, 1);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_ClrLearnPt), waiting);
  Frame();
  Advance(500);
  EXPECT_EQ(Role.Bag(3).Entries[0].Item, 48035) << "nothing is used before the answer";
  wb_OKCancelForm->OK();
  Frame();
  // The request carries no item number. Using up the converter is a change to the bag made on this
  // side, checked below.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A5 01"});
  EXPECT_EQ(Notice(), "开始转换");
  EXPECT_EQ(Role.Bag(3).Entries[0].Item, 0) << "the converter is used up";
  // The entry is emptied in place and the rest do not move up, so the allowing item stays at index
  // 1.
  EXPECT_EQ(Role.Bag(3).Entries[1].Item, 63524);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_ClrLearnPt), nullptr);
}

}  // namespace sea_beast_test
