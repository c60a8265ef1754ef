// The control panel's short-cut rows: the tag buttons and item slots as widgets, the
// item and tag page walks, the drops on the rows, and the key router's way to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "hud/HudState.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "hud/Tol_SharkRaceMenu.h"
#include "hud/ControlForm.h"
#include "hud/ShortCutImage.h"
#include "hud/TagButton.h"
#include "hud/TagPages.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "shell/stage/GameInputSeams.h"
#include "support/EventAnswer.h"
#include "support/LentItemRecords.h"
#include "support/ModuleSession.h"
#include "support/SettingsAnswers.h"
#include "ui/Button.h"
#include "ui/Ozm_Grid.h"
#include "ui/UiDriver.h"
#include "ui/UiGame.h"
#include "world/Ozm_ItemNpc.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameEvents.h"
#include "world/WorldState.h"

namespace {

// The item description pop-ups asked for.
struct TInfoGame final : IUiGame {
  struct TShown {
    uint16_t Item, Value;
    int32_t Tag, X, Y;
  };
  std::vector<TShown> Shown;
  void ShowItemInfo(uint16_t item, uint16_t value, int32_t tag, int32_t x, int32_t y, int32_t) override {
    Shown.push_back({item, value, tag, x, y});
  }
};

constexpr uint16_t kRawFish = 44051;  // grillable, kind '"'
constexpr uint16_t kRawMeat = 44060;  // grillable, kind '-'
constexpr uint16_t kStone = 30001;    // kind '"' but the fire does not take it
constexpr uint16_t kBun = 10004;      // food of another kind

class ShortcutRows : public TUiDriverTest {
 protected:
  void SetUp() override {
    // The shark race's windows are slots of the hud's state, the bag a slot of the items': the world has both.
    World.Modules.State<THudState>();
    World.Modules.State<TItemsState>();
    World.Enter();
    TUiDriverTest::SetUp();
    for (auto& page : Tags) page.fill(-1);
    FOldNotices = SetNoticeSink({[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    FOldSink = SetNotBuiltSink([this](const std::string& what) { NotBuiltCalls.push_back(what); });
    wb_Role1 = &Role;
    int n = 100;
    for (const char* key : {"btn003", "btn004", "btn010", "btn114", "btn092", "btn015", "btn016", "btn017", "btn147"})
      Paint.Numbers[key] = n++;
    // The panel's own buttons have their pictures: none stands in with a frame.
    for (const char* key : {"yu004", "yu006", "yu007", "yu011", "yu024", "yu025", "yu026", "yu027", "yu028"})
      Paint.Numbers[key] = n++;
    Panel = Window<Twb_ControlForm>(0, 600, 800, 170);
    wb_ControlForm = Panel;
    Items.Define(kRawFish, '"');
    Items.Define(kRawMeat, '-');
    Items.Define(kStone, '"');
    Items.Define(kBun, 20);
  }
  void TearDown() override {
    wb_ControlForm = nullptr;
    wb_Role1 = nullptr;
    SessionState<THudState>()->wb_SharkRaceMenu = nullptr;
    SessionState<THudState>()->wb_SmallMenu = nullptr;
    SetNotBuiltSink(FOldSink);
    SetNoticeSink(FOldNotices);
    TUiDriverTest::TearDown();
  }

  Twb_TagButton& TagButton(int i) { return *Panel->FTagButtons[static_cast<size_t>(i)]; }
  Twb_ShortCutImage& ItemSlot(int i) { return *Panel->FItemSlots[static_cast<size_t>(i)]; }
  // The screen centre of tag button i and item slot i.
  static TPoint TagAt(int i) { return {190 + 42 * i + 18, 600 - 102 + 18}; }
  static TPoint SlotAt(int i) { return {190 + 42 * i + 18, 600 - 62 + 18}; }
  // A bag entry of section 3 at Pos reserved by slot Slot of the bar on show.
  void Reserve(int slot, uint16_t item, int32_t pos) {
    Role.Bag(3).Entries[static_cast<size_t>(pos)] = TRoleBagEntry{item, 0, 1, 1, 20, 0};
    Role.Bag(3).Used = std::max(Role.Bag(3).Used, pos + 1);
    Role.FItemBar[static_cast<size_t>(slot)] = TRoleItemBarSlot{item, 0, 1, 1, static_cast<uint16_t>(pos), 1, 1};
  }

  TLentItemRecords Items{9000};
  Twb_Role Role;
  TItemBarPages Pages{};
  int Shown = 1;
  TTagCodes Tags{};
  uint16_t TagPage = 1;
  Twb_ControlForm* Panel = nullptr;
  std::vector<std::string> Notices;
  std::vector<std::string> NotBuiltCalls;

 private:
  // The settings' tag pages and item-bar pages, as the stage answers for them.
  TModuleSession World;
  TItemBarPagesAnswer FPagesAnswer{World.Modules, &Pages, Shown};
  TShownPageAnswer FPageWalks{World.Modules, Shown};
  TEventAnswer<TTagPagesAsked> FTagAnswer{World.Modules, [this](TTagPagesAsked& e) {
    e.Codes = &Tags;
    e.Page = &TagPage;
  }};
  TNoticeSink FOldNotices;
  TNotBuiltSink FOldSink;
};

// ---- The tag button ----

TEST_F(ShortcutRows, ATagCodeShowsItsGroupsIconAndName) {
  struct TCase {
    int32_t Code;
    uint8_t GM;
    int32_t Picture;  // -1: the button stays empty
    std::string Hint;
  };
  const TCase cases[] = {
      {1000, 0, 100, "千里传音"},
      {1001, 0, 101, "传音入密"},
      {1012, 0, -1, "天外飞仙"},  // the game master's command: named, no icon for others
      {1012, 1, 102, "天外飞仙"},
      {2002, 0, 107, "求救"},
      {2031, 0, -1, ""},  // past group 2
      {8004, 0, 103, "安全交易"},  // group 8 is shown as group 6
      {6003, 0, 104, ""},         // group 6 itself has an icon but no name
      {7001, 0, -1, ""},
      {-5, 0, -1, ""},
      {0, 0, -1, ""},
  };
  Twb_TagButton& b = TagButton(0);
  for (const TCase& c : cases) {
    SessionValue(&TWorldState::wb_GMView) = c.GM;
    b.SetCommand(c.Code);
    EXPECT_EQ(b.FCode, c.Code);
    EXPECT_EQ(b.Picture, c.Picture) << c.Code;
    EXPECT_EQ(b.FEmpty, c.Picture == -1 ? 1 : 0) << c.Code;
    EXPECT_EQ(Twb_TagButton::CommandName(c.Code), c.Hint) << c.Code;
  }
  SessionValue(&TWorldState::wb_GMView) = 0;
  b.SetCommand(-1);
  EXPECT_EQ(b.FEmpty, 1);
  EXPECT_EQ(b.Picture, -1);
}

TEST_F(ShortcutRows, TheHintIsAYellowBoxSizedToTheName) {
  TagButton(2).SetCommand(2002);  // "求救", 4 bytes
  MoveTo(TagAt(2).X, TagAt(2).Y);
  Advance(401);
  Paint.Clear();
  Frame();
  ASSERT_EQ(Paint.Fills.size(), 1u);
  const int left = 190 + 84, top = 498;
  EXPECT_EQ(Paint.Fills[0].Left, left);
  EXPECT_EQ(Paint.Fills[0].Top, top);
  EXPECT_EQ(Paint.Fills[0].Right - Paint.Fills[0].Left, 8 * 4 + 4);
  EXPECT_EQ(Paint.Fills[0].Bottom - Paint.Fills[0].Top, 19);
  ASSERT_FALSE(Paint.Texts.empty());
  EXPECT_EQ(Paint.Texts.back().Text, "求救");
  EXPECT_EQ(Paint.Texts.back().X, left + 2);
  EXPECT_EQ(Paint.Texts.back().Y, top + 2);
  EXPECT_EQ(Paint.Texts.back().Color, 0x0841);

  // A group 6 command shows its icon and no hint; an empty button neither.
  TagButton(2).SetCode(6003);
  TagButton(2).Picture = 104;
  Paint.Clear();
  Frame();
  EXPECT_TRUE(Paint.Fills.empty());
  bool drawn = false;
  for (const auto& p : Paint.Pictures) drawn = drawn || (p.PicNo == 104 && p.X == left && p.Y == top);
  EXPECT_TRUE(drawn);
}

TEST_F(ShortcutRows, ThePressedFrameEndsAfter250MsEvenWhileHeld) {
  TagButton(1).SetCommand(2001);
  Press(TagAt(1).X, TagAt(1).Y);  // held from here on
  const auto frameShown = [this] {
    Paint.Clear();
    Frame();
    for (const auto& p : Paint.Pictures)
      if (p.PicNo == 106) return p.Src.Left / 36;
    return -1;
  };
  EXPECT_EQ(frameShown(), 1);
  Clock.Advance(250);
  EXPECT_EQ(frameShown(), 1);
  Clock.Advance(1);
  EXPECT_EQ(frameShown(), 0);
  // The left press ran the command: without the shell's command link it names itself.
  EXPECT_EQ(std::count(NotBuiltCalls.begin(), NotBuiltCalls.end(), "action command 2001"), 1);
}

TEST_F(ShortcutRows, AnEmptyTagIgnoresPressesAndDrags) {
  Press(TagAt(4).X, TagAt(4).Y);
  Press(TagAt(4).X, TagAt(4).Y, TMouseButton::mbRight);
  EXPECT_EQ(TagButton(4).FDragging, 0);
  EXPECT_EQ(H->DragSource, nullptr);
  // The dispatcher's first question (the quiz) was never asked: nothing ran.
  EXPECT_EQ(std::count(NotBuiltCalls.begin(), NotBuiltCalls.end(), "quiz challenge window and flag"), 0);
}

// ---- Tag drags and pages ----

TEST_F(ShortcutRows, ARightDragCarriesTheIconAndSwapsTags) {
  Tags[0] = {1000, 1001, -1, 2002, -1, -1, -1, -1};
  Panel->LoadTagPage();
  Press(TagAt(0).X, TagAt(0).Y, TMouseButton::mbRight);
  EXPECT_EQ(TagButton(0).FDragging, 1);
  EXPECT_EQ(H->DragSource, &TagButton(0));
  // The icon is centred on the pointer while dragged.
  MoveTo(400, 300);
  bool centred = false;
  for (const auto& p : Paint.Pictures) centred = centred || (p.PicNo == 100 && p.X == 382 && p.Y == 282);
  EXPECT_TRUE(centred);

  Release(TagAt(3).X, TagAt(3).Y, TMouseButton::mbRight);
  EXPECT_EQ(TagButton(0).FCode, 2002);
  EXPECT_EQ(TagButton(3).FCode, 1000);
  EXPECT_EQ(TagButton(0).Picture, 107);
  EXPECT_EQ(TagButton(3).Picture, 100);
  EXPECT_EQ(Tags[0][0], 2002);
  EXPECT_EQ(Tags[0][3], 1000);
  // Away and back: the page shows the swap.
  Panel->NextTagPage();
  EXPECT_EQ(TagButton(0).FEmpty, 1);
  Panel->PrevTagPage();
  EXPECT_EQ(TagButton(0).FCode, 2002);
  EXPECT_EQ(TagButton(3).Picture, 100);

  // Dropped on no widget: gone from the row and from the page.
  Press(TagAt(1).X, TagAt(1).Y, TMouseButton::mbRight);
  Release(400, 100, TMouseButton::mbRight);
  EXPECT_EQ(TagButton(1).FEmpty, 1);
  EXPECT_EQ(TagButton(1).FCode, -1);
  EXPECT_EQ(Tags[0][1], -1);
  EXPECT_EQ(H->DragSource, nullptr);
}

TEST_F(ShortcutRows, TagPagesStopAtTheirEndsAndAFullPageSendsANewCommandOn) {
  Tags[0] = {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
  Tags[1] = {1001, 1001, -1, -1, -1, -1, -1, -1};
  Panel->LoadTagPage();
  Panel->PrevTagPage();
  EXPECT_EQ(TagPage, 1);
  EXPECT_EQ(TagButton(7).FCode, 1000);

  Panel->AddCommandTag(2002);
  EXPECT_EQ(TagPage, 2);
  EXPECT_EQ(Tags[1][2], 2002);
  EXPECT_EQ(TagButton(2).FCode, 2002);
  EXPECT_EQ(TagButton(2).Picture, 107);
  EXPECT_EQ(TagButton(0).FCode, 1001);

  TagPage = 9;
  Tags[8].fill(1000);
  Panel->LoadTagPage();
  Panel->NextTagPage();
  EXPECT_EQ(TagPage, 9);
  Panel->AddCommandTag(2002);  // nowhere to go
  EXPECT_EQ(TagPage, 9);
  EXPECT_EQ(std::count(Tags[8].begin(), Tags[8].end(), 2002), 0);
}

TEST_F(ShortcutRows, TheSharkRaceMenuBlocksTagClicksAndSlotDrops) {
  TagButton(0).SetCommand(2001);
  Reserve(0, kBun, 4);
  Reserve(1, kBun, 5);
  TTol_SmallMenu menu;
  menu.Visible = true;
  SessionState<THudState>()->wb_SmallMenu = &menu;
  Panel->TagClicked(&TagButton(0));
  Panel->ItemSlotDropped(&ItemSlot(0), nullptr);
  EXPECT_EQ(std::count(NotBuiltCalls.begin(), NotBuiltCalls.end(), "action command 2001"), 0);
  EXPECT_EQ(Role.FItemBar[0].Item, kBun);
  menu.Visible = false;
  Panel->TagClicked(&TagButton(0));
  EXPECT_EQ(std::count(NotBuiltCalls.begin(), NotBuiltCalls.end(), "action command 2001"), 1);
}

// ---- Item pages ----

TEST_F(ShortcutRows, ItemPageStepsAndToggles) {
  enum TOp { Prev, Next, First, Last };
  struct TCase {
    TOp Op;
    int From;
    std::vector<int> Filled;
    int To;
  };
  const TCase cases[] = {
      {Next, 50, {}, 1},       {Prev, 1, {}, 50},          {Next, 7, {}, 8},           {Prev, 7, {}, 6},
      {First, 1, {}, 1},       {First, 1, {17, 42}, 17},   {First, 9, {17, 42}, 1},    {Last, 50, {17, 42}, 42},
      {Last, 50, {}, 1},       {Last, 3, {17}, 50},        {First, 1, {1, 30}, 1},
  };
  for (const TCase& c : cases) {
    Pages = {};
    Role.FItemBar = {};
    for (int p : c.Filled) Pages[static_cast<size_t>(p - 1)][5].Item = kBun;
    Shown = c.From;
    // In the last case page 1's item is only on the bar on show: the save comes first.
    if (c.From == 1 && !c.Filled.empty() && c.Filled[0] == 1) {
      Pages[0][5].Item = 0;
      Role.FItemBar[5].Item = kBun;
    }
    wb_Cursor->ShortcutSlot = 3;
    switch (c.Op) {
      case Prev: Panel->PrevItemBarPage(); break;
      case Next: Panel->NextItemBarPage(); break;
      case First: Panel->ToggleFirstItemBarPage(); break;
      case Last: Panel->ToggleLastItemBarPage(); break;
    }
    EXPECT_EQ(Shown, c.To) << c.Op << " from " << c.From;
    EXPECT_EQ(wb_Cursor->ShortcutSlot, 255);
  }
}

// A walk of every kind of step against a plain model of the pages: each step saves the
// bar into the page it leaves and shows the stored copy of the next.
TEST_F(ShortcutRows, ItemPageWalksFollowTheModel) {
  const auto step = [](int op, int page, const TItemBarPages& pages) {
    const auto filled = [&](int p) { return pages[static_cast<size_t>(p - 1)][0].Item != 0; };
    switch (op) {
      case 0: return page > 1 ? page - 1 : 50;
      case 1: return page < 50 ? page + 1 : 1;
      case 2:
        if (page != 1) return 1;
        for (int p = 1; p <= 50; ++p)
          if (filled(p)) return p;
        return 1;
      default:
        if (page != 50) return 50;
        for (int p = 50; p >= 1; --p)
          if (filled(p)) return p;
        return 1;
    }
  };
  uint32_t seed = 12345;
  for (int n = 0; n < 400; ++n) {
    seed = seed * 1103515245u + 12345u;
    const int op = static_cast<int>(seed >> 16) % 4;
    const int left = Shown;
    // Every eighth step puts an item on the bar on show; the rest leave it.
    const uint16_t mark = n % 8 == 0 ? static_cast<uint16_t>(20000 + n) : Role.FItemBar[0].Item;
    Role.FItemBar[0].Item = mark;
    TItemBarPages model = Pages;
    model[static_cast<size_t>(left - 1)] = Role.FItemBar;
    const int want = step(op, left, model);
    switch (op) {
      case 0: Panel->PrevItemBarPage(); break;
      case 1: Panel->NextItemBarPage(); break;
      case 2: Panel->ToggleFirstItemBarPage(); break;
      default: Panel->ToggleLastItemBarPage(); break;
    }
    ASSERT_EQ(Shown, want) << "step " << n << " op " << op << " from " << left;
    ASSERT_EQ(Pages[static_cast<size_t>(left - 1)][0].Item, mark) << "step " << n;
    ASSERT_EQ(Role.FItemBar[0].Item, Pages[static_cast<size_t>(want - 1)][0].Item) << "step " << n;
  }
}

// ---- Item slots ----

TEST_F(ShortcutRows, TheDescriptionOpensOnceAfterMoreThan400Ms) {
  TInfoGame game;
  IUiGame* old = SetUiGame(&game);
  Role.FItemBar[2] = TRoleItemBarSlot{kBun, 7, 3, 1, 0, 0, 1};
  Twb_ShortCutImage& slot = ItemSlot(2);
  slot.MouseEnter(0, 0);
  Advance(400);
  EXPECT_TRUE(game.Shown.empty());
  Advance(1);
  ASSERT_EQ(game.Shown.size(), 1u);
  EXPECT_EQ(game.Shown[0].Item, kBun);
  EXPECT_EQ(game.Shown[0].Value, 7);
  EXPECT_EQ(game.Shown[0].Tag, 3);
  EXPECT_EQ(game.Shown[0].X, 190 + 84);
  EXPECT_EQ(game.Shown[0].Y, 538);
  Advance(1000);  // the mouse stays: no second one
  EXPECT_EQ(game.Shown.size(), 1u);
  slot.MouseLeave(0, 0);
  slot.MouseEnter(0, 0);
  Advance(401);
  EXPECT_EQ(game.Shown.size(), 2u);

  // Item 0: no icon, no description.
  Role.FItemBar[2] = TRoleItemBarSlot{};
  slot.MouseLeave(0, 0);
  slot.MouseEnter(0, 0);
  Paint.Clear();
  Advance(1000);
  EXPECT_EQ(game.Shown.size(), 2u);
  EXPECT_EQ(slot.Empty, 1);
  for (const TPoint& icon : Paint.Icons) EXPECT_NE(icon.Y, 538);
  SetUiGame(old);
}

TEST_F(ShortcutRows, DropsOfAnItemSlot) {
  enum TTarget { Nothing, OtherSlot, Fire, BagCell, OtherWidget };
  struct TCase {
    TTarget Target;
    uint16_t Item;
    bool Shark;
    bool Cleared, Swapped;
    const char* Notice;
  };
  const TCase cases[] = {
      {Nothing, kBun, false, true, false, nullptr},
      {OtherSlot, kBun, false, false, true, nullptr},
      {Fire, kRawFish, false, true, false, nullptr},
      {Fire, kRawMeat, false, true, false, nullptr},
      {Fire, kStone, false, true, false, "此物品不能烤"},  // handed over, refused there
      {Fire, kBun, false, false, false, nullptr},
      {BagCell, kBun, false, true, false, nullptr},
      {OtherWidget, kBun, false, false, false, nullptr},
      {Nothing, kBun, true, false, false, nullptr},
      {OtherSlot, kBun, true, false, false, nullptr},
      {Fire, kRawFish, true, false, false, nullptr},
  };
  TOzm_ItemNpc fire(TOzm_ItemNpc::kCampfire);
  fire.FId = 31;
  auto* bag = new Twb_ItemForm();
  Owned.push_back(bag);
  SessionState<TItemsState>()->wb_ItemForm = bag;
  TTol_SharkRaceMenu shark;
  SessionState<THudState>()->wb_SharkRaceMenu = &shark;
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.Target << " item " << c.Item << " shark " << c.Shark);
    Role.FItemBar = {};
    Role.Bag(3) = TRoleBagSection{};
    Reserve(0, c.Item, 4);
    Reserve(1, 10002, 5);
    Reserve(7, kBun, 6);  // keeps the bar from emptying
    Notices.clear();
    shark.Visible = c.Shark;
    TObject* target = nullptr;
    switch (c.Target) {
      case Nothing: break;
      case OtherSlot: target = &ItemSlot(1); break;
      case Fire: target = &fire; break;
      case BagCell: target = bag->Grid; break;
      case OtherWidget: target = &TagButton(0); break;
    }
    Frame();  // the slots take their items
    Panel->ItemSlotDropped(&ItemSlot(0), target);
    Frame();
    if (c.Swapped) {
      EXPECT_EQ(Role.FItemBar[0].Item, 10002);
      EXPECT_EQ(Role.FItemBar[1].Item, c.Item);
      EXPECT_EQ(ItemSlot(0).Picture, 10002);
      EXPECT_EQ(ItemSlot(1).Picture, c.Item);
    } else if (c.Cleared) {
      EXPECT_EQ(Role.FItemBar[0].Item, 0);
      EXPECT_EQ(ItemSlot(0).Empty, 1);
      EXPECT_EQ(Role.Bag(3).Entries[4].State, 0);  // the bag entry is free again
    } else {
      EXPECT_EQ(Role.FItemBar[0].Item, c.Item);
      EXPECT_EQ(Role.Bag(3).Entries[4].State, 20);
    }
    EXPECT_EQ(Notices, c.Notice ? std::vector<std::string>{c.Notice} : std::vector<std::string>{});
  }
  SessionState<TItemsState>()->wb_ItemForm = nullptr;
}

TEST_F(ShortcutRows, ALeftDragOfASlotOntoAnotherSwapsThem) {
  Reserve(0, kBun, 4);
  Reserve(3, 10002, 5);
  Press(SlotAt(0).X, SlotAt(0).Y);
  EXPECT_EQ(H->DragSource, &ItemSlot(0));
  Release(SlotAt(3).X, SlotAt(3).Y);
  EXPECT_EQ(Role.FItemBar[0].Item, 10002);
  EXPECT_EQ(Role.FItemBar[3].Item, kBun);
  EXPECT_EQ(H->DragSource, nullptr);
}

// ---- The key router's way in ----

TEST_F(ShortcutRows, TheKeyRouterReachesTheRows) {
  TClientUiInput input;
  Tags[0] = {1010, -1, -1, -1, -1, -1, -1, 2024};
  Panel->LoadTagPage();
  EXPECT_EQ(input.GamePart(TUiPart::UpperBarButton, 1), &TagButton(0));
  EXPECT_EQ(input.GamePart(TUiPart::ItemBarSlot, 8), &ItemSlot(7));
  EXPECT_EQ(input.GamePart(TUiPart::ItemBarSlot, 9), nullptr);
  EXPECT_EQ(input.UpperBarFunction(1), 1010);
  EXPECT_EQ(input.UpperBarFunction(2), 0);
  EXPECT_TRUE(input.EndsDragWithRightRelease(&TagButton(0)));
  EXPECT_FALSE(input.EndsDragWithRightRelease(&ItemSlot(0)));

  struct TCase {
    uint16_t Key;
    int ItemPage;
    uint16_t TagPageAfter;
  };
  Shown = 2;
  const TCase keys[] = {{VK_RIGHT, 3, 1}, {VK_LEFT, 2, 1}, {VK_NEXT, 50, 1}, {VK_PRIOR, 1, 1},
                        {VK_DOWN, 1, 2},  {VK_DOWN, 1, 3}, {VK_UP, 1, 2}};
  for (const TCase& k : keys) {
    input.PageBars(k.Key);
    EXPECT_EQ(Shown, k.ItemPage) << k.Key;
    EXPECT_EQ(TagPage, k.TagPageAfter) << k.Key;
  }
  // The panel's page buttons do the same.
  Panel->FPageButtons[3]->MouseDown(0, 0, 0);
  EXPECT_EQ(Shown, 2);
  Panel->FPageButtons[0]->MouseDown(0, 0, 0);
  EXPECT_EQ(TagPage, 1);
}

}  // namespace
