// What the seeking, hunting and wishing prompts and the guardian-deity lists send,
// refuse and leave behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ListPopFixture.h"
#include "engine/util/GameNotice.h"
#include "hud/CommandForm.h"
#include "items/ItemUseChecks.h"
#include "items/ItemUsePrompts.h"
#include "net/CheckKeys.h"
#include "support/ByteString.h"
#include "ui/Cursor.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/RequestCapture.h"
#include "world/Role.h"

namespace {

// The guardian-deity slots the contest messages keep, as the stage answers for them.
struct TDeitySlots {
  // The handler captures this, so the object has to stay where it was built. Slots 1 and 2 are
  // answered with Found set even when the slot is empty; for other numbers the event is left as it
  // came.
  explicit TDeitySlots(TGameModule& Modules)
      : Answer(Modules, [this](TGuardianDeityAsked& e) {
          if (e.Slot < 1 || e.Slot > 2) return;
          e.Deity = Slots[e.Slot];
          e.Found = true;
        }) {}
  // Indexed by slot number, so element 0 stays unused. Being declared before Answer, the slots are
  // destroyed after it and outlive the handler that reads them.
  TUiDeity Slots[3];
  TEventAnswer<TGuardianDeityAsked> Answer;
};

class ItemUsePromptsTest : public ListPopTest {
 protected:
  // The inherited Game has already pointed the role, player and figure globals at its own objects.
  // They are pointed here at this fixture's, so the tests must fill Role, Mans and Players and not
  // the ones inside Game.
  void SetUp() override {
    ListPopTest::SetUp();
    wb_Role1 = Role.get();
    wb_ManManager = &Mans;
    Mans.FOwnMan = Mans.GetByIndex(Mans.AddMan(5000));
    wb_PlayerManager = &Players;
    wb_CommandForm = &Panel;
    wb_TextInputForm = &Prompt;
    wb_Cursor = &Cursor;
    // Notices land in a vector instead of on the screen. The sink that was there before is kept so
    // that TearDown can put it back.
    SavedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    // Slot 0 is left free, so lookups walk past a hole.
    Players.AddPlayer(1);
    // The four bytes of each id differ, so a request shows their order: 0x01020304 goes out as 04
    // 03 02 01.
    Player(0x01020304, "Alpha");
    Player(0x0A0B0C0D, "Me");
    Players.RemovePlayer(1);
    // Ties the own figure to "Me", which is how the hunt can tell that the player named is
    // oneself. The index is looked up by id after the removal.
    Mans.FOwnMan->FPlayer = Players.GetByIndex(Players.IndexOfId(0x0A0B0C0D));
    Item(1, 48021, "seek");
  }
  // The own figure lets go of its player first: Players is declared after Mans and so is destroyed
  // before it. The base comes last and puts the item tables back.
  void TearDown() override {
    Mans.FOwnMan->FPlayer = nullptr;
    SetNoticeSink(SavedSink);
    wb_Cursor = nullptr;
    wb_TextInputForm = nullptr;
    wb_CommandForm = nullptr;
    wb_PlayerManager = nullptr;
    wb_ManManager = nullptr;
    wb_Role1 = nullptr;
    ListPopTest::TearDown();
  }
  void Player(int32_t id, const std::string& name) {
    Players.GetByIndex(Players.AddPlayer(id))->SetName(name);
  }

