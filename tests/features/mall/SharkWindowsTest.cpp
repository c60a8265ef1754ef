// The pet shark's window and its attribute window in a game session of their own:
// train and play refused by hunger before tiredness, the feeding's question and
// animation, rename and abandon, the shark items (the pills' client refusals, the
// reservation while an item is in use, the server's answers) and the attribute
// window's three modes at their real-number bounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/util/GameNotice.h"
#include "engine/util/WireBytes.h"
#include "features/mall/Tol_SharkMenu.h"
#include "features/mall/Tol_SharkPoint.h"
#include "hud/CommandFixture.h"
#include "hud/Tol_SharkRaceMenu.h"
#include "scene/SceneCtrl.h"
#include "ui/Editor.h"
#include "support/LentItemRecords.h"
#include "ui/Button.h"
#include "ui/ConfirmForm.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "ui/kits/Tol_Ani.h"
#include "ui/kits/Tol_Widgets.h"
#include "world/SharkRecord.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/mall/MallState.h"
#include "world/WorldState.h"

// Declared outside the namespace below on purpose: inside it the same line would name a different
// function, and the call in SetUp would not link.
void RegisterSharkWindows(TGameModule& m);

namespace shark_windows_test {

// The numeric order matters, because the item list is sorted by item number: food comes before the
// tonic wherever they lie in the bag.
constexpr uint16_t kFood = 54101, kReset = 54102, kTonic = 54104, kPill = 54106;

// Each test gets its own session, scene and notice sink. Handlers, Modules and Session are
// declared in this order because each is built on the one before it, and members are destroyed in
// reverse.
struct SharkWindows : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  Twb_SceneCtrl Scene2;
  Twb_SceneCtrl* SavedScene = nullptr;
  std::vector<std::string> Notices;
  TLentItemRecords Items{29'600};
  TNoticeSink SavedNotices;

  // The shared question answered with its button; the box goes 250 ms later.
  void AnswerBox(bool yes) {
    const Twb_GrBasic* b = yes ? static_cast<Twb_GrBasic*>(wb_OKCancelForm->OKButton) : wb_OKCancelForm->CancelButton;
    const TPoint o = b->ScreenOrigin();
    // The click goes to the middle of the button in screen coordinates, so the answer takes the
    // same input path as a player's. The 300 ms that follow outlast the box's 250 ms, so a later
    // question does not meet the old box.
    Click(o.X + b->Width / 2, o.Y + b->Height / 2);
    Advance(300);
  }
  // An empty string means that no notice has come since the last clear, which lets a case expect
  // silence by comparing with "".
  std::string Notice() const { return Notices.empty() ? std::string() : Notices.back(); }
  // The windows are registered before the session is made from Modules, and the session is
  // installed before the shark record is filled.
  void SetUp() override {
    TCommandTest::SetUp();
    RegisterSharkWindows(Modules);
    // The shark items and the bun live on the bag's third page.
    for (uint16_t item : {kFood, kReset, kTonic, kPill, uint16_t{10004}}) Items.Define(item, 20);
    SavedScene = std::exchange(wb_SceneCtrl, &Scene2);
    SavedNotices = SetNoticeSink({[this](const std::string& Text, int) { Notices.push_back(Text); }, nullptr});
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    SessionValue(&TWorldState::wb_FShark) = TSharkRecord{};
    // The record's layout as these tests use it: a length byte and the name, then strength, speed,
    // stamina and burst at 21 to 24, satiety at 25 and free points at 29. Bytes 30 and 31 count
    // the reset and the pill taken, 32 and 33 today's trainings and games.
    auto& b = SessionValue(&TWorldState::wb_FShark).Bytes;
    b[0] = 4;
    b[1] = 'B', b[2] = 'l', b[3] = 'u', b[4] = 'e';
    b[17] = 7;  // the id
    b[21] = 50, b[22] = 25, b[23] = 100, b[24] = 60;
    b[25] = 40;  // satiety
    b[26] = 2;
    b[29] = 3;  // points
  }
  // One last frame runs while the session still exists. The global pointer is cleared before the
  // session is destroyed, so it never points at a dead object, and the sink is replaced because
  // its lambda holds this fixture.
  void TearDown() override {
    Frame();
    wb_GameSession = nullptr;
    Session.reset();
    wb_SceneCtrl = SavedScene;
    SetNoticeSink(SavedNotices);
    SessionValue(&TWorldState::wb_FShark) = TSharkRecord{};
    TCommandTest::TearDown();
  }
  // (item, value) entries of the bag's third section, tag 1.
  void Bag(const std::vector<std::pair<uint16_t, uint16_t>>& items) {
    // The section is emptied first, so an entry or an in-use state from an earlier case cannot
    // remain. An item's place in the list is its index in Entries.
    TRoleBagSection& bag = Role.Bag(3);
    bag = TRoleBagSection{};
    for (size_t i = 0; i < items.size(); ++i) bag.Entries[i] = {items[i].first, items[i].second, 1, 1, 0, 0};
    bag.Used = bag.Count = static_cast<int32_t>(items.size());
  }
  // The requests sent by opening are taken out of the queue here, so what a test reads afterwards
  // comes from its own actions. The returned window belongs to the session.
  TTol_SharkMenu& Open() {
    OpenSharkMenu();
    Frame();
    Requests.Sent();
    return *SessionSlot(&TMallState::wb_SharkMenu);
  }
  // The list entry shown in picture slot Tag (1..12) is used.
  void Use(TTol_SharkMenu& menu, int32_t tag) {
    // Tags count from 1 and the slots from 0. The handler is called directly, so a slot without an
    // item, such as tag 12, can be used as well.
    menu.FSlots[static_cast<size_t>(tag - 1)]->RightMouseDown({}, 0, 0);
    Frame();
  }
  // The five bytes that name a bag item in a request: item number, value and the tag 1 that Bag
  // gives its entries. The value must match the entry's for the expected bytes to agree.
  static std::string Ref(uint16_t item, uint16_t value = 0) { return WordToBytes(item) + WordToBytes(value) + '\x01'; }
  static std::string Hex(const std::string& bytes) { return sender_test::ToHex(bytes); }
};

TEST_F(SharkWindows, TrainAndPlayAreRefusedByHungerBeforeTiredness) {
  // Hunger is checked first: satiety 9 refuses even with ten games played, and 10 is enough. After
  // that each activity looks at its own counter alone, where 9 passes and 10 refuses.
  struct TCase {
    uint8_t Satiety, Trainings, Games;
    bool Play;
    const char* Notice;
    uint32_t Game;  // 0: none starts
  } cases[] = {
      {9, 0, 0, false, "鲨鱼肚子饿了，无法进行！", 0},
      {9, 10, 10, true, "鲨鱼肚子饿了，无法进行！", 0},
      {10, 10, 0, false, "鲨鱼今天已经很累了，不适宜再训练！", 0},
      {10, 10, 0, true, "", 58},  // ten trainings leave the play
      {10, 0, 10, true, "鲨鱼今天已经很累了，不适宜再玩游戏！", 0},
      {10, 9, 0, false, "", 57},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Satiety) + (c.Play ? " play" : " train"));
    SessionValue(&TWorldState::wb_FShark).Bytes[25] = c.Satiety;
    SessionValue(&TWorldState::wb_FShark).Bytes[32] = c.Trainings;
    SessionValue(&TWorldState::wb_FShark).Bytes[33] = c.Games;
    // An earlier case may have started a game. Without this reset its number would remain and a
    // refused case would seem to have started one.
    Scene2.FSmallGame = 0;
    Notices.clear();
    TTol_SharkMenu& menu = Open();
    if (c.Play) menu.Play();
    else menu.Train();
    Frame();
    EXPECT_EQ(Notice(), c.Notice);
    EXPECT_EQ(Scene2.FSmallGame, c.Game);
    EXPECT_EQ(menu.Visible, c.Game == 0) << "a game closes the window";
    // A refused activity sends nothing at all. For a started game the first request is compared:
    // 9F 09 for training, game 57, and 9F 0D for playing, game 58.
    const std::vector<std::string> sent = SentHex();
    if (c.Game == 0) EXPECT_TRUE(sent.empty());
    else EXPECT_EQ(sent.front(), c.Game == 57 ? "9F 09" : "9F 0D");
    menu.Close();
  }
}

