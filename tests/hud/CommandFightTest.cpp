// The fight and party commands: their refusals in order, the cursors they arm, the
// clicks on players, NPCs and carts, the spar requests, the target actions with the
// public enemy and the talisman dispels, the auction look-up and its history file,
// and the control panel's camp battles.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/ShortString.h"
#include "engine/util/FrameClock.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "platform/Random.h"
#include "support/LentItemRecords.h"
#include "support/TempFolder.h"
#include "ui/Cursor.h"
#include "ui/DialogDriver.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_OKCancelForm.h"
#include "world/FightStart.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "CommandFixture.h"

namespace {

// A scene whose fight set-up is plain to read: ground 4 / 777, the seed 4242, and the
// NPC numbers moved up as the scene controller moves them.
struct TFightScene final : TSceneState {
  std::set<int32_t> BlockedActions;
  void ForgetObject(const TObject*) override {}
  // The fight-command test puts action 1 in the set to get the silent refusal; with the set empty
  // nothing is blocked.
  bool IsActionBlockedHere(int32_t action) override { return BlockedActions.count(action) != 0; }
  void ShowTextFirework(int32_t, int32_t, const std::string&) override {}
  // Target is changed in place. Kind 0 marks an NPC and lifts its number by 100,000,000, so NPC
  // 20001 goes out as 100,020,001, while a player's id stays as it is. The fixed 4, 777 and 4242
  // reappear in the decoded attack, which shows that the request was built from this set-up.
  void PrepareFight(int32_t& target, uint8_t flag, uint8_t flag2, uint8_t kind, uint8_t value, uint8_t mode) override {
    if (!wb_FightStart) return;
    wb_FightStart->FRequest = {flag, 4, kind, flag2, value, static_cast<int8_t>(mode), 777, 4242, 0};
    if (kind == 0) target += 100'000'000;
  }
};

// Reads four bytes, lowest first: 59 1B 00 00 gives 0x1B59, which is 7001. Each char goes through
// uint8_t first, because a signed char such as 0xF6 would otherwise spread its sign over the
// higher bytes. The bounds are the caller's business: at + 3 must lie inside the message.
uint32_t U32At(const std::string& m, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(m[at + i])) << (8 * i);
  return v;
}
uint16_t U16At(const std::string& m, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(m[at]) | static_cast<uint8_t>(m[at + 1]) << 8);
}

// The fields of an attack request.
struct TAttack {
  uint32_t Target = 0;
  // Starts at -1, a value no decoded byte can have, so a message too short to decode cannot match
  // an expected list. The parentheses matter: braces would make a list of the two numbers 6 and
  // -1.
  std::vector<int> Bytes = std::vector<int>(6, -1);
  uint32_t Amount1 = 0, Amount2 = 0;
  uint16_t W1 = 0, W2 = 0;
};
TAttack DecodeAttack(const std::string& m) {
  TAttack a;
  // Code, target, six bytes, two amounts, two words, the serial and the check byte.
  EXPECT_EQ(m.size(), 28u);
  // ASSERT_EQ cannot be used in a function that returns a value, so the size check above merely
  // records its failure. This return is what keeps the reads below inside the message.
  if (m.size() < 28) return a;
  EXPECT_EQ(static_cast<uint8_t>(m[0]), 0x30);
  // The offsets follow from the field sizes: code 0, target 1, bytes 5 to 10, amounts 11 and 15,
  // words 19 and 21. The last five bytes, from 23 on, are left undecoded.
  a.Target = U32At(m, 1);
  for (size_t i = 0; i < 6; ++i) a.Bytes[i] = static_cast<uint8_t>(m[5 + i]);
  a.Amount1 = U32At(m, 11);
  a.Amount2 = U32At(m, 15);
  a.W1 = U16At(m, 19);
  a.W2 = U16At(m, 21);
  return a;
}

// Puts a fight state, a player table and an NPC table of its own behind the globals for the length
// of one test. Most click tests arm a cursor by hand and click through it, then read back the
// request or the notice. The helpers set up just enough of a figure for the commands' checks.
class CommandFight : public TCommandTestOn<TFightScene> {
 protected:
  // The player table goes in first: the own figure gets its player record from it.
  void SetUp() override {
    wb_FightStart = &Start;
    wb_PlayerManager = &Players;
    wb_NPCManager = &Npcs;
    TCommandTestOn::SetUp();
  }
  void TearDown() override {
    // The globals are cleared while the members they point to still exist; those are destroyed
    // with the fixture, after TearDown.
    wb_NPCManager = nullptr;
    wb_PlayerManager = nullptr;
    wb_FightStart = nullptr;
    TCommandTestOn::TearDown();
  }

