// The inlay and strengthening window and the offline self-study window in a game
// session of their own: each mode's accept rules for the two cells, the bytes OK sends
// per mode, the stone mode's answer and its limit; the self-study's rules by art and
// role (castration, sect, class requirements, online hours, the charm, level 195,
// experience), its list, its selection over scrolling and its confirm.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/KFManager.h"
#include "engine/LogCapture.h"
#include "engine/tables/EquipHoleTable.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "features/mall/Tol_Inlay.h"
#include "features/mall/Tol_LogoutStudy.h"
#include "support/EventAnswer.h"
#include "hud/CommandFixture.h"
#include "ui/Button.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/kits/Tol_Scroll.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameEvents.h"
#include "world/session/GameSession.h"
#include "features/mall/MallState.h"

void RegisterInlayStudy(TGameModule& m);

namespace inlay_study_test {

constexpr int32_t kOwnId = 5000;
constexpr uint16_t kSuit = 61812, kLow = 44119, kMid = 44120, kHigh = 44121;

struct InlayStudy : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  Twb_PlayerManager Players;
  Twb_Player* Me = nullptr;
  TLogCapture Quiet;
  std::vector<std::string> Notices;
  TNoticeSink SavedNotices;
  std::unique_ptr<std::array<ItemRecord, ItemTableSize>> SavedTable;
  std::unique_ptr<std::array<uint16_t, 65536>> SavedMap;
  std::array<SuitStoneRecord, 101> SavedStones{};
  uint16_t SavedStoneCount = 0;
  TSC_KFManager Kf;
  uint32_t OnlineTime = 0;  // in units of 75 seconds
  TEventAnswer<TOnlineUnitsAsked> OnlineAnswer{Modules, [this](TOnlineUnitsAsked& e) { e.Units = OnlineTime; }};
  int NextRecord = 1;