  TDeitySlots Deities{Game.World.Modules};
  std::unique_ptr<Twb_Role> Role = std::make_unique<Twb_Role>();
  Twb_ManManager Mans;
  Twb_PlayerManager Players;
  Twb_CommandForm Panel;
  Twb_TextInputForm Prompt;
  Twb_Cursor Cursor;
  TRequestCapture Requests;
  std::vector<std::string> Notices;
  TNoticeSink SavedSink;
};

TEST_F(ItemUsePromptsTest, SeekSendsForAKnownPlayerAndSpendsOneItemOfTheUsedTag) {
  // Two pieces with tag 7, the same tag as the pending one, so a successful seek can be seen to
  // take exactly one.
  ASSERT_TRUE(Role->AddBagItem(48021, 0, 0, 7));
  ASSERT_TRUE(Role->AddBagItem(48021, 0, 0, 7));
  Panel.FPendingItemTag = 7;
  struct TCase {
    const char* What;
    bool Ok;
    std::string Name;
    std::vector<std::string> Sent;
    std::vector<std::string> Notices;
    int32_t Left;
  };
  // The rows share one bag and run in order, so Left is a running count: 2 after the unknown name,
  // 2 after the cancel, 1 after the send. The request is two leading bytes, the player's id with
  // its low byte first, then the tag 7. The name "aLPHA" finds "Alpha", so letter case does not
  // matter here.
  const std::vector<TCase> cases{
      {"unknown", true, "Nobody", {}, {"此人目前不在线上"}, 2},
      {"cancelled", false, "Alpha", {}, {}, 2},
      {"any case", true, "aLPHA", {ByteString({0xA3, 0x0E, 0x04, 0x03, 0x02, 0x01, 7})}, {}, 1},
  };
  for (const TCase& c : cases) {
    Notices.clear();
    itemprompts::SeekPlayerEntered(c.Ok, c.Name);
    EXPECT_EQ(Requests.Take(), c.Sent) << c.What;
    EXPECT_EQ(Notices, c.Notices) << c.What;
    EXPECT_EQ(Role->CountBagItem(48021), c.Left) << c.What;
  }
}

TEST_F(ItemUsePromptsTest, HuntSendsTheRememberedOrderForTheExactNameOnly) {
  // The remembered item, value and tag form the tail of the request: 48036 is 0xBBA4 and goes out
  // as A4 BB, 0x0102 as 02 01, then 9.
  Role->FHuntItem = {48036, 0x0102, 9};
  struct TCase {
    const char* What;
    bool Ok;
    std::string Name;
    std::vector<std::string> Sent;
    std::vector<std::string> Notices;
  };
  // Naming oneself ends silently, with neither request nor notice. Unlike the seek, the name must
  // match in case: "alpha" is reported as not online although "Alpha" is known.
  const std::vector<TCase> cases{
      {"oneself", true, "Me", {}, {}},
      {"cancelled", false, "Alpha", {}, {}},
      {"other case", true, "alpha", {}, {"alpha不在线上..."}},
      {"found", true, "Alpha", {ByteString({0x9E, 0x57, 0x04, 0x03, 0x02, 0x01, 0xA4, 0xBB, 0x02, 0x01, 9})}, {}},
  };
  for (const TCase& c : cases) {
    Notices.clear();
    itemprompts::HuntPlayerEntered(c.Ok, c.Name);
    EXPECT_EQ(Requests.Take(), c.Sent) << c.What;
    EXPECT_EQ(Notices, c.Notices) << c.What;
  }
}

TEST_F(ItemUsePromptsTest, WishKeepsThirtyTwoBytesAndArmsTheWishPointer) {
  struct TCase {
    const char* What;
    bool Ok;
    std::string Text;
    std::string Wish;  // the panel's wish afterwards
    int32_t Kind;      // the cursor's kind afterwards
    int32_t Limit;     // the editor's limit afterwards
  };
  const std::string longWish(40, 'w');
  // Limit tells how the prompt ended: blank or empty text leaves the editor at the wish limit,
  // while a cancel or an accepted wish puts the general prompt limit back. Three spaces count as
  // blank, yet the spaces around "hope" are kept. The 40 letters are cut to 32.
  const std::vector<TCase> cases{
      {"blanks", true, "   ", "", 0, itemprompts::kWishLimit},
      {"empty", true, "", "", 0, itemprompts::kWishLimit},
      {"cancelled", false, "hope", "", 0, itemprompts::kPromptLimit},
      {"long", true, longWish, std::string(32, 'w'), 58, itemprompts::kPromptLimit},
      {"padded", true, " hope ", " hope ", 58, itemprompts::kPromptLimit},
  };
  for (const TCase& c : cases) {
    // Text, pointer and limit are set back for each row, so what is found afterwards was left by
    // that row alone.
    Panel.FPendingText.clear();
    Cursor.SetKind(0);
    Prompt.Editor->SetMaxLength(itemprompts::kWishLimit);
    itemprompts::WishEntered(c.Ok, c.Text);
    EXPECT_EQ(Panel.FPendingText, c.Wish) << c.What;
    EXPECT_EQ(Cursor.Kind, c.Kind) << c.What;
    EXPECT_EQ(Prompt.Editor->MaxLength, c.Limit) << c.What;
    // An accepted wish arms the pointer for a single use and leaves no click action from an
    // earlier one.
    if (c.Kind == 58) {
      EXPECT_EQ(Cursor.OneShot, 1) << c.What;
      EXPECT_FALSE(Cursor.ClickAction) << c.What;
    }
  }
  // Entering a wish sends nothing by itself; the text waits in the panel.
  EXPECT_TRUE(Requests.Take().empty());
}

TEST_F(ItemUsePromptsTest, WishFromTheItemBarEmptiesItsSlot) {
  Role->FItemBar[3].Item = 58108;
  Role->FItemBar[3].Set = 1;
  // The cursor remembers which bar slot the item came from. Accepting the wish empties that slot
  // and sets the number to 255, so the slot is not taken for the source of a later use.
  Cursor.ShortcutSlot = 3;
  itemprompts::WishEntered(true, "hope");
  EXPECT_EQ(Role->FItemBar[3].Item, 0);
  EXPECT_EQ(Cursor.ShortcutSlot, 255);
  EXPECT_EQ(Cursor.Kind, 58);
}

TEST_F(ItemUsePromptsTest, DeityListsShowTheOccupiedSlotsAndTheLevelListStopsAtTen) {
  // Each record holds the deity, its level and its devotion: deity 2 at level 10 with devotion
  // 100, deity 6 at level 3 with 40.
  Deities.Slots[1] = {2, 10, 100};
  Deities.Slots[2] = {6, 3, 40};
  itemprompts::ListDeityDevotion(Form);
  EXPECT_EQ(Form.FSubTitle, " 守护神    虔诚度");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"水  神    100/100", "土地公    40/100"}));
  // Full devotion does not stop a pick, so both rows send. Row 3 does not exist and sends nothing,
  // which leaves two requests.
  Form.FOnChoose(1);
  Form.FOnChoose(2);
  Form.FOnChoose(3);
  EXPECT_EQ(Requests.Take(), (std::vector<std::string>{ByteString({0x31, 0xAC, 0xA4, 0x91, 1}), ByteString({0x31, 0xAC, 0xA4, 0x91, 2})}));
  // The list is closed before the next one is built, since an open list refuses a new one.
  Form.CloseList();

  itemprompts::ListDeityLevel(Form);
  EXPECT_EQ(Form.FSubTitle, " 守护神    等级");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"水  神    10/10", "土地公    3/10"}));
  // Level 10 is the top, so this pick gives a notice in place of a request; the deity at level 3
  // on row 2 still sends.
  Form.FOnChoose(1);
  EXPECT_TRUE(Requests.Take().empty());
  EXPECT_EQ(Notices, std::vector<std::string>{"守护神等级已达上限"});
  Form.FOnChoose(2);
  EXPECT_EQ(Requests.Take(), std::vector<std::string>{ByteString({0x31, 0xAC, 0xDA, 0x91, 2})});
  Form.CloseList();

  // An empty first slot leaves the second deity on row 1.
  Deities.Slots[1] = {};
  itemprompts::ListDeityLevel(Form);
  EXPECT_EQ(Rows(), std::vector<std::string>{"土地公    3/10"});
  // Row 1 now stands for slot 2, and the last byte sent is 2: the request carries the slot and not
  // the row.
  Form.FOnChoose(1);
  EXPECT_EQ(Requests.Take(), std::vector<std::string>{ByteString({0x31, 0xAC, 0xDA, 0x91, 2})});
}

