// The NPC shop as a player uses it, the whole client on the headless host against the
// local game server in this process, by pointer and key events only: a click on the
// shopkeeper opens his shop (the stock and prices arrive and build the window), two
// clicks on the rations put two pieces in the buy basket and a click on the basket
// takes one out, confirm buys it for the server's money, a right click on the fish
// asks for a quantity and buys two, the sell tab offers a fish from the bag, confirm
// sells it (the sale's result brings the empty purchase list), and the close button
// ends the visit; the shopkeeper's letter then waits at the bird.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "devserver/features/orgs/Orgs.h"
#include "features/trade/Fep_Store.h"
#include "features/trade/Fep_Store_Form.h"
#include "features/trade/Fep_ZoneStoreResForm.h"
#include "fixtures/DemoGame.h"
#include "hud/BirdButton.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "hud/SysButton.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "features/orgs/Ozm_NpcTalk.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/stage/StageContext.h"
#include "ui/Button.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/ScrollButton.h"
#include "ui/TabButton.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "features/trade/TradeState.h"
#include "features/orgs/OrgsState.h"

namespace {

using namespace fixtures;

constexpr uint16_t kShopRations = 28007, kShopFish = 20101;

struct TradeRoad : TDemoServerClient {
  TErrorLogCapture logs;

  // The centre of a widget on the screen.
  static TPoint Centre(const Twb_GrBasic* w) {
    const TPoint o = w->ScreenOrigin();
    return TPoint{o.X + w->Width / 2, o.Y + w->Height / 2};
  }
  void ClickCell(const Twb_GrBasic* w) {
    const TPoint c = Centre(w);
    Click(c.X, c.Y);
  }
  std::vector<std::string> SeenSince(size_t From, const std::string& Name) const {
    std::vector<std::string> out;
    for (size_t i = From; i < server->Seen().size(); ++i)
      if (server->Seen()[i].Name == Name) out.push_back(server->Seen()[i].Message);
    return out;
  }
  // Logged in and placed, the view settled.
  void EnterWorld() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  }
  // The demo NPC of this name, the own figure set beside him and the view on both.
  const Twb_NPC* StandBy(const std::string& Name) {
    const Twb_NPC* npc = nullptr;
    for (int32_t i = 0; wb_NPCManager && i < wb_NPCManager->FCount && !npc; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == Name) npc = n;
    if (!npc) return nullptr;
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(npc->FX + 96, npc->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    return npc;
  }
  // The resource store's orders (93 0F and the materials) since From.
  int Orders(size_t From) const {
    int n = 0;
    for (size_t i = From; i < server->Seen().size(); ++i) n += server->Seen()[i].Message.rfind("\x93\x0F", 0) == 0;
    return n;
  }
  bool Noticed(const std::string& Text) const {
    for (const auto& n : wb_NoteForm->FMessages)
      if (n.Text == Text) return true;
    return false;
  }
  static std::string Le16(uint16_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; }
  static std::string Le32(uint32_t v) { return Le16(static_cast<uint16_t>(v)) + Le16(static_cast<uint16_t>(v >> 16)); }
};

TEST_F(TradeRoad, TheShopkeepersShopBuysAndSellsThroughItsWindow) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  ASSERT_TRUE(Until([&] { return wb_NPCManager && wb_NPCManager->FindByKey(DemoShopSlot); }));
  Twb_NPC* keeper = wb_NPCManager->FindByKey(DemoShopSlot);
  ASSERT_NE(keeper, nullptr);
  if (keeper->FX - wb_MapView->FViewX >= 760) {
    ClickMap(760, 360);
    ASSERT_TRUE(Until([&] { return keeper->FX - wb_MapView->FViewX < 760; }, 400));
    Frames(50);
  }
  const int32_t rationsBefore = wb_Role1->CountBagItem(kShopRations);
  // The money the server keeps for the character, which its results report: what the
  // character carries.
  const uint32_t kPurse = wb_Role1->FMoney;
  ASSERT_EQ(kPurse, kDevOrgOwnMoney) << "the money the character came into the world with";