  // AddMan of the manager yields an index, which is turned into the figure here. The figure stands
  // on map 1000, the map most tests use. Its sect is written to the player record, so it is set
  // only when the figure has one, and the default 0 means no sect.
  Twb_Man* AddMan(int32_t id, int32_t x, int32_t y, uint16_t sect = 0) {
    Twb_Man* man = Mans.GetByIndex(Mans.AddMan(id));
    man->SetMapNo(1000);
    man->PlaceAt(x, y, 0);
    if (man->FPlayer) man->FPlayer->FSectId = sect;
    return man;
  }
  // Key and code are two different numbers. The key identifies this one NPC and returns in the
  // attack's second word, while the code is the number that, raised by 100,000,000, becomes the
  // attack's target. The sect is read from Byte82 of the record.
  Twb_NPC* AddNpc(uint16_t key, uint16_t code, uint8_t sect = 0) {
    Twb_NPC* npc = Npcs.GetByIndex(Npcs.AddNpc(key, code, "npc"));
    npc->FKey = key;
    npc->FRecord.Byte82 = sect;
    return npc;
  }
  void SetOwnSect(uint16_t sect) {
    if (Own->FPlayer) Own->FPlayer->FSectId = sect;
  }
  // The command, then the click of the cursor it armed on Target (when it armed one).
  void Click(TObject* target) {
    // The hover is set before the action runs, since the click handlers take their target from it.
    // It stays set afterwards, so a later direct call still sees the same object.
    H->Hover = target;
    if (wb_Cursor->ClickAction) wb_Cursor->ClickAction(TMouseButton::mbLeft, 0);
  }
  // Goes past RunFightCommand and its refusals, so a test can pair any cursor kind with any click
  // handler. The kind counts too: with kind 10 FightClick ignores a player, with kind 2
  // TargetClick asks first.
  void Arm(int32_t kind, void (Twb_CommandForm::*click)()) {
    wb_Cursor->SetKind(kind);
    wb_Cursor->SetClickAction([click](TMouseButton, TShiftState) { (wb_CommandForm->*click)(); });
  }
  size_t NoticeCount() const { return Log.FMessages.size(); }

  TFightStartState Start;
  Twb_PlayerManager Players;
  Twb_NPCManager Npcs;
};

// ---- The commands' own checks ----

TEST_F(CommandFight, TheFightCommandRefusesInItsOrderAndArmsTheFightCursor) {
  TLentItemRecords items(9000);
  // The expected notice for a carried charm quotes this name.
  SetShortStr(items.Define(37714, 1).Name, "护身符");
  struct TCase {
    const char* Name;
    std::function<void()> Set;
    std::string Notice;  // empty: silent
    bool Armed;
  };
  // Each row changes the clean state set at the top of the loop. The charm rows stand on both
  // sides of the limit: 299,999,999 combat experience is refused and 300,000,000 passes, even
  // though the same charm is worn.
  const std::vector<TCase> cases = {
      {"reserved number", [&] { Role.FId = 150; }, "", false},
      {"arena before jail", [&] { Scene.FMapNo = 2700; }, "比武场内只能切磋", false},
      {"jail 1802", [&] { Scene.FMapNo = 1802; }, "监狱内无法战斗", false},
      {"contest", [&] { Scene.FMapNo = 1755; }, "武林大会中无法PK", false},
      {"no-command scene", [&] { Scene.FMapNo = 4385; }, "此场景不能使用此指令", false},
      {"the fight's own headquarters", [&] { Scene.FMapNo = 9141; }, "总坛内无法战斗", false},
      {"house", [&] { Scene.FMapNo = 24500; }, "玩家的家内无法战斗", false},
      {"no private fights", [&] { Scene.FMapNo = 1721; }, "此处不能私自战斗", false},
      {"blocked by the scene", [&] { Scene.BlockedActions = {1}; }, "", false},
      {"cannot act", [&] { Own->FAction = 3; }, "目前无法攻击别人", false},
      {"carried charm, unseasoned",
       [&] {
         Role.FEquip[0].Item = 37714;
         Role.FCombatExp = 299'999'999;
       },
       "你身上有护身符 无法攻击别人", false},
      {"carried charm, seasoned",
       [&] {
         Role.FEquip[0].Item = 37714;
         Role.FCombatExp = 300'000'000;
       },
       "", true},
      {"plain", [] {}, "", true},
  };
  for (const TCase& c : cases) {
    // Everything a row may have touched is put back first. A map or charm left over from the row
    // before would raise its own refusal and hide the one being tested.
    Role.FId = 5000;
    Scene.FMapNo = 1000;
    Scene.BlockedActions.clear();
    Own->FAction = 0;
    Role.FEquip[0].Item = 0;
    Role.FCombatExp = 0;
    wb_Cursor->Reset();
    Log.FMessages.clear();
    c.Set();
    Twb_CommandForm::RunFightCommand(2000);
    EXPECT_EQ(LastNotice(), c.Notice) << c.Name;
    // Armed means both halves: cursor kind 10 and a click action behind it.
    EXPECT_EQ(wb_Cursor->Kind == 10 && static_cast<bool>(wb_Cursor->ClickAction), c.Armed) << c.Name;
  }
}