TEST_F(SharkWindows, FeedingAsksPlaysSixteenFramesAndIgnoresPressesMeanwhile) {
  TTol_SharkMenu& menu = Open();
  menu.Feed();
  Frame();
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  AnswerBox(false);
  Frame();
  EXPECT_FALSE(menu.Feeding());
  EXPECT_TRUE(Requests.Sent().empty());
  menu.Feed();
  Frame();
  AnswerBox(true);
  Frame();
  // The request leaves on the confirmed answer. The declined question before it sent nothing, and
  // pressing Feed alone has not sent anything either.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9F 0C"});
  ASSERT_TRUE(menu.Feeding());
  EXPECT_EQ(menu.FFeeding->FrameDelay, 200u);
  EXPECT_EQ(menu.FFeeding->Columns * menu.FFeeding->Rows, 16);
  // The old question has to be gone by now, otherwise the check after the next press could not
  // tell a new box from the old one.
  ASSERT_FALSE(wb_OKCancelForm->Visible);
  menu.Feed();
  Frame();
  EXPECT_FALSE(wb_OKCancelForm->Visible) << "no question while it plays";
  // Sixteen frames of 200 ms last 3.2 seconds. Steps of 201 ms pass each frame's delay, and 20 of
  // them reach 4020 ms, so the loop ends even if the animation never does.
  for (int i = 0; i < 20 && menu.Feeding(); ++i) Advance(201);
  EXPECT_FALSE(menu.Feeding());
  EXPECT_TRUE(Requests.Sent().empty());
}