  // His figure: the shop effect opens the shop and waits for its window.
  const size_t opened = server->Seen().size();
  ClickMap(keeper->FX - wb_MapCtrl->FViewX, keeper->FY - wb_MapCtrl->FViewY - 30);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TTradeState::wb_StoreForm) != nullptr && SessionSlot(&TTradeState::wb_StoreForm)->Visible; }));
  EXPECT_EQ(SeenSince(opened, "SendOpenShop").size(), 1u);
  TFep_Store& store = *SessionSlot(&TTradeState::wb_Store);
  ASSERT_EQ(store.FStockCount, 2);
  EXPECT_EQ(store.FStock[0].Item, kShopRations);
  EXPECT_EQ(store.FSection, 2) << "the rations' kind picks the bag's third section";
  EXPECT_TRUE(wb_SceneCtrl->FEffectRunning) << "the shop effect waits for the window's close";
  TFep_Store_Form& form = *SessionSlot(&TTradeState::wb_StoreForm);

  // Two clicks on the rations: two pieces; a click on the second basket place takes one out.
  ClickCell(form.FStockCells[0]);
  ClickCell(form.FStockCells[0]);
  EXPECT_EQ(store.FBuyCount, 2);
  EXPECT_EQ(store.FBuyTotal, 60);
  ClickCell(form.FBuyCells[1]);
  EXPECT_EQ(store.FBuyCount, 1);
  EXPECT_EQ(store.FBuyTotal, 30);

  // Confirm buys at once; the close waits for the next price list.
  size_t from = server->Seen().size();
  ClickCell(form.FConfirmButton);
  EXPECT_EQ(SeenSince(from, "SendStoreText10"),
            std::vector<std::string>{"\x0A" + Le16(kShopRations) + Le16(0) + Le32(30)});
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(kShopRations) == rationsBefore + 1 && store.FClosable; }));
  EXPECT_EQ(wb_Role1->FMoney, kPurse - 30);
  EXPECT_EQ(store.FBuyCount, 0);
  EXPECT_GE(SeenSince(from, "SendShopAck").size(), 1u);

  // A right click on the fish asks for the quantity, as many as the money, the free
  // load and the count of items held allow.
  RightClick(Centre(form.FStockCells[1]).X, Centre(form.FStockCells[1]).Y);
  ASSERT_TRUE(wb_TextInputForm && wb_TextInputForm->Visible);
  const int32_t limit = store.FLimit;
  ASSERT_GE(limit, 2);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要购买〈鲤鱼〉的数量(1~" + std::to_string(limit) + ")");
  Type("2");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return wb_OKCancelForm && wb_OKCancelForm->Visible; }, 20));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "本次交易金额共24两，确定吗？");
  from = server->Seen().size();
  ClickOn(wb_OKCancelForm->OKButton);
  const std::string fish = Le16(kShopFish) + Le16(0) + Le32(12);
  EXPECT_EQ(SeenSince(from, "SendStoreText10"), std::vector<std::string>{"\x0A" + fish + fish});
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(kShopFish) == 2 && store.FClosable; }));

  // The sell tab: the fish the shop buys (priced by the shop at 6) stands in the bag
  // grid; its click offers it and blanks its cell.
  ClickCell(form.FSellTab);
  ASSERT_EQ(store.FTab, 1);
  int32_t fishAt = -1;
  for (int32_t i = 0; i < TFep_Store::SectionCount(2) && fishAt < 0; ++i)
    if (const TRoleBagEntry* e = store.BagEntry(i); e && e->Item == kShopFish && TFep_Store::Sellable(*e)) fishAt = i;
  ASSERT_GE(fishAt, 0);
  while (fishAt / 5 - form.FBagFirst > 3) ClickCell(form.FBagDown);
  TFep_ItemImage* cell = form.FBagCells[static_cast<size_t>(fishAt - form.FBagFirst * 5)];
  ASSERT_EQ(cell->ShownItem(), kShopFish);
  ClickCell(cell);
  ASSERT_EQ(store.FSellCount, 1);
  EXPECT_EQ(store.FSellTotal, 6);
  EXPECT_EQ(store.BagEntry(fishAt)->State, 144);
  EXPECT_EQ(cell->ShownItem(), 0) << "an offered entry leaves its cell blank";

  // Within 2,500 ms of the last confirm nothing goes; after it the sale goes alone and
  // the purchase list (empty) follows the sale's result.
  from = server->Seen().size();
  ClickCell(form.FConfirmButton);
  if (SeenSince(from, "SendStoreText2").empty()) {
    Frames(130);
    ClickCell(form.FConfirmButton);
  }
  const std::vector<std::string> sale = SeenSince(from, "SendStoreText2");
  ASSERT_EQ(sale.size(), 1u);
  EXPECT_EQ(sale[0], "\x32" + Le16(kShopFish) + Le16(0) + std::string(1, '\x01') + Le32(6));
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(kShopFish) == 1 && store.FReady && store.FClosable; }));
  EXPECT_EQ(wb_Role1->FMoney, kPurse - 30 - 24 + 6);
  EXPECT_EQ(SeenSince(from, "SendStoreText10"), std::vector<std::string>{"\x0A"});

  // The bag grid's thumb dragged to the foot of its track shows the last rows, halfway
  // up the rows it stands for; let go, it stays where it was dropped.
  ASSERT_GT(form.FBagRows, TFep_Store_Form::kVisibleRows);
  const auto drag = [&](Twb_ScrollButton* thumb, int32_t ToY) {
    const TPoint o = thumb->ScreenOrigin();
    MoveTo(o.X + 9, o.Y + 10);
    Push(THostEventKind::MouseDown, o.X + 9, o.Y + 10);
    Frames(1);
    MoveTo(o.X + 9, ToY + 10);
    Push(THostEventKind::MouseUp, o.X + 9, ToY + 10);
    Frames(2);
  };
  drag(form.FBagThumb, form.Top + 244);
  EXPECT_EQ(form.FBagFirst, form.FBagRows - TFep_Store_Form::kVisibleRows);
  EXPECT_EQ(form.FBagThumb->Top, 244);
  drag(form.FBagThumb, form.Top + 198);
  EXPECT_EQ(form.FBagFirst, TFep_Store_Form::RowOfThumb(198, form.FBagRows));
  EXPECT_EQ(form.FStockFirst, 0) << "the stock's two goods do not scroll";

  // The close button ends the visit and the shop effect.
  from = server->Seen().size();
  ClickCell(form.FCloseButton);
  Frames(2);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_StoreForm), nullptr);
  int talkEnds = 0;
  for (size_t i = from; i < server->Seen().size(); ++i) talkEnds += server->Seen()[i].Message == "\x24\x05\x01";
  EXPECT_EQ(talkEnds, 1);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_Store)->FStockCount, 0);
  EXPECT_FALSE(wb_SceneCtrl->FEffectRunning);
  ASSERT_TRUE(Until([&] { return wb_ControlForm->FBird->FMailWaiting == 1; }));
  EXPECT_EQ(logs.Text(), "");
}