TEST_F(CommandFight, HelpCallsNeedABattleAndTwoSecondsBetween) {
  AddMan(7001, 450, 320);
  AddMan(7002, 900, 320);  // beyond the screen around the own character
  Twb_CommandForm::RunFightCommand(2002);
  EXPECT_EQ(LastNotice(), "非战斗中，不得执行本指令");
  Scene.FSceneKind = 2;
  // The clock is set against the last call by hand, so the first call comes 2001 ticks after it
  // and passes.
  Commands->FLastHelpTime = wb_NowTime;
  wb_NowTime += 2001;
  Twb_CommandForm::RunFightCommand(2002);
  const std::vector<std::string> first = SentHex();
  // 6D, the count, then each id of those around the own character.
  EXPECT_EQ(first, std::vector<std::string>{"6D 01 59 1B 00 00"});
  // Exactly 2000 after the last call is still too soon; the limit must be exceeded. The refused
  // call must not restart the wait either, because one tick more, at 2001 after the last sent
  // call, is enough for the next one.
  wb_NowTime += 2000;
  Twb_CommandForm::RunFightCommand(2002);
  EXPECT_TRUE(SentHex().empty());
  wb_NowTime += 1;
  Twb_CommandForm::RunFightCommand(2002);
  EXPECT_EQ(SentHex().size(), 1u);
  // In a party nobody is called.
  Twb_Group party;
  // A party carries its leader's id, so this makes the own character the leader.
  party.FId = Own->FId;
  Own->FGroup = &party;
  // Far more than the two seconds pass, so the silence below can come only from the party.
  wb_NowTime += 5000;
  Twb_CommandForm::RunFightCommand(2002);
  // The party is a local of this test, so the own figure must let go of it before the test ends.
  Own->FGroup = nullptr;
  EXPECT_EQ(LastNotice(), "组队无法求救");
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(CommandFight, ThreateningNeedsTheSectAndAFifthOfEssenceAndSpirit) {
  struct TCase {
    uint16_t Sect, Essence, EssenceMax, Spirit, SpiritMax;
    std::string Notice;
  };
  // The first row has full values, so the sect alone refuses it. In the last row a fifth of 104 is
  // 20.8, which counts as 20, so 20 points still pass.
  const std::vector<TCase> cases = {
      {10, 100, 100, 100, 100, "你不具备此项技能"},
      {32, 19, 100, 100, 100, "精不足"},
      {32, 20, 100, 19, 100, "神不足"},
      {32, 20, 100, 20, 100, ""},  // exactly a fifth passes
      {32, 20, 104, 20, 104, ""},  // a fifth rounds down
  };
  for (const TCase& c : cases) {
    SetOwnSect(c.Sect);
    Role.FEssence = c.Essence;
    Role.FEssenceMax = c.EssenceMax;
    Role.FSpirit = c.Spirit;
    Role.FSpiritMax = c.SpiritMax;
    Log.FMessages.clear();
    wb_Cursor->Reset();
    Twb_CommandForm::RunFightCommand(2013);
    EXPECT_EQ(LastNotice(), c.Notice) << c.Sect << " " << c.Essence << " " << c.Spirit;
    // The cursor of kind 6 must be armed exactly when there was no notice.
    EXPECT_EQ(wb_Cursor->Kind == 6, c.Notice.empty()) << c.Essence;
  }
}

TEST_F(CommandFight, WatchingSkipsTheHouseRefusalsForTheLowCharacterNumbers) {
  struct TCase {
    uint32_t Number;
    uint16_t Map;
    std::string Notice;
  };
  // Number 400 is the last one excused and 401 the first that is refused. The excuse covers the
  // headquarters and the house: on map 5102 number 400 is turned away like the rest.
  const std::vector<TCase> cases = {
      {401, 9601, "总坛内无法战斗"}, {401, 21005, "玩家的家内无法战斗"}, {400, 9601, ""},
      {400, 21005, ""},            {400, 5102, "此场景不能使用此指令"}, {401, 1000, ""},
  };
  for (const TCase& c : cases) {
    Role.FId = c.Number;
    Scene.FMapNo = c.Map;
    Log.FMessages.clear();
    wb_Cursor->Reset();
    Twb_CommandForm::RunFightCommand(2007);
    EXPECT_EQ(LastNotice(), c.Notice) << c.Number << " " << c.Map;
    EXPECT_EQ(wb_Cursor->Kind == 12, c.Notice.empty()) << c.Number << " " << c.Map;
  }
}

TEST_F(CommandFight, PartyCommandsSendByLeadership) {
  // Leadership is decided by comparing the party's id with the own id, so changing FId to 7001
  // turns the own character into a plain member without touching the member list.
  Twb_Group party;
  party.FId = Own->FId;
  Own->FGroup = &party;
  Twb_CommandForm::RunFightCommand(2011);  // the leader leaving disbands
  Twb_CommandForm::RunFightCommand(2012);
  party.FId = 7001;
  Twb_CommandForm::RunFightCommand(2011);
  Twb_CommandForm::RunFightCommand(2012);  // not the leader: silent
  Twb_CommandForm::RunFightCommand(2016);
  EXPECT_EQ(LastNotice(), "非队长或无队员");
  party.FId = Own->FId;
  // The refusal also covers a party without members, so being leader is not enough; the count has
  // to be above zero as well.
  party.FCount = 1;
  Twb_CommandForm::RunFightCommand(2016);
  Own->FGroup = nullptr;
  Twb_CommandForm::RunFightCommand(2011);  // no party: silent
  // The list covers the whole test in sending order. The two 27s are the leader's 2011 and 2012,
  // 29 is the member's 2011, and 7D 02 is the leader's 2016. The silent calls in between leave no
  // entry.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"27", "27", "29", "7D 02"}));
}

// ---- Clicks ----

TEST_F(CommandFight, TheFightClickAttacksPlayersOnlyWithTheFreeFightCursor) {
  Twb_Man* other = AddMan(7001, 402, 290);
  // The fight command's own cursor does nothing on a player.
  Arm(10, &Twb_CommandForm::FightClick);
  Click(other);
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  EXPECT_TRUE(SentHex().empty());
  // The free-fight cursor asks first.
  Arm(2, &Twb_CommandForm::TargetClick);
  Click(other);
  EXPECT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "PK其它玩家会有严重后果，确定要攻击吗？");
  // The box carries the player's id, so the answer can find the target after the mouse has moved
  // on.
  EXPECT_EQ(wb_OKCancelForm->IntTag, 7001);
  EXPECT_TRUE(SentHex().empty());
  wb_OKCancelForm->Cancel();
  // On map 1801 the attack goes at once: fight kind 1 on the player.
  Scene.FMapNo = 1801;
  Arm(2, &Twb_CommandForm::TargetClick);
  Click(other);
  // Reading the requests empties the list, so what follows sees nothing of this attack. The raw
  // bytes are taken here because DecodeAttack works on them and not on hex text.
  const std::vector<std::string> sent = Requests.Sent();
  ASSERT_EQ(sent.size(), 1u);
  const TAttack a = DecodeAttack(sent[0]);
  EXPECT_EQ(a.Target, 7001u);
  // The second byte is the fight kind, the third is 1 for a player target, and the 4 is the ground
  // from the scene's set-up. An arrest differs in the second byte, with 7.
  EXPECT_EQ(a.Bytes, (std::vector<int>{1, 1, 1, 4, 0, 1}));
  EXPECT_EQ(a.Amount1, 777u);
  EXPECT_EQ(a.Amount2, 4242u);
  // Once the attack has gone out the cursor is back to its plain kind, so the next click does not
  // attack again.
  EXPECT_EQ(wb_Cursor->Kind, 0);
}

