// The little-ghost window in a game session of its own: naming through the item,
// the hunger bar and its warnings, discarding, and the fodder grid of the pet's
// stage with feeding.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/pets/B_DevilForm.h"
#include "hud/CommandFixture.h"
#include "support/LeBytes.h"
#include "support/LentItemRecords.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "ui/Editor.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/kits/TB_ItemGrid.h"
#include "world/LittleGhostLink.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/pets/PetsState.h"

// Declared outside the unnamed namespace so that it links to the real function; inside, it would
// name a different one local to this file.
void RegisterPets(TGameModule& m);

namespace {

// Runs the pet handlers against a session of its own, without a server: tests dispatch incoming
// messages by hand and read back the bytes sent. Modules keeps a reference to Handlers, so
// Handlers must stay declared before it.
struct LittleGhost : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  TSessionContext Context;
  std::unique_ptr<TGameSession> Session;
  TLentItemRecords Records{300};

  void SetUp() override {
    TCommandTest::SetUp();
    // The buttons' pictures, opaque over their strips so that a click lands.
    int no = 400;
    for (const char* key : {"pad008", "pad008s", "pad022", "pad022s", "sghost01"}) {
      // Each key takes the next picture number from 400 on, and the opaque area is filed under
      // that same number, which is why the increment waits for the second line.
      Paint.Numbers[key] = no;
      Paint.Opaque[no++] = {TRect{0, 0, 500, 400}};
    }
    RegisterPets(Modules);
    // The session is built from Modules, so the pets have to be registered first.
    Session = std::make_unique<TGameSession>(Modules);
    // The global only borrows the pointer; Session owns the object.
    wb_GameSession = Session.get();
    // Twenty is the lowest level that may keep a ghost, so tests start just allowed.
    Role.FBasicSkills[8].Level = 20;
    for (uint16_t fodder : {46010, 46011, 46012}) Records.Define(fodder, 20);
    Records.Define(TB_DevilForm::kGhostItem, 35);
  }
  void TearDown() override {
    // The global is cleared before the session dies, so that nothing reaches a destroyed session
    // through it.
    wb_GameSession = nullptr;
    Session.reset();
    TCommandTest::TearDown();
  }
  // The first byte after the message code selects the action: 51 carries the pet's name, 50 its
  // state, whose own first byte is 1 for growth and 3 for hunger.
  void Send183(uint8_t sub, const std::string& rest) { Handlers.Dispatch(Context, 183, U8(sub) + rest); }
  // A button ignores a second press while its pressed frame shows (250 ms).
  void ClickOn(const Twb_GrBasic* w) {
    const TPoint o = w->ScreenOrigin();
    Click(o.X + w->Width / 2, o.Y + w->Height / 2);
    Advance(300);
  }
  void Type(const std::string& text) {
    // A failed assertion here leaves only this helper; the calling test runs on.
    ASSERT_TRUE(wb_TextInputForm->Visible);
    wb_TextInputForm->Editor->SetText(text);
    wb_TextInputForm->PressOK();
    Advance(300);
  }
  // A named pet of the growth given, its window shown.
  TB_DevilForm& Named(uint16_t growth) {
    // The name has to arrive before the item is used, since an unnamed pet brings up the name
    // prompt instead of the window.
    Send183(51, "Gui");
    Send183(50, U8(1) + U16(growth));
    UseLittleGhostItem();
    Frame();
    // The reference is good only while the window exists; after a discard or a death, look at the
    // slot again.
    return *SessionSlot(&TPetsState::wb_DevilForm);
  }
};

TEST_F(LittleGhost, NamingThroughTheItem) {
  Role.FBasicSkills[8].Level = 19;
  UseLittleGhostItem();
  EXPECT_EQ(LastNotice(), "基毒等级未达二十级，不能饲养小鬼");
  EXPECT_EQ(SessionSlot(&TPetsState::wb_DevilForm), nullptr);
  Role.FBasicSkills[8].Level = 20;
  struct Case {
    const char* What;
    std::string Typed;
    std::string Sent;
    const char* Notice;
    bool Stays;
  };
  // Five double-byte characters fit; six do not, and an unnamed pet's window goes.
  const std::string ten = "\xB9\xED\xB9\xED\xB9\xED\xB9\xED\xB9\xED";
  // The accepted name comes last because its window must still be waiting when the server's answer
  // is sent below. The refused ones drop theirs, so each round starts afresh.
  const Case cases[] = {
      {"twelve bytes", ten + "\xB9\xED", "", "文字长度超出限制", false},
      {"nothing", "", "", "请输入文字", false},
      {"ten bytes", ten, "97 28 B9 ED B9 ED B9 ED B9 ED B9 ED", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Log.FMessages.clear();
    // Reading the sent messages also empties the list, so this call discards whatever came before
    // the step under test.
    SentHex();
    UseLittleGhostItem();
    ASSERT_NE(SessionSlot(&TPetsState::wb_DevilForm), nullptr);
    EXPECT_EQ(wb_TextInputForm->Prompt, "请输入小鬼的名称(最大五个中文字或十个英文字)");
    Type(c.Typed);
    // No message means an empty list, which differs from a list holding one empty string.
    EXPECT_EQ(SentHex(), c.Sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Sent});
    EXPECT_EQ(LastNotice(), c.Notice);
    EXPECT_EQ(SessionSlot(&TPetsState::wb_DevilForm) != nullptr, c.Stays);
  }
  Send183(51, ten);
  EXPECT_EQ(LastNotice(), "设定小鬼名字成功");
  // Named: the item shows the window; renaming sends the other code.
  UseLittleGhostItem();
  Frame();
  ASSERT_NE(SessionSlot(&TPetsState::wb_DevilForm), nullptr);
  EXPECT_TRUE(SessionSlot(&TPetsState::wb_DevilForm)->Visible);
  ClickOn(SessionSlot(&TPetsState::wb_DevilForm)->FRenameButton);
  Type("Abc");
  // Renaming sends 2A where the first naming sent 28; the name's bytes follow without a length.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"97 2A 41 62 63"});
  ClickOn(SessionSlot(&TPetsState::wb_DevilForm)->FRenameButton);
  Type(ten + "AB");
  EXPECT_EQ(SentHex(), std::vector<std::string>{});
  EXPECT_EQ(LastNotice(), "文字长度超出限制");
  EXPECT_NE(SessionSlot(&TPetsState::wb_DevilForm), nullptr) << "a named pet keeps its window";
}