TEST_F(ItemUsePromptsTest, DoublingAsksForTheRowsMaterialAndSendsItOnOk) {
  Twb_OKCancelForm confirm;
  // The form is a local, so the global is set back to null before the test returns.
  wb_OKCancelForm = &confirm;
  Item(2, 30401, "铁矿");
  Form.FRowValues = {30400, 30401};
  // Rows count from 1 and values from 0, so row 2 asks about 30401. That is 0x76C1, sent as C1 76
  // once OK is pressed.
  itemprompts::PickDoubling(Form, 2);
  EXPECT_EQ(confirm.Prompt, "确定要加倍吗?(铁矿)");
  confirm.OK();
  EXPECT_EQ(Requests.Take(), std::vector<std::string>{ByteString({0x9E, 0x4F, 0xC1, 0x76})});
  itemprompts::PickDoubling(Form, 2);
  confirm.Cancel();
  // The old question is wiped first, so the empty prompt afterwards proves that row 3, past the
  // two values, asked nothing.
  confirm.Prompt.clear();
  itemprompts::PickDoubling(Form, 3);
  EXPECT_TRUE(confirm.Prompt.empty());
  EXPECT_TRUE(Requests.Take().empty());
  wb_OKCancelForm = nullptr;
}

TEST_F(ItemUsePromptsTest, ConfirmedManualOrDollUsesItsConsumableEntry) {
  struct TKeys final : ICheckKeys {
    int Modulus() const override { return 7; }
    uint8_t CheckByte(int k) const override { return static_cast<uint8_t>(0x60 + k); }
    double RunningValue() const override { return 1234.9; }
  } keys;
  Requests.SetCheckKeys(&keys);
  Role->Bag(3).Entries[4] = TRoleBagEntry{};
  Role->Bag(3).Entries[4].Item = 37114;
  Role->Bag(3).Entries[4].Wear = 6;
  // Used is 5 so that index 4 lies within the filled part of the section.
  Role->Bag(3).Used = 5;
  // Declining sends nothing. Confirming as a doll or as a manual gives the same first seven bytes:
  // 37114 is 0x90FA, sent as FA 90, then value 0, wear 6 and one piece.
  itemprompts::UseRestoreDollConfirmed(false, 4);
  EXPECT_TRUE(Requests.Take().empty());
  itemprompts::UseRestoreDollConfirmed(true, 4);
  const std::vector<std::string> doll = Requests.Take();
  itemprompts::UseManualConfirmed(true, 4);
  const std::vector<std::string> manual = Requests.Take();
  ASSERT_EQ(doll.size(), 1u);
  ASSERT_EQ(manual.size(), 1u);
  // The use request names the entry (item, value, wear) and one piece; the serial
  // after it counts requests.
  EXPECT_EQ(doll[0].substr(0, 7), ByteString({0x0B, 0xFA, 0x90, 0, 0, 6, 1}));
  EXPECT_EQ(manual[0].substr(0, 7), doll[0].substr(0, 7));
}