TEST_F(CommandFight, TheFightClickSendsAnNpcByItsNumberAboveAHundredMillion) {
  struct TCase {
    const char* Name;
    uint16_t Code;
    uint8_t Sect;
    int32_t Cursor;
    bool Sent;
  };
  // Two things decide: the sect, where 10, 40 and 60 can be attacked and 41 cannot, and the code,
  // where 9999 is too low and 60040 belongs to an event station. The free cursor follows the same
  // path for a bandit, without a question.
  const std::vector<TCase> cases = {
      {"bandit, fight cursor", 20001, 10, 10, true},
      {"bandit, free cursor", 20001, 40, 2, true},
      {"sect 56..64", 20001, 60, 10, true},
      {"harmless sect", 20001, 41, 10, false},
      {"event station", 60040, 20, 10, false},
      {"low number", 9999, 20, 10, false},
  };
  uint16_t key = 1;
  for (const TCase& c : cases) {
    // Several rows share code 20001, so their targets are equal. The fresh key for each NPC is
    // what lets the W2 check below tell that the clicked one was sent.
    Twb_NPC* npc = AddNpc(key++, c.Code, c.Sect);
    Arm(c.Cursor, c.Cursor == 2 ? &Twb_CommandForm::TargetClick : &Twb_CommandForm::FightClick);
    Click(npc);
    const std::vector<std::string> sent = Requests.Sent();
    ASSERT_EQ(sent.size(), c.Sent ? 1u : 0u) << c.Name;
    if (!c.Sent) continue;
    const TAttack a = DecodeAttack(sent[0]);
    EXPECT_EQ(a.Target, 100'000'000u + c.Code) << c.Name;
    EXPECT_EQ(a.Bytes[2], 0) << c.Name;  // an NPC target
    EXPECT_EQ(a.W2, npc->FKey) << c.Name;
  }
  // The own sect's NPC is asked about with the free cursor, ignored with the other.
  SetOwnSect(20);
  Twb_NPC* brother = AddNpc(40, 20002, 20);
  Arm(10, &Twb_CommandForm::FightClick);
  Click(brother);
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  Arm(2, &Twb_CommandForm::TargetClick);
  Click(brother);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "PK同门派NPC会有严重后果，确定要攻击吗？");
  // The tag is the key 40 and not the code 20002, and the confirmation takes the same key back to
  // find the NPC.
  EXPECT_EQ(wb_OKCancelForm->IntTag, 40);
  EXPECT_TRUE(Requests.Sent().empty());
  Commands->ConfirmAttackSectNpc(true, 40);
  const std::vector<std::string> sent = Requests.Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(DecodeAttack(sent[0]).Target, 100'020'002u);
}