TEST_F(LittleGhost, HungerDrawsTheBarWarnsAndStarves) {
  TB_DevilForm& form = Named(10);
  struct Case {
    uint8_t Hunger;
    // The full bar is 167 wide at hunger 24, and fractions go up in these cases: 12 gives 83.5 and
    // so 84, 1 gives 6.96 and so 7.
    int32_t Width;
    // The warning starts at 6; 7 is still silent.
    bool Warns;
  } const cases[] = {{24, 167, false}, {12, 84, false}, {7, 49, false}, {6, 42, true}, {1, 7, true}};
  for (const Case& c : cases) {
    // Without clearing, a silent step would find the previous warning as its last notice.
    Log.FMessages.clear();
    Send183(50, U8(3) + U8(c.Hunger));
    EXPECT_EQ(form.FHungerWidth, c.Width) << int{c.Hunger};
    EXPECT_EQ(LastNotice(), c.Warns ? "Gui说：我饿扁了，快给我东西吃" : "") << int{c.Hunger};
  }
  SentHex();
  Send183(50, U8(3) + U8(0));
  EXPECT_EQ(LastNotice(), "饥饿度已达零，小鬼死亡");
  // Starving sends the same message as discarding, here without asking, and the window is gone
  // afterwards, so form must not be used again.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"97 29"});
  EXPECT_EQ(SessionSlot(&TPetsState::wb_DevilForm), nullptr);
}

TEST_F(LittleGhost, DiscardAsksFirst) {
  TB_DevilForm& form = Named(10);
  SentHex();
  ClickOn(form.FDiscardButton);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要丢弃小鬼？");
  wb_OKCancelForm->Cancel();
  Frame();
  // Cancelling sends nothing and keeps the window, so form can be clicked again.
  EXPECT_TRUE(SentHex().empty());
  ClickOn(form.FDiscardButton);
  wb_OKCancelForm->OK();
  Frame();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"97 29"});
  EXPECT_EQ(SessionSlot(&TPetsState::wb_DevilForm), nullptr);
}

TEST_F(LittleGhost, TheGridHoldsTheStagesFodderAndFeedingSendsIt) {
  // The tags 1 to 12 tell otherwise equal fodder apart, so the message shows which piece was fed.
  for (uint8_t tag = 1; tag <= 12; ++tag) Role.AddBagItem(46012, 5, 0, tag);
  Role.AddBagItem(46011, 5, 0, 1);
  Role.AddBagItem(46010, 5, 0, 1);
  TB_DevilForm& form = Named(10);
  // Fourteen pieces are in the bag, but growth 10 takes only 46012, which leaves twelve.
  ASSERT_EQ(form.FGrid->Count(), 12);
  EXPECT_EQ(form.FScroll->RowCount, 3);
  for (const TB_GridEntry& e : form.FGrid->Entries) {
    EXPECT_EQ(e.ItemNo, 46012);
  }
  SentHex();
  form.FeedItem(2);
  // BC B3 is 46012 low byte first, 05 00 the 5 given to AddBagItem, and 03 the tag of the third
  // piece, at grid index 2.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"97 2B BC B3 05 00 03"});
  // The piece leaves grid and bag at once, with no answer from the server dispatched.
  EXPECT_EQ(form.FGrid->Count(), 11);
  EXPECT_EQ(Role.CountBagItem(46012), 11);
  // An entry the item bar holds is not fed and keeps its cell.
  Role.Bag(3).Entries[0].State = 20;
  form.FeedItem(0);
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(form.FGrid->Count(), 11);
  EXPECT_EQ(Role.Bag(3).Entries[0].Item, 46012);
  // The mature pet eats its own fodder only.
  form.Close();
  Frame();
  TB_DevilForm& mature = Named(432);
  // Growth 432 takes only 46010, though eleven pieces of 46012 and one of 46011 are still in the
  // bag.
  ASSERT_EQ(mature.FGrid->Count(), 1);
  EXPECT_EQ(mature.FGrid->GetItem(0).ItemNo, 46010);
}

}  // namespace