  void SetUp() override {
    TCommandTest::SetUp();
    int no = 300;
    for (const char* key : {"psn001", "Suit001", "Suit002", "famark24", "advskl01", "market03", "itmcell", "add011",
                            "log011", "cls002", "scr004", "scr005", "scr007", "scr008", "tab001", "tab002", "tab003",
                            "tab004"}) {
      Paint.Numbers[key] = no;
      Paint.Opaque[no++] = {TRect{0, 0, 1000, 1000}};
    }
    SavedNotices = SetNoticeSink({[this](const std::string& Text, int) { Notices.push_back(Text); }, nullptr});
    SavedTable = std::make_unique<std::array<ItemRecord, ItemTableSize>>(ItemTable);
    SavedMap = std::make_unique<std::array<uint16_t, 65536>>(ItemIndexMap);
    SavedStones = SuitStoneTable;
    SavedStoneCount = SuitStoneCount;
    // Kinds: 2 and 7 the first bag section, 20 the third, 34 the fourth.
    for (auto [item, kind] : std::initializer_list<std::pair<uint16_t, uint8_t>>{
             {11178, 2}, {11186, 2}, {25086, 7}, {61901, 34}, {kSuit, 34}, {61811, 34}, {kLow, 34}, {kMid, 34},
             {kHigh, 34}, {37297, 20}, {37368, 20}, {40787, 20}, {58184, 20}, {61831, 34}})
      Item(item, kind);
    // The defence stone to level 3, and one whose record claims level 20.
    SuitStoneTable = {};
    SuitStoneTable[1] = SuitStoneRecord{kSuit, 2, 2, 3, {8, 16, 30}};
    SuitStoneTable[2] = SuitStoneRecord{61811, 1, 1, 20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
    SuitStoneCount = 2;
    RegisterInlayStudy(Modules);
    wb_PlayerManager = &Players;
    Me = Players.GetByIndex(Players.AddPlayer(kOwnId));
    Own->FPlayer = Me;
    Role.FId = kOwnId;
    wb_KFManager = &Kf;
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
  }
  void TearDown() override {
    Frame();
    wb_GameSession = nullptr;
    Session.reset();
    wb_KFManager = nullptr;
    wb_PlayerManager = nullptr;
    SuitStoneTable = SavedStones;
    SuitStoneCount = SavedStoneCount;
    ItemTable = *SavedTable;
    ItemIndexMap = *SavedMap;
    SetNoticeSink(SavedNotices);
    TCommandTest::TearDown();
  }
  void Item(uint16_t item, uint8_t kind) {
    const auto at = static_cast<size_t>(NextRecord++);
    ItemTable[at] = ItemRecord{};
    ItemTable[at].Number = item;
    ItemTable[at].Kind = kind;
    SetShortStr(ItemTable[at].Name, "i" + std::to_string(item));
    ItemIndexMap[item] = static_cast<uint16_t>(at);
  }
  // (item, value) entries of a bag section, tag 1.
  void Bag(int section, const std::vector<std::pair<uint16_t, uint16_t>>& items) {
    TRoleBagSection& bag = Role.Bag(section);
    bag = TRoleBagSection{};
    for (size_t i = 0; i < items.size(); ++i) bag.Entries[i] = {items[i].first, items[i].second, 1, 1, 0, 0};
    bag.Used = bag.Count = static_cast<int32_t>(items.size());
  }
  std::string Notice() const { return Notices.empty() ? std::string() : Notices.back(); }
  TTol_Inlay& Open(uint8_t mode) {
    OpenInlayWindow(mode);
    Frame();
    EXPECT_NE(SessionSlot(&TMallState::wb_TolInlay), nullptr);
    return *SessionSlot(&TMallState::wb_TolInlay);
  }
  static void Put(TOzm_Grid* cell, uint16_t item, uint16_t value, uint8_t tag = 1) {
    cell->PlaceItemAt(item, value, tag, 0, 1, 0, 0);
  }
  TPoint Middle(const Twb_GrBasic* w) const {
    const TPoint o = w->ScreenOrigin();
    return {o.X + w->Width / 2, o.Y + w->Height / 2};
  }
  void ClickOn(const Twb_GrBasic* w) {
    Advance(300);
    const TPoint p = Middle(w);
    Click(p.X, p.Y);
    Frame();
  }
  void Drag(const Twb_GrBasic* from, const Twb_GrBasic* to) {
    const TPoint a = Middle(from), b = Middle(to);
    Press(a.X, a.Y);
    MoveTo(b.X, b.Y);
    Release(b.X, b.Y);
    Frame();
  }
  static TOzm_GridImage* Cell(TOzm_Grid* g, size_t column = 0) { return g->Cells[column][0]; }
  // A standard art's attribute record: its class and the basic arts it rests on.
  void Art(int32_t id, uint8_t artClass, std::array<uint8_t, 3> basics) {
    TKFAtrRec r{};
    r.Id = id;
    r.ArtClass = artClass;
    for (size_t i = 0; i < 3; ++i) r.Group[i] = basics[i];
    Kf.Atrs.push_back(r);
    Kf.AtrCount = static_cast<uint16_t>(Kf.Atrs.size());
    Kf.IndexTables();
  }
};

// ---- The inlay window ----

TEST_F(InlayStudy, EachCellAcceptsByItsModesRules) {
  struct TCase {
    uint8_t Mode;
    bool Material;             // the material cell, else the equipment cell
    uint16_t EquipmentInCell;  // for the material cell: the equipment already in place
    uint16_t EquipmentValue;
    uint16_t Item, Value;
    bool Accepted;
    const char* Notice;
  } cases[] = {
      // Mode 1: a fourth-page item is no equipment; both inlay ranges taken is full.
      {1, false, 0, 0, 11178, 0x1020, false, "镶嵌格数已满"},
      {1, false, 0, 0, 11178, 0x1000, true, ""},
      {1, false, 0, 0, 11178, 0x0020, true, ""},
      {1, false, 0, 0, 61901, 0, false, ""},
      {1, true, 0, 0, 61901, 0, true, ""},
      {1, true, 0, 0, 37297, 0, false, ""},
      // Mode 2: by bag section, silently.
      {2, false, 0, 0, 11186, 0, true, ""},
      {2, false, 0, 0, 37297, 0, false, ""},
      {2, true, 0, 0, 37297, 0, true, ""},
      {2, true, 0, 0, 61901, 0, false, ""},
      // Mode 3: the equipment-stone and item-extra tables hold nothing.
      {3, false, 0, 0, 11178, 0, false, ""},
      {3, true, 11178, 0, kSuit, 0, false, "未放入武器防具,或武器防具不符"},
      // Mode 4: special kind 4 only; the level decides the stone.
      {4, false, 0, 0, 11178, 0, false, ""},
      {4, false, 0, 0, kSuit, 2, true, ""},
      {4, true, 0, 0, kLow, 0, false, "未放入武器防具,或武器防具不符"},
      {4, true, kSuit, 2, kLow, 0, true, ""},
      {4, true, kSuit, 2, kMid, 0, false, "请放入强化石"},
      {4, true, kSuit, 3, kMid, 0, true, ""},
      {4, true, kSuit, 3, kLow, 0, false, "请放入强化石"},
      {4, true, kSuit, 6, kMid, 0, true, ""},
      {4, true, kSuit, 7, kHigh, 0, true, ""},
      {4, true, kSuit, 10, kHigh, 0, true, ""},
      {4, true, kSuit, 10, kMid, 0, false, "请放入强化石"},
      {4, true, kSuit, 11, 37297, 0, true, ""},
  };
  for (const TCase& c : cases) {
    TTol_Inlay& w = Open(c.Mode);
    if (c.EquipmentInCell != 0) Put(w.FEquipment, c.EquipmentInCell, c.EquipmentValue);
    Notices.clear();
    const bool accepted = c.Material ? w.AcceptMaterial(c.Item, c.Value, 1) : w.AcceptEquipment(c.Item, c.Value, 1);
    EXPECT_EQ(accepted, c.Accepted) << int(c.Mode) << " " << c.Item << " " << c.Value;
    EXPECT_EQ(Notice(), c.Notice) << int(c.Mode) << " " << c.Item << " " << c.Value;
  }
}

// Mode 3 with the tables filled: the piece the item extras list takes the equipment cell;
// a stone goes in when the piece's value has a record whose hole of the stone's slot
// kind is punched and empty (the record's hole bytes, at 10, 14 and 18).
TEST_F(InlayStudy, TheWeaponAndArmourInlayTakesAStoneIntoAFreeHoleOfItsKind) {
  constexpr uint16_t kPiece = 61831;
  const auto u16 = [](uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
  // The piece listed; values 4 (two holes, the first holding a stone), 6 (one hole) and
  // 8 (two holes, the second holding one).
  std::string file = "EQH1" + u16(1) + u16(kPiece) + std::string{1, 3} + u16(3);
  for (const auto& [value, holes, first, second] :
       std::initializer_list<std::tuple<uint16_t, char, char, char>>{{4, 2, 1, 0}, {6, 1, 0, 0}, {8, 2, 0, 5}})
    file += u16(value) + std::string{holes, first, second, 0};
  std::string why;
  ASSERT_TRUE(ParseEquipHoles(file, why)) << why;
  ASSERT_EQ(EquipStoneTable[3].Hole2, 5);
  struct TCase {
    uint16_t Value, Stone;  // the piece's value in the cell; the stone dragged on it
    bool Accepted;
    const char* Notice;
  } cases[] = {
      {4, kSuit, true, ""},                        // slot 2: punched and empty
      {4, 61811, false, "请放入相对应之原料"},    // slot 1 holds a stone
      {6, kSuit, false, "请放入相对应之原料"},    // one hole only
      {8, kSuit, false, "请放入相对应之原料"},    // slot 2 holds a stone
      {8, 61811, true, ""},
      {5, kSuit, false, "未放入武器防具,或武器防具不符"},  // no record for the value
      {4, kLow, false, "未放入武器防具,或武器防具不符"},   // no suit stone
  };
  for (const TCase& c : cases) {
    TTol_Inlay& w = Open(3);
    Notices.clear();
    EXPECT_FALSE(w.AcceptEquipment(11178, c.Value, 1)) << "not among the item extras";
    EXPECT_TRUE(w.AcceptEquipment(kPiece, c.Value, 1));
    Put(w.FEquipment, kPiece, c.Value);
    EXPECT_EQ(w.AcceptMaterial(c.Stone, 0, 1), c.Accepted) << c.Value << " " << c.Stone;
    EXPECT_EQ(Notice(), c.Notice) << c.Value << " " << c.Stone;
  }
  ClearEquipHoles();
}

TEST_F(InlayStudy, OkSendsTheCellsPerModeAndClosesButInStoneMode) {
  struct TCase {
    uint8_t Mode;
    uint16_t Equipment, Value, Material, MaterialValue;
    const char* Sent;
    bool StaysOpen;
  } cases[] = {
      {1, 11178, 0x1000, 61901, 5, "9F 34 AA 2B 00 10 07 CD F1", false},
      {2, 11186, 0x0102, 37297, 5, "9F 35 B2 2B 02 01 07 B1 91", false},
      // Empty cells: zeros, and the window still goes.
      {3, 0, 0, 0, 0, "9F 37 00 00 00 00 00 00 00 00 00 00", false},
      {4, kSuit, 2, kLow, 0x0304, "9F 38 74 F1 02 00 07 57 AC 04 03 09", true},
  };
  for (const TCase& c : cases) {
    Role.FHammerMarks = {1, 1};
    TTol_Inlay& w = Open(c.Mode);
    if (c.Equipment != 0) Put(w.FEquipment, c.Equipment, c.Value, 7);
    if (c.Material != 0) Put(w.FMaterial, c.Material, c.MaterialValue, 9);
    ClickOn(w.FOkButton);
    EXPECT_EQ(SentHex(), std::vector<std::string>{c.Sent}) << int(c.Mode);
    EXPECT_EQ(SessionSlot(&TMallState::wb_TolInlay) != nullptr, c.StaysOpen) << int(c.Mode);
    // Only the heaven-forged strengthening clears the two hammer marks.
    EXPECT_EQ(Role.FHammerMarks[0] + Role.FHammerMarks[1], c.Mode == 2 ? 0 : 2) << int(c.Mode);
  }
}

TEST_F(InlayStudy, TheStoneModeListsItsStonesAndShowsTheLevelsAfterADrag) {
  Bag(1, {{11178, 0}});
  Bag(4, {{61901, 0}, {kSuit, 2}, {kLow, 0}, {kMid, 0}});
  TTol_Inlay& w = Open(4);
  EXPECT_EQ(w.Left, 199);
  EXPECT_EQ(w.Width, 402);
  std::vector<uint16_t> listed;
  for (const TOzm_GridItem& s : w.FList->ItemLists[3])
    if (s.ItemNo != 0) listed.push_back(s.ItemNo);
  EXPECT_EQ(listed, (std::vector<uint16_t>{kSuit, kLow, kMid}));
  EXPECT_EQ(w.FList->Tag, 3);
  Drag(Cell(w.FList, 0), Cell(w.FEquipment));
  EXPECT_EQ(w.EquipmentCell().ItemNo, kSuit);
  EXPECT_EQ(w.FMaxLevel, 3);
  EXPECT_EQ(w.FPipOffset, (402 - 3 * 21) / 2);
  EXPECT_EQ(w.FCurrentText, "2级:防加16");
  EXPECT_EQ(w.FNextText, "3级:防加30");
  EXPECT_EQ(w.FNextX, 199 + 201 + 16);
  EXPECT_EQ(w.FCurrentX, 199 + 201 - 8 * static_cast<int32_t>(w.FCurrentText.size()) - 16);
  // The middle stone is refused at level 2 and goes back; the low one is taken.
  Drag(Cell(w.FList, 2), Cell(w.FMaterial));
  EXPECT_EQ(Notice(), "请放入强化石");
  EXPECT_EQ(w.MaterialCell().ItemNo, 0);
  Drag(Cell(w.FList, 1), Cell(w.FMaterial));
  EXPECT_EQ(w.MaterialCell().ItemNo, kLow);
  // Two pips lit of three.
  Paint.Pictures.clear();
  Frame();
  const int32_t pip = Paint.Numbers["Suit002"];
  int lit = 0, dark = 0;
  for (const auto& p : Paint.Pictures)
    if (p.PicNo == pip) (p.Src.Left == 19 ? lit : dark) += 1;
  EXPECT_EQ(lit, 2);
  EXPECT_EQ(dark, 1);
}

TEST_F(InlayStudy, TheStoneModesAnswerEmptiesTheStoneAndRaisesOrBreaksThePiece) {
  struct TCase {
    uint8_t Result, Level;
    std::vector<std::string> Notices;
    uint16_t Equipment, Value;
    const char* Next;
  } cases[] = {
      {1, 3, {"强化成功", "物品升级"}, kSuit, 3, "已达上限"},
      {0, 2, {"强化失败"}, kSuit, 2, "3级:防加30"},
      {0, 1, {"强化失败"}, kSuit, 1, "2级:防加16"},
      {1, 0, {"强化成功", "物品损毁"}, 0, 0, ""},
      {0, 0, {"强化失败", "物品损毁"}, 0, 0, ""},
      {7, 3, {"物品升级"}, kSuit, 3, "已达上限"},
  };
  for (const TCase& c : cases) {
    TTol_Inlay& w = Open(4);
    ASSERT_TRUE(w.AcceptEquipment(kSuit, 2, 1));
    Put(w.FEquipment, kSuit, 2);
    Put(w.FMaterial, kLow, 0);
    Notices.clear();
    InlayResult(c.Result, c.Level);
    EXPECT_EQ(Notices, c.Notices) << int(c.Result) << "/" << int(c.Level);
    EXPECT_EQ(w.MaterialCell().ItemNo, 0);
    EXPECT_EQ(w.EquipmentCell().ItemNo, c.Equipment);
    EXPECT_EQ(w.EquipmentCell().Value, c.Value);
    if (c.Equipment != 0) {
      EXPECT_EQ(w.FNextText, c.Next);
    }
  }
  // The other modes ignore an answer.
  TTol_Inlay& w = Open(1);
  Put(w.FMaterial, 61901, 0);
  Notices.clear();
  InlayResult(1, 3);
  EXPECT_TRUE(Notices.empty());
  EXPECT_EQ(w.MaterialCell().ItemNo, 61901);
}

TEST_F(InlayStudy, AtItsTopLevelTheStoneIsNotSentAndAClaimedLevelAbove15Counts15) {
  TTol_Inlay& w = Open(4);
  ASSERT_TRUE(w.AcceptEquipment(kSuit, 3, 1));
  Put(w.FEquipment, kSuit, 3);
  EXPECT_EQ(w.FCurrentText, "3级:防加30");
  EXPECT_EQ(w.FNextText, "已达上限");
  ClickOn(w.FOkButton);
  EXPECT_EQ(Notice(), "已达强化上限");
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolInlay), &w);
  // A record that claims twenty levels holds values for fifteen: the top is 15.
  ASSERT_TRUE(w.AcceptEquipment(61811, 14, 1));
  EXPECT_EQ(w.FMaxLevel, 15);
  EXPECT_EQ(w.FNextText, "15级:攻加15");
  ASSERT_TRUE(w.AcceptEquipment(61811, 15, 1));
  EXPECT_EQ(w.FNextText, "已达上限");
  Put(w.FEquipment, 61811, 15);
  Notices.clear();
  ClickOn(w.FOkButton);
  EXPECT_EQ(Notice(), "已达强化上限");
  EXPECT_TRUE(SentHex().empty());
  // A piece without a suit-stone record sends nothing either.
  Put(w.FEquipment, 11178, 0);
  ClickOn(w.FOkButton);
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(InlayStudy, ASecondOpenerReplacesTheWindowWithTheNewMode) {
  TTol_Inlay& first = Open(1);
  EXPECT_EQ(first.Left, 277);
  TTol_Inlay& second = Open(4);
  EXPECT_NE(&first, &second);
  EXPECT_EQ(second.FMode, 4);
  EXPECT_EQ(H->ModalOwner, &second);
  ClickOn(second.FCancelButton);
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolInlay), nullptr);
  EXPECT_TRUE(SentHex().empty());
}