TEST_F(SharkWindows, RenameAndAbandon) {
  TTol_SharkMenu& menu = Open();
  menu.Rename();
  Frame();
  ASSERT_EQ(wb_TextInputForm->Prompt, "请输入新的名字");
  // An empty name is answered with a notice and no request. The later comparison proves this too,
  // since it finds the single request for "Fin".
  wb_TextInputForm->Editor->Text = "";
  wb_TextInputForm->OK();
  Frame();
  EXPECT_EQ(Notice(), "输入错误");
  menu.Rename();
  wb_TextInputForm->Editor->Text = "Fin";
  wb_TextInputForm->OK();
  Frame();
  // The name follows the two command bytes as plain characters, 46 69 6E for "Fin", without a
  // length byte.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9F 10 46 69 6E"});
  menu.Abandon();
  Frame();
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  AnswerBox(true);
  Frame();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9F 11"});
  EXPECT_FALSE(menu.Visible);
}

TEST_F(SharkWindows, TheValueTextsFollowTheRecord) {
  TTol_SharkMenu& menu = Open();
  EXPECT_EQ(menu.FValueTexts[0], "力量:50");
  EXPECT_EQ(menu.FValueTexts[3], "爆发力:60");
  EXPECT_EQ(menu.FValueTexts[5], "饱食度:40");
  EXPECT_EQ(menu.FValueTexts[6], "点数:3");
  SessionValue(&TWorldState::wb_FShark).Bytes[21] = 51;
  SessionValue(&TWorldState::wb_FShark).Bytes[29] = 2;
  // The record is changed behind the window's back, and the test asks for new texts with ShowStats
  // before it compares them.
  menu.ShowStats();
  EXPECT_EQ(menu.FValueTexts[0], "力量:51");
  EXPECT_EQ(menu.FValueTexts[6], "点数:2");
}