// The materials merchant's click runs the organisation resource store: with the
// demo's 1,000 in money 10,000 stone is refused and the window stays; set back to
// nothing, the buy button sends the empty order and the window ends the effect.
TEST_F(TradeRoad, TheMaterialsMerchantsResourceStoreRefusesShortMoneyAndCloses) {
  EnterWorld();
  const Twb_NPC* merchant = StandBy("建材商");
  ASSERT_NE(merchant, nullptr);
  ClickMap(merchant->FX - wb_MapCtrl->FViewX, merchant->FY - wb_MapCtrl->FViewY - 30);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_ZoneStoreResForm) != nullptr && SessionSlot(&TTradeState::wb_ZoneStoreResForm)->Visible; }));
  TFep_ZoneStoreResForm& form = *SessionSlot(&TTradeState::wb_ZoneStoreResForm);
  EXPECT_TRUE(wb_SceneCtrl->FEffectRunning) << "the store's effect waits for its window";

  ClickOn(form.FPlus[TFep_ZoneStoreResForm::kStone]);
  EXPECT_EQ(form.FQuantities[TFep_ZoneStoreResForm::kStone], 10'000);
  EXPECT_EQ(form.FTotal, 10'000);
  size_t from = server->Seen().size();
  ClickOn(form.FBuyButton);
  EXPECT_TRUE(Noticed("金钱不足"));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_ZoneStoreResForm), &form) << "a refused order keeps the window";
  EXPECT_EQ(Orders(from), 0);

  ClickOn(form.FMinus[TFep_ZoneStoreResForm::kStone]);
  EXPECT_EQ(form.FTotal, 0);
  from = server->Seen().size();
  ClickOn(form.FBuyButton);
  Frames(2);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_ZoneStoreResForm), nullptr);
  EXPECT_EQ(Orders(from), 1);
  EXPECT_FALSE(wb_SceneCtrl->FEffectRunning);
  EXPECT_EQ(logs.Text(), "");
}