TEST_F(ItemUsePromptsTest, GiftsOfValueThousandCannotBeGiven) {
  Form.FRowValues = {37301, 37302};
  Form.FRowValues2 = {5, 1000};
  Form.FRowValues3 = {9, 9};
  // Row 1 sends item 37301 as B5 91, value 5 as a word and tag 9. Row 2 holds the value 1000 and
  // row 3 lies past the columns, so neither adds a request.
  itemprompts::PickGift(Form, 1);
  itemprompts::PickGift(Form, 2);
  itemprompts::PickGift(Form, 3);
  EXPECT_EQ(Requests.Take(), std::vector<std::string>{ByteString({0x9F, 0x36, 0xB5, 0x91, 5, 0, 9})});

  // The hover notes a new line once; a pending tip holds it.
  struct TCase {
    int32_t Index;
    bool Pending;    // before
    int32_t Noted;   // FTipIndex after
  };
  // FTipIndex carries over from row to row: -1 notes nothing, 4 is taken, 4 again changes nothing,
  // 5 is held back while a tip is pending, and 5 is taken once none is.
  const std::vector<TCase> cases{{-1, false, -1}, {4, false, 4}, {4, false, 4}, {5, true, 4}, {5, false, 5}};
  Form.FTipIndex = -1;
  uint32_t now = 100;
  for (const TCase& c : cases) {
    Form.FTipPending = c.Pending;
    if (c.Pending) Form.FTipIndex = 4;
    itemprompts::NoteGiftHover(Form, c.Index, ++now);
    EXPECT_EQ(Form.FTipIndex, c.Noted) << c.Index;
  }
  // The clock ran from 101 to 105, and the last row noted a new line, so the time kept is 105.
  EXPECT_EQ(Form.FTipTime, now);
}

}  // namespace