TEST_F(SharkWindows, ItemsAreReservedWhileInUseAndTheAnswerDecides) {
  // The bun at index 2 is no shark item and is left out. The list becomes food from index 1, food
  // from index 3, then the tonic from index 0, so picture slot 3 is the tonic.
  Bag({{kTonic, 3}, {kFood, 0}, {10004, 0}, {kFood, 1}});
  TTol_SharkMenu& menu = Open();
  ASSERT_EQ(menu.FItems.size(), 3u) << "shark items only, by item number then bag order";
  EXPECT_EQ(menu.FItems[0].Item, kFood);
  EXPECT_EQ(menu.FItems[0].BagIndex, 1);
  EXPECT_EQ(menu.FItems[2].Item, kTonic);
  Use(menu, 3);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9F 1C " + Hex(Ref(kTonic, 3))});
  // State 23 marks the bag entry as reserved until the server answers. Result 3 sets it back to 0
  // and keeps the item; result 0 removes the item.
  EXPECT_EQ(Role.Bag(3).Entries[0].State, 23);
  EXPECT_EQ(menu.FSlots[2]->Kind, 23) << "not drawn while in use";
  // Refused: back in the grid and free in the bag.
  menu.OnItemResult(3);
  EXPECT_EQ(Notice(), "已有服用大补丸");
  EXPECT_EQ(Role.Bag(3).Entries[0].State, 0);
  EXPECT_EQ(menu.FSlots[2]->Kind, 0);
  // Used: gone from the bag, the list rebuilt.
  Use(menu, 1);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9F 1C " + Hex(Ref(kFood))});
  menu.OnItemResult(0);
  // The used entry is emptied in place and the entries behind it do not move, which is why the
  // remaining food still has bag index 3.
  EXPECT_EQ(Role.Bag(3).Entries[1].Item, 0);
  ASSERT_EQ(menu.FItems.size(), 2u);
  EXPECT_EQ(menu.FItems[0].BagIndex, 3);
  // Beyond the list, and an answer with nothing selected, do nothing.
  Use(menu, 12);
  EXPECT_TRUE(Requests.Sent().empty());
  menu.OnItemResult(0);
  EXPECT_EQ(menu.FItems.size(), 2u);
  menu.OnItemResult(9);
  EXPECT_EQ(menu.FItems.size(), 2u);
}