TEST_F(CommandFight, SparRequestsByCursorPartyAndMap) {
  TLentItemRecords items(9000);
  // The life-and-death card exists in the item table from the start, but the bag does not hold it
  // until later in the test.
  items.Define(37840, 3);
  Twb_Man* other = AddMan(7001, 402, 290);
  // The duel card.
  Arm(105, &Twb_CommandForm::SparClick);
  Click(other);
  EXPECT_EQ(wb_OzmOKCancelForm->Prompt, "等待对方回应中，需扣除一张比武帖");
  // Cursor 105 selects spar mode 2, and the request goes out while the box still waits for the
  // other player's answer.
  EXPECT_EQ(Commands->FSparMode, 2);
  EXPECT_EQ(SentHex().size(), 1u);
  wb_OzmOKCancelForm->Cancel();
  // Drops whatever closing the box may have sent, so the next check sees its own click alone.
  Requests.Sent();
  // The life-and-death arena without its card: the box says so, nothing goes.
  Scene.FMapNo = 2807;
  Arm(1, &Twb_CommandForm::SparClick);
  Click(other);
  EXPECT_EQ(wb_OzmOKCancelForm->Prompt, "没有生死帖，无法进行生死擂台赛");
  EXPECT_TRUE(SentHex().empty());
  wb_OzmOKCancelForm->Cancel();
  Requests.Sent();
  // With the card.
  Role.FBag3.Entries[0].Item = 37840;
  // The entry counts once Used covers it; the item number alone would not be found.
  Role.FBag3.Used = 1;
  Arm(1, &Twb_CommandForm::SparClick);
  Click(other);
  EXPECT_EQ(wb_OzmOKCancelForm->Prompt, "等待对方回应中，需扣除一张生死帖");
  // 9B 14 and then the opponent's id, 7001 being 59 1B 00 00.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9B 14 59 1B 00 00"});
  wb_OzmOKCancelForm->Cancel();
  Requests.Sent();
  // Oneself is no opponent.
  Arm(1, &Twb_CommandForm::SparClick);
  Click(Own);
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(CommandFight, TargetClicksSendTheirRequests) {
  Twb_Man* other = AddMan(7001, 402, 290);
  Players.GetByIndex(Players.FindOrAddPlayer(7001))->SetName("对手");
  Twb_NPC* beggarFriend = AddNpc(3, 30001, 0);
  Twb_NPC* monk = AddNpc(4, 30002, 10);
  Twb_NPC* high = AddNpc(5, 40001, 0);
  struct TCase {
    const char* Name;
    void (Twb_CommandForm::*Click)();
    TObject* Target;
    std::vector<std::string> Sent;
    std::string Notice;
  };
  // Evaluating takes players and NPCs in one field, so an NPC is raised: 30001 + 100,000,000 is
  // 0x05F65631, sent as 31 56 F6 05. Threatening, begging and alms go to NPCs alone and send the
  // bare 30001, which is 31 75 00 00. NPC 40001 gets no threat request and no notice.
  const std::vector<TCase> cases = {
      {"evaluate a player", &Twb_CommandForm::EvaluateClick, other, {"66 59 1B 00 00"}, ""},
      {"evaluate an NPC", &Twb_CommandForm::EvaluateClick, beggarFriend, {"66 31 56 F6 05"}, ""},
      {"evaluate oneself", &Twb_CommandForm::EvaluateClick, Own, {}, ""},
      {"recruit", &Twb_CommandForm::RecruitClick, other, {"2C 59 1B 00 00"}, ""},
      {"recruit oneself", &Twb_CommandForm::RecruitClick, Own, {}, "所选对象无法加入队伍"},
      {"expel a stranger", &Twb_CommandForm::ExpelClick, other, {}, "所选对象无法加入队伍"},
      {"threaten", &Twb_CommandForm::ThreatenClick, beggarFriend, {"68 31 75 00 00"}, ""},
      {"threaten a high number", &Twb_CommandForm::ThreatenClick, high, {}, ""},
      {"beg", &Twb_CommandForm::BegClick, beggarFriend, {"8F 31 75 00 00"}, ""},
      {"alms to a monk", &Twb_CommandForm::AlmsClick, monk, {}, "你找错对象了"},
      {"alms", &Twb_CommandForm::AlmsClick, beggarFriend, {"9A 31 75 00 00"}, ""},
  };
  for (const TCase& c : cases) {
    Log.FMessages.clear();
    Arm(6, c.Click);
    Click(c.Target);
    EXPECT_EQ(SentHex(), c.Sent) << c.Name;
    EXPECT_EQ(LastNotice(), c.Notice) << c.Name;
  }
  // The high-numbered NPC sent nothing, yet it is remembered, by its code 40001 and its key 5. The
  // begging and alms clicks that came later leave both values alone.
  EXPECT_EQ(Commands->FThreatNpc, 40001);
  EXPECT_EQ(Commands->FThreatNpcId, 5);
}

// ---- Target actions ----

TEST_F(CommandFight, ArrestAsksByIdAndTheAnswerAttacksThatCharacter) {
  Twb_Man* other = AddMan(7001, 402, 290);
  Twb_NPC* npc = AddNpc(3, 30001, 0);
  struct TCase {
    const char* Name;
    uint16_t Map, Sect;
    TObject* Target;
    std::string Notice;
  };
  // Each row breaks one condition and keeps the others good. An NPC and the own figure get the
  // same notice, since neither is another player.
  const std::vector<TCase> cases = {
      {"an NPC", 1000, 10, npc, "欲抓拿门派公敌请点选玩家"},
      {"an inn", 3320, 10, other, "客栈内无法攻击"},
      {"oneself", 1000, 10, Own, "欲抓拿门派公敌请点选玩家"},
      {"no sect", 1000, 0, other, "你目前未加入任何门派，不可使用抓拿公敌指令"},
  };
  for (const TCase& c : cases) {
    Scene.FMapNo = c.Map;
    SetOwnSect(c.Sect);
    Log.FMessages.clear();
    Arm(10, &Twb_CommandForm::ArrestClick);
    Click(c.Target);
    EXPECT_EQ(LastNotice(), c.Notice) << c.Name;
    EXPECT_TRUE(SentHex().empty()) << c.Name;
  }
  Scene.FMapNo = 1000;
  SetOwnSect(10);
  Arm(10, &Twb_CommandForm::ArrestClick);
  Click(other);
  // The click sends a question and no attack yet; the fight waits for StartArrestFight.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"8B 03 59 1B 00 00"});
  // The character moves to another slot before the answer: it is still the one
  // attacked, with fight kind 7.
  Mans.RemoveMan(7001);
  // 7002 is added first so that it can take the freed place. Code that had kept an index or a
  // pointer from the click would now attack 7002 or a figure that no longer exists.
  AddMan(7002, 500, 300);
  AddMan(7001, 402, 290);
  Commands->StartArrestFight();
  const std::vector<std::string> sent = Requests.Sent();
  ASSERT_EQ(sent.size(), 1u);
  const TAttack a = DecodeAttack(sent[0]);
  EXPECT_EQ(a.Target, 7001u);
  EXPECT_EQ(a.Bytes, (std::vector<int>{1, 7, 1, 4, 0, 0}));
  // Gone from the map: no fight.
  Mans.RemoveMan(7001);
  // The id is looked up again at each answer, so a character who has left gives no target and no
  // request.
  Commands->StartArrestFight();
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(CommandFight, ThePrisonFightTakesOnlyAnNpcUnderTheMouse) {
  Twb_Man* other = AddMan(7001, 402, 290);
  // No cursor is armed here: StartPrisonFight takes its target straight from the hover.
  H->Hover = other;
  Commands->StartPrisonFight();
  // A player and an NPC with a code as low as 9999 are both passed over without a request.
  H->Hover = AddNpc(9, 9999);
  Commands->StartPrisonFight();
  EXPECT_TRUE(SentHex().empty());
  H->Hover = AddNpc(12, 20005);
  Commands->StartPrisonFight();
  const std::vector<std::string> sent = Requests.Sent();
  ASSERT_EQ(sent.size(), 1u);
  const TAttack a = DecodeAttack(sent[0]);
  EXPECT_EQ(a.Target, 100'020'005u);
  EXPECT_EQ(a.W2, 12);
}

TEST_F(CommandFight, TheDispelsNameThePlayerAndSendTheirKinds) {
  Twb_Man* other = AddMan(7001, 402, 290);
  Players.GetByIndex(Players.FindOrAddPlayer(7001))->SetName("中毒者");
  H->Hover = other;
  Commands->DispelTalismanClick();
  Commands->DispelIceTalismanClick();
  H->Hover = AddNpc(3, 30001);
  Commands->DispelTalismanClick();
  // Both dispels share code 94 and differ in the kind, 0C for the first and 17 for the ice one.
  // The third call, over an NPC, adds no entry, and the name checked next is still the player's.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"94 0C 59 1B 00 00", "94 17 59 1B 00 00"}));
  EXPECT_EQ(Commands->FTargetName, "中毒者");
}

// Adds a private program folder and three named items to the fight fixture. The history file is
// therefore written in the temporary folder, and each test starts without one unless it puts it
// there.
class LookUpItems : public CommandFight {
 protected:
  void SetUp() override {
    CommandFight::SetUp();
    OldFolder = wb_ProgramFolder;
    wb_ProgramFolder = Folder.Client();
    OldCount = ItemCount;
    SetShortStr(Items.Define(1001, 1).Name, "Golden Sword");
    SetShortStr(Items.Define(1002, 9).Name, "任务信");
    SetShortStr(Items.Define(1003, 2).Name, "大还丹");
    ItemCount = 9002;
  }
  void TearDown() override {
    // The folder and the item count are globals shared with other tests, so both go back to their
    // old values.
    ItemCount = OldCount;
    wb_ProgramFolder = OldFolder;
    CommandFight::TearDown();
  }
  std::string File() const { return Folder.Get("prlfile/LookUpItem.txt"); }

  TTempFolder Folder;
  TLentItemRecords Items{9000};
  std::string OldFolder;
  uint16_t OldCount = 0;
};

TEST_F(LookUpItems, AnswersSendTheItemOrSayWhyNot) {
  struct TCase {
    std::string Text;
    std::vector<std::string> Sent;
    std::string Notice;
  };
  // 0 is sent as item 0 without a name look-up, and spaces around it are ignored. Item 1001 is
  // 0x03E9, sent as E9 03. Item 1002 exists but has kind 9, so it gets a different notice from a
  // name that is not in the table.
  const std::vector<TCase> cases = {
      {"0", {"94 11 00 00"}, ""},
      {" 0 ", {"94 11 00 00"}, ""},
      {"", {}, ""},
      {"无名之物", {}, "无此物品"},
      {"任务信", {}, "所查询的物品是不可拍卖的"},
      {"Golden Sword", {"94 11 E9 03"}, ""},
  };
  for (const TCase& c : cases) {
    Log.FMessages.clear();
    Commands->LookUpItemEntered(true, c.Text);
    EXPECT_EQ(SentHex(), c.Sent) << c.Text;
    EXPECT_EQ(LastNotice(), c.Notice) << c.Text;
  }
  // A false answer is a cancelled question, and its text is ignored even though the name is valid.
  Commands->LookUpItemEntered(false, "Golden Sword");
  EXPECT_TRUE(SentHex().empty());
  // Only the item actually asked about was written.
  EXPECT_EQ(File(), "Golden Sword\r\n");
}

TEST_F(LookUpItems, ANewNameGoesFirstAndAListedOneLeavesTheFile) {
  Folder.Put("prlfile/LookUpItem.txt", "golden SWORD\r\n");
  Commands->LookUpItemEntered(true, "Golden Sword");
  // The name is already listed in other letter case, so the old spelling stays and no second line
  // is added.
  EXPECT_EQ(File(), "golden SWORD\r\n");
  Commands->LookUpItemEntered(true, "大还丹");
  EXPECT_EQ(File(), "大还丹\r\ngolden SWORD\r\n");
  Commands->LookUpItemEntered(true, "大还丹");
  EXPECT_EQ(File(), "大还丹\r\ngolden SWORD\r\n");
  // The history does not hold back the question itself: all three look-ups were sent, including
  // the two whose names were already listed.
  EXPECT_EQ(SentHex().size(), 3u);
}

TEST(LookUpNames, CaseIsFoldedOnSingleByteLettersOnly) {
  // 0xC1 0x41 and 0xC1 0x61 are two characters whose trail bytes differ only in case.
  EXPECT_TRUE(Twb_CommandForm::SameItemName("Golden", "gOLDEN"));
  // A comparison byte by byte would fold 0x41 to 0x61 and take two different characters for one.
  // The byte after a lead byte must be compared as it is.
  EXPECT_FALSE(Twb_CommandForm::SameItemName("\xC1\x41", "\xC1\x61"));
  EXPECT_FALSE(Twb_CommandForm::SameItemName("ab", "abc"));
  // After the two-byte character the walk is back on single bytes, so x and X fold again. The
  // literals work because x is no hex digit and ends the escape before it.
  EXPECT_TRUE(Twb_CommandForm::SameItemName("\xC1\x41x", "\xC1\x41X"));
}

TEST_F(CommandFight, TheInvitationCardAndTheWeaponClassesComeFromTheBagAndTheTable) {
  TLentItemRecords items(9000);
  // Kinds 1, 3 and 5 give a class of ten plus the kind; 6 and 8 give 0.
  for (uint8_t kind : {1, 3, 5, 6, 8}) items.Define(static_cast<uint16_t>(1000 + kind), kind);
  EXPECT_EQ(WeaponClassOfItem(1001), 11);
  EXPECT_EQ(WeaponClassOfItem(1003), 13);
  EXPECT_EQ(WeaponClassOfItem(1005), 15);
  EXPECT_EQ(WeaponClassOfItem(1006), 0);
  EXPECT_EQ(WeaponClassOfItem(1008), 0);
  // Only the used entries count.
  Role.FBag3.Entries[1].Item = 40386;
  // The card lies in the second entry, so with one used entry it is out of reach although its
  // number is there.
  Role.FBag3.Used = 1;
  EXPECT_FALSE(Twb_CommandForm::HasInvitationCard());
  Role.FBag3.Used = 2;
  EXPECT_TRUE(Twb_CommandForm::HasInvitationCard());
}

// ---- Camp battles ----

class CampBattle : public CommandFight {
 protected:
  void SetUp() override {
    CommandFight::SetUp();
    // The generator's seed is global and these tests set it freely, so it is saved here and put
    // back in TearDown.
    SavedSeed = RandSeed();
    Panel = Window<Twb_ControlForm>(0, 600, 800, 170);
  }
  void TearDown() override {
    SetRandSeed(SavedSeed);
    CommandFight::TearDown();
  }
  uint32_t SavedSeed = 0;
  Twb_ControlForm* Panel = nullptr;
};

TEST_F(CampBattle, EachSideAttacksTheOtherSidesStationsWithTheirBattleKinds) {
  struct TCase {
    uint8_t Side;
    int32_t Npc;
    std::set<uint32_t> Kinds;  // empty: nothing sent
  };
  // Attacking a station of the own side, or with side 0, sends nothing. The ranges are tried at
  // their ends: side 1 may attack 60054 and 60063 but not 60064. Where two kinds are listed, the
  // generator chooses between them.
  const std::vector<TCase> cases = {
      {1, 60028, {}},           {2, 60028, {18003}},        {2, 60029, {18004}},        {1, 60030, {18001}},
      {1, 60031, {18002}},      {2, 60032, {18011, 18012}}, {2, 60034, {18011, 18012}}, {2, 60037, {18014, 18015}},
      {1, 60038, {18005, 18006}}, {1, 60043, {18008, 18009}}, {2, 60044, {18018}},        {2, 60053, {18018}},
      {1, 60054, {18017}},      {1, 60063, {18017}},        {2, 60054, {}},             {1, 60064, {}},
      {0, 60030, {}},
  };
  for (const TCase& c : cases) {
    Panel->FBattleSide = c.Side;
    std::set<uint32_t> seen;
    // One seed shows one choice, so many seeds are run to bring out both kinds of a pair such as
    // 18011 and 18012. The set then has to match exactly, which also catches a kind that does not
    // belong.
    for (uint32_t seed = 0; seed < 40; ++seed) {
      SetRandSeed(seed * 7919u);
      Panel->AttackCampNpc(c.Npc, 300, 0, 200);
      for (const std::string& m : Requests.Sent()) seen.insert(DecodeAttack(m).Amount1);
    }
    // The side is widened to int because a uint8_t would be printed as a character.
    EXPECT_EQ(seen, c.Kinds) << int{c.Side} << " " << c.Npc;
  }
}

TEST_F(CampBattle, TheAttackBytesComeFromTheSeededGenerator) {
  Panel->FBattleSide = 2;
  SetRandSeed(12345);
  TRandom replay(12345);
  // The copy must draw in the panel's own order, first the choice of two and then the number below
  // 99999. Swapping the draws would give other values from the same seed.
  const int r = replay.Random(2);
  const int number = replay.Random(99999);
  Panel->AttackCampNpc(60033, 1234, 5, 567);
  const std::vector<std::string> sent = Requests.Sent();
  ASSERT_EQ(sent.size(), 1u);
  const TAttack a = DecodeAttack(sent[0]);
  EXPECT_EQ(a.Target, 0u);
  // 1, 1, the number's low byte, 3, its high byte, the mark.
  EXPECT_EQ(a.Bytes, (std::vector<int>{1, 1, 60033 & 0xFF, 3, 60033 >> 8, 5}));
  EXPECT_EQ(a.Amount1, static_cast<uint32_t>(18011 + r));
  EXPECT_EQ(a.Amount2, static_cast<uint32_t>(number));
  EXPECT_EQ(a.W1, 1234);
  EXPECT_EQ(a.W2, 567);
}

TEST_F(CampBattle, TheOwnCampHoldsItsMapsOnly) {
  struct TCase {
    uint16_t Map;
    uint8_t Camp;
    bool Own;
  };
  // The same map changes its answer with the camp: 1309 belongs to camp 2 and not to camp 1. Camp
  // 0 owns nothing on map 1000.
  const std::vector<TCase> cases = {
      {3307, 1, true},  {3306, 1, false}, {3306, 2, false}, {3321, 1, true}, {1309, 2, true},
      {1309, 1, false}, {2829, 3, true},  {8124, 4, true},  {8118, 4, false}, {1000, 0, false},
  };
  for (const TCase& c : cases) {
    // The check follows the own figure's map, so the scene's map number is left alone.
    Own->SetMapNo(c.Map);
    Panel->FCamp = c.Camp;
    EXPECT_EQ(Panel->IsOwnCampMap(), c.Own) << c.Map << " " << int{c.Camp};
  }
}

TEST_F(CampBattle, AShufflePermutesTheGroupsPlaces) {
  const std::vector<std::pair<int32_t, int32_t>> places = {{100, 10}, {200, 20}, {300, 30}, {400, 40}, {500, 50}};
  std::vector<Twb_NPC*> group;
  for (size_t i = 0; i < places.size(); ++i) {
    // The two codes alternate, so group 2 must gather both to shuffle all five.
    group.push_back(AddNpc(static_cast<uint16_t>(10 + i), i % 2 ? 41073 : 41074));
    group.back()->FX = group.back()->FAX = places[i].first;
    group.back()->FY = group.back()->FAY = places[i].second;
  }
  Twb_NPC* stranger = AddNpc(30, 41231);
  stranger->FX = 9;
  std::set<std::vector<std::pair<int32_t, int32_t>>> orders;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    SetRandSeed(seed * 104729u);
    Panel->ShuffleNpcPositions(2);
    std::vector<std::pair<int32_t, int32_t>> now;
    for (const Twb_NPC* n : group) {
      now.push_back({n->FX, n->FY});
      // The position is held in several pairs of fields. They must move together with FX and FY,
      // or parts of the NPC would stay at the old place.
      EXPECT_EQ(n->FAX, n->FX);
      EXPECT_EQ(n->FBY, n->FY);
    }
    // The order is stored before sorting, because sorting removes the very difference that is
    // being counted.
    orders.insert(now);
    std::sort(now.begin(), now.end());
    // Sorted, the places must equal the original list, which is already in rising order, so none
    // is lost or used twice. The positions are not reset between seeds, so this holds over thirty
    // shuffles in a row.
    EXPECT_EQ(now, places);
  }
  // Without this check a shuffle that moved nobody would pass.
  EXPECT_GT(orders.size(), 5u);
  EXPECT_EQ(stranger->FX, 9);
}

TEST_F(CampBattle, AShortGroupShufflesAmongItsOwnPlaces) {
  std::vector<Twb_NPC*> group;
  for (int i = 0; i < 3; ++i) {
    group.push_back(AddNpc(static_cast<uint16_t>(10 + i), 41231));
    group.back()->FX = 100 * (i + 1);
    group.back()->FY = 10 * (i + 1);
  }
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    SetRandSeed(seed * 15485863u);
    Panel->ShuffleNpcPositions(1);
    std::multiset<int32_t> xs;
    for (const Twb_NPC* n : group) {
      // A 0 would mean that an NPC was given an unfilled place, as could happen if more places
      // were drawn from than the group has members.
      EXPECT_NE(n->FX, 0);
      xs.insert(n->FX);
    }
    // The multiset keeps duplicates, so two NPCs on one place show up as such.
    EXPECT_EQ(xs, (std::multiset<int32_t>{100, 200, 300}));
  }
}

}  // namespace