// ---- The self-study window ----

TEST_F(InlayStudy, TheStudyRulesRefuseByCastrationSectClassAndBasicArts) {
  // 1201: class 1 on the sword (basic 3); 1050: class 1 of sect 10's list; 3972 and
  // 3801: class 2; 2101: class 3 on the parry (14); 2102 on none; 4711: no record.
  Art(1201, 1, {3, 0, 0});
  Art(1050, 1, {3, 0, 0});
  Art(3972, 2, {3, 0, 0});
  Art(3801, 2, {3, 0, 0});
  Art(2101, 3, {0, 14, 0});
  Art(2102, 3, {0, 0, 0});
  struct TRoleSet {
    uint8_t Castrated = 0;
    uint16_t Sect = 0;
    bool Token = false, Charm = false, Strong = false;
    uint32_t Experience = 1'000'000;
    uint32_t OnlineUnits = 0;
    uint16_t Sword = 100, Parry = 0;
  };
  struct TCase {
    int32_t Art, Level;
    TRoleSet Set;
    bool Accepted;
    std::vector<std::string> Notices;
  } cases[] = {
      {2501, 1, {}, false, {}},
      {1201, 10, {.Castrated = 1}, false, {"自宫者不能再自修此武功"}},
      // Another sect's art: the notice stays and the basic art decides: 10 / 3 <= 100 / 2.
      {1201, 10, {}, true, {"非自身门派武功"}},
      {1201, 151, {}, false, {"非自身门派武功", "基本武功等级不足"}},
      // Level 195 spares the ratio, not the experience (195 x 195 x 5 = 190,125).
      {1201, 195, {.Experience = 190'124}, false, {"非自身门派武功", "实战经验不足"}},
      {1201, 195, {.Experience = 190'125}, true, {"非自身门派武功"}},
      // The charm spares both.
      {1201, 250, {.Charm = true, .Experience = 0}, true, {"非自身门派武功"}},
      // The own sect's art with its token: the class-1 requirements are checked.
      {1050, 10, {.Sect = 10, .Token = true}, true, {"精最大值不够喔"}},
      {1050, 10, {.Sect = 10, .Token = true, .Strong = true, .Experience = 10'000'000}, true, {}},
      // The level cap's refusal stays a notice too.
      {1050, 201, {.Sect = 10, .Token = true, .Strong = true, .Experience = 10'000'000}, true,
       {"武功等级过高，无法再练"}},
      {1050, 10, {.Sect = 10}, true, {"非自身门派武功"}},
      // Class 2: online hours for 3972 (1,500 hours = 72,000 units of 75 seconds).
      {3972, 10, {.OnlineUnits = 71'999}, true, {"你在线时间还不够喔！"}},
      {3972, 10, {.OnlineUnits = 72'000}, true, {"定力不足"}},
      {3972, 10, {.Strong = true, .Experience = 10'000'000, .OnlineUnits = 72'000}, true, {}},
      {3801, 10, {}, true, {}},
      // Class 3: the basic arts only; the first one learned; none learned.
      {2101, 10, {.Parry = 0}, false, {"无符合的基本武功"}},
      {2101, 31, {.Parry = 20}, false, {"基本武功等级不足"}},
      {2101, 30, {.Parry = 20}, true, {}},
      {2102, 10, {}, false, {}},
      {4711, 10, {}, false, {}},
  };
  for (const TCase& c : cases) {
    Role.FCastrated = c.Set.Castrated;
    Me->FSectId = c.Set.Sect;
    std::vector<std::pair<uint16_t, uint16_t>> carried;
    if (c.Set.Token) carried.push_back({58184, 0});
    if (c.Set.Charm) carried.push_back({40787, 0});
    Bag(3, carried);
    Role.FCombatExp = c.Set.Experience;
    OnlineTime = c.Set.OnlineUnits;
    Role.FBasicSkills = {};
    Role.FEssenceMax = Role.FSpiritMax = 0;
    Role.FVitalityMax = 0;
    Role.FSectSkill = Role.FComposure = Role.FAgility = 0;
    Role.FJianghuExp = 0;
    Role.FBasicSkills[2].Level = c.Set.Sword;
    Role.FBasicSkills[13].Level = c.Set.Parry;
    Role.FBasicSkills[13].Exp = c.Set.Parry;
    if (c.Set.Strong) {
      Role.FEssenceMax = Role.FSpiritMax = 888;
      Role.FVitalityMax = 8888;
      Role.FSectSkill = 100;
      Role.FComposure = 20;
      Role.FAgility = 25;
      Role.FJianghuExp = 27'000;
      for (int kind : {6, 8, 13}) Role.FBasicSkills[static_cast<size_t>(kind - 1)].Level = 100;
      if (c.Set.Parry == 0) Role.FBasicSkills[13].Level = 100;
    }
    Notices.clear();
    EXPECT_EQ(TTol_LogoutStudy::CanStudyArt(c.Art, c.Level), c.Accepted) << c.Art << " at " << c.Level;
    EXPECT_EQ(Notices, c.Notices) << c.Art << " at " << c.Level;
  }
}

TEST_F(InlayStudy, TheClassOneRequirementsNameTheFirstShortfall) {
  Role.FEssenceMax = Role.FSpiritMax = 888;
  Role.FVitalityMax = 8888;
  Role.FCombatExp = 10'000'000;
  Role.FSectSkill = 100;
  for (int kind : {6, 8, 13, 14}) Role.FBasicSkills[static_cast<size_t>(kind - 1)].Level = 100;
  EXPECT_TRUE(TTol_LogoutStudy::CheckClassRequirements(1, 1050));
  struct TCase {
    void (*Lower)(Twb_Role&);
    const char* Notice;
  } cases[] = {
      {[](Twb_Role& r) { r.FVitalityMax = 8887; }, "气最大值不够喔"},
      {[](Twb_Role& r) { r.FSpiritMax = 887; }, "神最大值不够喔"},
      {[](Twb_Role& r) { r.FCombatExp = 9'999'999; }, "实战经验不足"},
      {[](Twb_Role& r) { r.FSectSkill = 99; }, "门派技能等级不足"},
      {[](Twb_Role& r) { r.FBasicSkills[5].Level = 99; }, "基本内功等级不足"},
      {[](Twb_Role& r) { r.FBasicSkills[7].Level = 99; }, "基本身法等级不足"},
      {[](Twb_Role& r) { r.FBasicSkills[13].Level = 99; }, "拆招卸力等级不足"},
      {[](Twb_Role& r) { r.FBasicSkills[12].Level = 99; }, "闪躲纵跃等级不足"},
  };
  for (const TCase& c : cases) {
    const auto saved = std::make_tuple(Role.FVitalityMax, Role.FSpiritMax, Role.FCombatExp, Role.FSectSkill,
                                       Role.FBasicSkills);
    c.Lower(Role);
    Notices.clear();
    EXPECT_FALSE(TTol_LogoutStudy::CheckClassRequirements(1, 1050)) << c.Notice;
    EXPECT_EQ(Notices, std::vector<std::string>{c.Notice});
    std::tie(Role.FVitalityMax, Role.FSpiritMax, Role.FCombatExp, Role.FSectSkill, Role.FBasicSkills) = saved;
  }
  // Class 2: the jianghu experience last.
  Role.FComposure = 20;
  Role.FAgility = 25;
  Role.FJianghuExp = 26'999;
  Notices.clear();
  EXPECT_FALSE(TTol_LogoutStudy::CheckClassRequirements(2, 3900));
  EXPECT_EQ(Notices, std::vector<std::string>{"江湖历练不足"});
}

TEST_F(InlayStudy, TheListSkipsThePartnerArtAndKeepsTheChoiceOverScrollingAndConfirmSpendsTheToken) {
  Art(1201, 3, {3, 0, 0});
  Role.FBasicSkills[2].Level = 100;
  Role.FCombatExp = 1'000'000;
  // Eleven arts but the partner art and an empty record: ten listed, range 1.
  for (size_t i = 0; i < 12; ++i) Role.FArts[i] = {0, static_cast<uint16_t>(10 + i), 5, static_cast<uint16_t>(1190 + i)};
  Role.FArts[3].ArtNo = 2501;
  Role.FArts[5].ArtNo = 0;
  Role.FArts[11].ArtNo = 1201;
  Bag(3, {{10001, 0}, {TTol_LogoutStudy::kStudyToken, 0}});
  OpenLogoutStudyWindow();
  Frame();
  ASSERT_NE(SessionSlot(&TMallState::wb_TolLogoutStudy), nullptr);
  TTol_LogoutStudy& w = *SessionSlot(&TMallState::wb_TolLogoutStudy);
  ASSERT_EQ(w.FArts.size(), 10u);
  EXPECT_EQ(w.FArts[3].Art, 1194);
  EXPECT_EQ(w.FScroll->Maximum, 1);
  EXPECT_EQ(H->ModalOwner, &w);
  // Nothing chosen: confirm does nothing.
  ClickOn(w.FConfirmButton);
  EXPECT_TRUE(SentHex().empty());
  // A click on the sixth row past the scroll: art 1201 (the tenth listed).
  w.FScroll->ScrollDown();
  EXPECT_EQ(w.IndexOfRow(8), 9);
  Click(w.Left + 20, w.Top + 67 + 20 * 8 + 5);
  Frame();
  EXPECT_EQ(w.FSelected, 9);
  w.FScroll->ScrollUp();
  EXPECT_EQ(w.FSelected, 9);
  // A row of an art without a record is refused silently.
  Click(w.Left + 20, w.Top + 67 + 5);
  Frame();
  EXPECT_EQ(w.FSelected, -1);
  EXPECT_TRUE(Notices.empty());
  w.FScroll->ScrollDown();
  Click(w.Left + 20, w.Top + 67 + 20 * 8 + 5);
  Frame();
  ASSERT_EQ(w.FSelected, 9);
  ClickOn(w.FConfirmButton);
  const std::vector<std::string> sent = SentHex();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].substr(0, 2), "0B") << "the token's use";
  EXPECT_NE(sent[0].find("F8 91"), std::string::npos) << sent[0];
  EXPECT_EQ(sent[1], "31 A8 B1 04");
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolLogoutStudy), nullptr);
}

TEST_F(InlayStudy, WithoutTheTokenConfirmStillSendsAndAnEmptyListHasNoRange) {
  OpenLogoutStudyWindow();
  Frame();
  ASSERT_NE(SessionSlot(&TMallState::wb_TolLogoutStudy), nullptr);
  EXPECT_TRUE(SessionSlot(&TMallState::wb_TolLogoutStudy)->FArts.empty());
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolLogoutStudy)->FScroll->Maximum, 0);
  SessionSlot(&TMallState::wb_TolLogoutStudy)->FArts.push_back({"x", 1201, 1, 0});
  SessionSlot(&TMallState::wb_TolLogoutStudy)->FSelected = 0;
  ClickOn(SessionSlot(&TMallState::wb_TolLogoutStudy)->FConfirmButton);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 A8 B1 04"});
}

}  // namespace inlay_study_test