TEST_F(SharkWindows, ThePillsAreCountedAndRefusedOnTheClient) {
  // TakenAt is the record byte that counts the item: 30 for the reset, refused from 1 on, and 31
  // for the pill, refused from 10 on. The values 0 and 9 are the last that still open the window.
  struct TCase {
    uint16_t Item;
    size_t TakenAt;
    uint8_t Taken;
    const char* Refusal;  // empty: the attribute window opens
    uint8_t Mode;
  } cases[] = {
      {kReset, 30, 1, "你的鲨鱼已经服用过属性重整丹", 0},
      {kReset, 30, 0, "", 2},
      {kPill, 31, 10, "你的鲨鱼已经吃过10颗鲨鱼乾坤丹...", 0},
      {kPill, 31, 9, "", 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Item) + " taken " + std::to_string(c.Taken));
    Bag({{c.Item, 5}});
    SessionValue(&TWorldState::wb_FShark).Bytes[30] = SessionValue(&TWorldState::wb_FShark).Bytes[31] = 0;
    SessionValue(&TWorldState::wb_FShark).Bytes[c.TakenAt] = c.Taken;
    Notices.clear();
    TTol_SharkMenu& menu = Open();
    Use(menu, 1);
    EXPECT_EQ(Notice(), c.Refusal);
    // The window object can remain from an earlier case while closed, so its existence alone does
    // not show that this use opened it.
    const bool opened = SessionSlot(&TMallState::wb_SharkPoint) && SessionSlot(&TMallState::wb_SharkPoint)->Visible;
    EXPECT_EQ(opened, *c.Refusal == 0);
    EXPECT_EQ(Role.Bag(3).Entries[0].State, opened ? 23 : 0);
    if (!opened) continue;
    TTol_SharkPoint& point = *SessionSlot(&TMallState::wb_SharkPoint);
    EXPECT_EQ(point.FMode, c.Mode);
    EXPECT_EQ(point.FItemReference, Ref(c.Item, 5));
    // Cancelled: the item is free again and nothing went out.
    point.Close();
    Frame();
    EXPECT_EQ(Role.Bag(3).Entries[0].State, 0);
    EXPECT_TRUE(Requests.Sent().empty());
    // Confirmed and used: the pill is counted.
    Use(menu, 1);
    // Lowering comes first because these modes start without a free point, and a raise would have
    // nothing to spend. Strength goes from 50 to 49 (31 in hex) and speed from 25 to 26 (1A),
    // which gives the bytes compared below.
    point.Lower(0);
    point.Raise(1);
    point.Confirm();
    EXPECT_EQ(SentHex(), std::vector<std::string>{"9F 1D " + Hex(Ref(c.Item, 5)) + " 31 1A 64 3C"});
    EXPECT_EQ(Role.Bag(3).Entries[0].State, 23) << "held until the answer";
    menu.OnItemResult(0);
    // The counter rises with the server's answer 0 and not with the confirmation, so a refused
    // item is not counted as taken.
    EXPECT_EQ(SessionValue(&TWorldState::wb_FShark).Bytes[c.TakenAt], c.Taken + 1);
    EXPECT_EQ(Role.Bag(3).Entries[0].Item, 0);
  }
}

TEST_F(SharkWindows, ModeZeroPlacesTheUnallocatedPointsOnly) {
  Open();
  OpenSharkPoint(0, 0, std::string());
  TTol_SharkPoint& point = *SessionSlot(&TMallState::wb_SharkPoint);
  EXPECT_EQ(point.FTitle, "调整属性");
  EXPECT_EQ(point.FFree, 3);
  point.Lower(1);
  // In this mode a value cannot go below what the record holds; Lower takes back points placed
  // since the window opened.
  EXPECT_EQ(point.FCurrent[1], 25) << "nothing placed there to take back";
  point.Confirm();
  EXPECT_TRUE(Requests.Sent().empty()) << "unchanged: nothing sent";
  EXPECT_FALSE(point.Visible);
  OpenSharkPoint(0, 0, std::string());
  // Four raises meet three free points: two go to strength, 50 to 52, one to speed, 25 to 26, and
  // the fourth has no effect.
  for (int i = 0; i < 4; ++i) point.Raise(i < 2 ? 0 : 1);
  EXPECT_EQ(point.FCurrent[0], 52);
  EXPECT_EQ(point.FCurrent[1], 26);
  EXPECT_EQ(point.FFree, 0);
  point.Raise(3);
  EXPECT_EQ(point.FCurrent[3], 60) << "no point left";
  point.Confirm();
  // The four new values follow the command, 34 1A 64 3C for 52, 26, 100 and 60, and then a zero
  // byte that the pill's request 9F 1D does not have. No item reference is sent.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9F 12 34 1A 64 3C 00"});
  EXPECT_TRUE(SessionSlot(&TMallState::wb_SharkMenu)->Visible);
}