// The merchant's call in the bag: its right button brings the merchant's talk, whose
// second line asks and, confirmed, names the bag place (A3 0F) and opens shop 36;
// the shop built, its close ends the talk and then frees the merchant (A3 0F 02).
TEST_F(TradeRoad, TheMerchantsCallFromTheBagOpensHisShopAndItsCloseSendsHimAway) {
  EnterWorld();
  ClickOn(wb_SysButtons[2]);
  ASSERT_TRUE(SessionSlot(&TItemsState::wb_ItemForm) && SessionSlot(&TItemsState::wb_ItemForm)->Visible);
  TOzm_Grid& grid = *SessionSlot(&TItemsState::wb_ItemForm)->Grid;
  ClickOn(grid.TabButtons[2]);
  ASSERT_EQ(grid.Tag, 2);
  int32_t at = -1;
  for (size_t i = 0; i < grid.ItemLists[2].size() && at < 0; ++i)
    if (grid.ItemLists[2][i].ItemNo == 58204) at = static_cast<int32_t>(i);
  ASSERT_GE(at, 0) << "the merchant's call on the bag's third page";
  while (at / grid.ColCount - grid.FirstRows[2] >= grid.RowCount) {
    const int32_t first = grid.FirstRows[2];
    ClickOn(grid.ScrollBar->DownButton);
    ASSERT_GT(grid.FirstRows[2], first);
  }
  const TOzm_GridImage* cell =
      grid.Cells[static_cast<size_t>(at % grid.ColCount)][static_cast<size_t>(at / grid.ColCount - grid.FirstRows[2])];
  const TPoint o = cell->ScreenOrigin();
  RightClick(o.X + 18, o.Y + 18, 5);
  ASSERT_TRUE(SessionSlot(&TOrgsState::wb_NpcTalk) && SessionSlot(&TOrgsState::wb_NpcTalk)->Visible);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FSpeakerName, "商人");

  // The second line, "buy", asks first.
  const size_t from = server->Seen().size();
  Click(SessionSlot(&TOrgsState::wb_NpcTalk)->Left + 210, SessionSlot(&TOrgsState::wb_NpcTalk)->Top + 230 + 18 + 8);
  ASSERT_TRUE(wb_OKCancelForm && wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定现在要呼叫商人购买物品？");
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_StoreForm) != nullptr && SessionSlot(&TTradeState::wb_StoreForm)->Visible; }));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  std::vector<std::string> call;
  for (size_t i = from; i < server->Seen().size(); ++i)
    if (const std::string& m = server->Seen()[i].Message; m.rfind("\xA3\x0F", 0) == 0 || m[0] == '\x09')
      call.push_back(m);
  ASSERT_EQ(call.size(), 2u);
  int32_t bagAt = -1;
  for (int32_t i = 0; i < wb_Role1->Bag(3).Used && bagAt < 0; ++i)
    if (wb_Role1->Bag(3).Entries[static_cast<size_t>(i)].Item == 58204) bagAt = i;
  EXPECT_EQ(call[0], "\xA3\x0F" + std::string(1, static_cast<char>(bagAt))) << "the bag place of the call";
  EXPECT_EQ(call[1].substr(0, 3), "\x09" + Le16(36));
  const size_t closed = server->Seen().size();
  ClickCell(SessionSlot(&TTradeState::wb_StoreForm)->FCloseButton);
  Frames(2);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_StoreForm), nullptr);
  std::vector<std::string> after;
  for (size_t i = closed; i < server->Seen().size(); ++i)
    if (server->Seen()[i].Message == "\x24\x05\x01" || server->Seen()[i].Message == "\xA3\x0F\x02")
      after.push_back(server->Seen()[i].Message);
  EXPECT_EQ(after, (std::vector<std::string>{"\x24\x05\x01", "\xA3\x0F\x02"}));
  EXPECT_EQ(logs.Text(), "");
}

// A thumb's top on its track from 152 to 244 stands for the first row, rounded
// toward zero: above the track nothing, never past the last first row.
TEST(ShopThumb, TheThumbsTopPicksTheFirstRow) {
  struct {
    int32_t Top, Rows, Row;
  } const cases[] = {{152, 10, 0}, {244, 10, 6}, {198, 10, 3}, {197, 10, 2}, {151, 10, -1},
                     {300, 10, 6}, {244, 4, 0},  {152, 4, 0},  {244, 5, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(TFep_Store_Form::RowOfThumb(c.Top, c.Rows), c.Row) << c.Top << " of " << c.Rows;
}

}  // namespace