namespace {

// Item 44097's attribute list for the equipped ancient weapon (value 0x0102).
TEST_F(ItemUsePromptsTest, WeaponAttributePickRaisesASetAttributeBelowTheTop) {
  Role->FEquip[5] = {18120, 0x0102, 0, 0};
  // The tables are shared beyond this test, so they are emptied before use and again at the end.
  TAttrWeaponTables& t = AttrWeaponTables();
  t = {};
  // Another weapon of the same number first: the value picks the record.
  t.Weapons[2] = {18120, 0x0999, 4, 9, 0, 0};
  // Two attributes follow the number and value: kind 11 at level 3 and kind 16 at level 10. Record
  // 7 has the same number and value with kind 12; the request carries 11, so the lower record is
  // used.
  t.Weapons[5] = {18120, 0x0102, 11, 3, 16, 10};
  t.Weapons[7] = {18120, 0x0102, 12, 1, 0, 0};
  struct TCase {
    const char* What;
    uint16_t Value;
    int32_t Choice;
    std::vector<std::string> Sent, Notices;
    bool StaysOpen;
  };
  // Kind 11 at level 3 is below the top of 10 and is sent; kind 16 at 10 gets the notice. Value
  // 0x0999 selects record 2, whose second kind is 0, meaning unset. Without a record the request
  // still goes out, just without its last byte. Choice 3 does nothing at all.
  const std::vector<TCase> cases{
      {"first attribute", 0x0102, 1, {ByteString({0x31, 0x72, 0x02, 0x01, 0x41, 0xAC, 11})}, {}, false},
      {"top level", 0x0102, 2, {}, {"该属性等级已达上限"}, true},
      {"unset", 0x0999, 2, {}, {"尚未设定武器属性"}, true},
      {"no record: no kind", 0x0555, 1, {ByteString({0x31, 0x72, 0x55, 0x05, 0x41, 0xAC})}, {}, false},
      {"no such line", 0x0102, 3, {}, {}, true},
  };
  for (const TCase& c : cases) {
    Notices.clear();
    Role->FEquip[5].Value = c.Value;
    // A real list of two rows is opened for each case, so FShown tells whether the pick closed it.
    Form.AddOption("a");
    Form.AddOption("b");
    Form.ShowList(1);
    itemprompts::PickWeaponAttribute(Form, c.Choice);
    EXPECT_EQ(Requests.Take(), c.Sent) << c.What;
    EXPECT_EQ(Notices, c.Notices) << c.What;
    EXPECT_EQ(Form.FShown, c.StaysOpen) << c.What;
    Form.CloseList();
  }
  t = {};
}

}  // namespace