TEST_F(SharkWindows, ModeOneMovesOnlyWhatTheAllowanceLets) {
  Open();
  // The second argument is the allowance: one point may be moved from one value to another.
  OpenSharkPoint(1, 1, Ref(kPill));
  TTol_SharkPoint& point = *SessionSlot(&TMallState::wb_SharkPoint);
  EXPECT_EQ(point.FTitle, "鲨鱼乾坤丹");
  point.Raise(1);
  EXPECT_EQ(point.FCurrent[1], 25) << "no free point yet";
  point.Lower(0);
  EXPECT_EQ(point.FCurrent[0], 49);
  point.Lower(2);
  EXPECT_EQ(point.FCurrent[2], 100) << "the allowance is taken";
  // A lowered point that has found no new place blocks the confirmation. The window stays open, so
  // the point can still be placed.
  point.Confirm();
  EXPECT_EQ(Notice(), "尚有点数未分配！");
  EXPECT_TRUE(point.Visible);
  point.Raise(1);
  point.Lower(2);
  EXPECT_EQ(point.FCurrent[2], 100) << "a second point may not leave";
  EXPECT_FALSE(point.CanMoveAgain());
  // Taking back a raised point is not a new move. Speed returns from 26 to 25 and the point is
  // free again, so the allowance stays used but the raise can be repeated.
  point.Lower(1);
  EXPECT_EQ(point.FCurrent[1], 25) << "a raised one comes back";
  point.Raise(1);
  point.Confirm();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9F 1D " + Hex(Ref(kPill)) + " 31 1A 64 3C"});
}

TEST_F(SharkWindows, ModeTwoHoldsItsFloorsAndCapsAsRealNumbers) {
  Open();
  OpenSharkPoint(2, 0, Ref(kReset));
  TTol_SharkPoint& point = *SessionSlot(&TMallState::wb_SharkPoint);
  EXPECT_EQ(point.FTitle, "属性重整丹");
  // Burst 60: down to 48, the lowering from 49 allowed.
  for (int i = 0; i < 20; ++i) point.Lower(3);
  // The limit is 0.8 x 60 = 48 and is compared with the value before the step: 49 is above it and
  // may fall to 48, where lowering stops. Twelve of the twenty calls take effect, hence 12 free
  // points.
  EXPECT_EQ(point.FCurrent[3], 48);
  EXPECT_EQ(Notice(), "已达调整限制");
  EXPECT_EQ(point.FFree, 12);
  // 100 never rises, without a word.
  Notices.clear();
  point.Raise(2);
  EXPECT_EQ(point.FCurrent[2], 100);
  EXPECT_EQ(Notice(), "");
  // Stamina 100: down to 80.
  for (int i = 0; i < 30; ++i) point.Lower(2);
  EXPECT_EQ(point.FCurrent[2], 80);
  EXPECT_EQ(point.FFree, 32);
  // Strength 50: up to 61, the raise from 60 still allowed.
  Notices.clear();
  for (int i = 0; i < 15; ++i) point.Raise(0);
  // The value before the step is tested here as well: 60 is the limit for a start of 50 and still
  // passes, so the result is one above it. Eleven raises bring the free points from 32 to 21.
  EXPECT_EQ(point.FCurrent[0], 61);
  EXPECT_EQ(Notice(), "已达调整限制");
  // Speed 25: up to 36 (1.4 times), down to the floor of 20 before its 60 %.
  for (int i = 0; i < 15; ++i) point.Raise(1);
  // Again one above the limit: 1.4 x 25 = 35, and the raise from 35 is allowed. Eleven more points
  // are spent, which leaves 10.
  EXPECT_EQ(point.FCurrent[1], 36);
  Notices.clear();
  for (int i = 0; i < 20; ++i) point.Lower(1);
  // 60 % of 25 would be 15, but the fixed floor of 20 comes first and has its own notice. The
  // sixteen points from 36 down to 20 make 10 + 16 = 26 free points.
  EXPECT_EQ(point.FCurrent[1], 20);
  EXPECT_EQ(Notice(), "已达属性下限");
  EXPECT_EQ(point.FFree, 26);
  point.Confirm();
  EXPECT_EQ(Notice(), "尚有点数未分配！");
}

}  // namespace shark_windows_test
