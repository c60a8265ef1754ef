// The three teaching windows in a game session of their own, over a martial-arts
// manager whose arts carry the strengths each case needs: the master's teaching
// window (adding by row, the 31 slots, choosing a level, saving, undoing, the default
// list and the corrections at opening), the learning conditions (presets, the
// strength and own-value refusals, the message, the table's slots) and the
// apprentice's view of a master's offer (one answer per close).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "battle/KFManager.h"
#include "features/martial/LearnRestriction.h"
#include "features/martial/MartialState.h"
#include "features/martial/TeachRules.h"
#include "features/martial/WuGonTrain.h"
#include "features/martial/WuGonTrainInfo.h"
#include "hud/CommandFixture.h"
#include "support/LeBytes.h"
#include "ui/Editor.h"
#include "ui/Ozm_Memo.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/TextInputForm.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"

// Follows row clicks, entered values and server messages through the windows to the manager's
// lists and the bytes sent. The fixture puts its own manager, players and session behind the
// global pointers, and the windows live in slots of that session. The teaching window edits
// entries of Kf.FTeachList that carry a saved copy beside the working values, so saving sends the
// differences and undoing or closing goes back to the copy. The condition window moves text
// between its editors and a slot of Kf.FLearnRestrictions. Tests that reopen a window run a Frame
// after Close first, and pointers to the closed window are not used beyond it.
void RegisterMartial(TGameModule& m);

namespace {

// One entry of a teaching-level request or offer: the art, then its level, 16 bits each.
std::string Pair(uint16_t art, uint16_t level) { return U16(art) + U16(level); }

constexpr uint16_t kStrong = 1201;   // strength 31, its basic art 基本剑法 (row 2)
constexpr uint16_t kSpecial = 1005;  // a special move of strength 10, basic art 基本刀法
constexpr uint16_t kPlain = 1401;    // strength 10

class TeachWindows : public TCommandTest {
 protected:
  void SetUp() override {
    TCommandTest::SetUp();
    // Keeps the previous manager so that TearDown can put it back.
    SavedKf = std::exchange(wb_KFManager, &Kf);
    wb_PlayerManager = &Players;
    // With a sect the level bounds are the master's full level; tests that need a master without
    // one set this to 0.
    Players.GetByIndex(Players.AddPlayer(5000))->FSectId = 3;
    AddArt(kStrong, "重剑", 31, 3);
    AddArt(kSpecial, "绝招", 10, 1);
    AddArt(kPlain, "长拳", 10, 0);
    AddArt(1301, "猛拳", 28, 0);
    AddArt(1601, "太猛", 51, 0);
    AddArt(1701, "内功", 10, 0);
    // Applies to the record just added, 1701, and must therefore directly follow its AddArt. The
    // class makes the art one that cannot be taught.
    Kf.Atrs.back().ArtClass = 2;
    AddArt(1002, "不传", 10, 0);
    for (const teach::TBasicArt& b : teach::kBasicArts) AddName(b.Id, b.Name);
    // Comes after the last art and name, since the tables are indexed from what has been added by
    // then.
    Kf.IndexTables();
    // The session is built from the registered modules, so the registration has to come first.
    RegisterMartial(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
  }
  void TearDown() override {
    // The global pointer is cleared before the session it points to is destroyed.
    wb_GameSession = nullptr;
    Session.reset();
    wb_PlayerManager = nullptr;
    wb_KFManager = SavedKf;
    TCommandTest::TearDown();
  }
  // An art whose value at level 100 is Strength, of basic row Group - 1.
  void AddArt(uint16_t id, const char* name, float strength, uint8_t group) {
    TKFAtrRec a{};
    a.Id = id;
    a.CoefA = 0, a.CoefB = 1, a.CoefC = strength;
    a.Group[0] = group;
    Kf.Atrs.push_back(a);
    Kf.AtrCount = static_cast<uint16_t>(Kf.Atrs.size());
    AddName(id, name);
  }
  void AddName(uint16_t id, const std::string& name) {
    TKFNameRec n{};
    n.Id = id;
    // The name is stored with its length in the first byte and no terminator, so it has to fit
    // both that byte and the field.
    n.Name[0] = static_cast<uint8_t>(name.size());
    std::memcpy(n.Name + 1, name.data(), name.size());
    // Inserts before the last record, which keeps its place at the end; Names must therefore never
    // be empty here.
    Kf.Names.insert(Kf.Names.end() - 1, n);
    ++Kf.NameCount;
  }
  void Learned(size_t i, uint16_t art, uint16_t level) {
    Role.FArts[i].ArtNo = art;
    Role.FArts[i].Level = level;
  }
  Twix_WuGonTrain& Teach() {
    // With this flag set, Open takes the list as it stands, even an empty one, and corrects its
    // levels; it builds no default list.
    Kf.FTeachDataReady = 1;
    Twix_WuGonTrain* w = Twix_WuGonTrain::Ensure();
    w->Open();
    return *w;
  }
  // A press on screen row r of the left or the right list.
  static void ClickRow(Twb_GrBasic& w, bool right, int r) {
    // Rows are 21 pixels high and the press lands 4 pixels into one. The row counts from the top
    // of the screen list, so the bar's FirstRow comes on top of it.
    w.MouseDown(0, w.Left + (right ? 400 : 70), w.Top + 201 + 21 * r + 4);
  }
  // Feeds a server message to the handlers: command 185, a sub-command byte, then its data.
  void Training(uint8_t sub, const std::string& rest) { Handlers.Dispatch(Context, 185, U8(sub) + rest); }

  TSC_KFManager Kf;
  TSC_KFManager* SavedKf = nullptr;
  Twb_PlayerManager Players;
  TDispatch Handlers;
  // Refers to Handlers, which has to be declared before it.
  TGameModule Modules{Handlers};
  TSessionContext Context;
  std::unique_ptr<TGameSession> Session;
};

TEST_F(TeachWindows, TheBasicTabAddsEachRowsOwnArtOnce) {
  for (auto& s : Role.FBasicSkills) s.Level = 60;
  Role.FBasicSkills[0].Level = 0;
  Twix_WuGonTrain& w = Teach();
  // Screen rows 5 and 6 now stand for rows 8 + 5 = 13 and 14, where row 13 carries 8015 and row 14
  // carries 8014.
  w.FLeftBar->FirstRow = 8;
  ClickRow(w, false, 5);  // row 13
  ClickRow(w, false, 6);  // row 14
  EXPECT_EQ(Kf.FTeachList[0].Art, 8015);
  EXPECT_EQ(Kf.FTeachList[0].Name, "拆招卸力");
  EXPECT_EQ(Kf.FTeachList[1].Art, 8014);
  EXPECT_EQ(Kf.FTeachCount, 2);
  EXPECT_EQ(Kf.FTeachList[0].Changed, 1);
  ClickRow(w, false, 5);
  EXPECT_EQ(LastNotice(), "此武功已经列入传授栏");
  w.FLeftBar->FirstRow = 0;
  ClickRow(w, false, 0);
  EXPECT_EQ(LastNotice(), "此基本武功0级 无法传授");
  EXPECT_EQ(Kf.FTeachCount, 2);
  // The level of 8015 is bounded by row 13 (60 with a sect; half of it at least).
  ClickRow(w, true, 0);
  ASSERT_TRUE(wb_TextInputForm->Visible);
  // Level 60 allows 30 to 60, so 61 and 29 fall just outside. The refused entries leave the row
  // chosen, and 45 needs no new click.
  w.OnLevelEntered(true, 61);
  EXPECT_EQ(LastNotice(), "要传授的武功等级大于此武功的等级 请重新输入");
  w.OnLevelEntered(true, 29);
  EXPECT_NE(LastNotice().find("至少要超过30级"), std::string::npos);
  w.OnLevelEntered(true, 45);
  EXPECT_EQ(Kf.FTeachList[0].Level, 45);
  EXPECT_EQ(Kf.FTeachList[0].Selected, 1);
}

// The list grows from case to case, so their order matters. The plain art is already listed when
// it is tried again without a sect, and the sect refusal still comes, so that check precedes the
// one for listed arts.
TEST_F(TeachWindows, ALearnedArtIsRefusedInItsOrderOrAdded) {
  Learned(0, 1601, 90);
  Learned(1, 1701, 90);
  Learned(2, 1002, 90);
  Learned(3, kPlain, 90);
  Learned(4, 12001, 40);
  Learned(5, 12002, 40);
  // For self-made arts the strength comes from this table: 32 is too strong to teach, 31 is still
  // accepted.
  Kf.FRestrictedArts[0] = {12001, 32};
  Kf.FRestrictedArts[1] = {12002, 31};
  struct {
    bool sect;
    int row;
    const char* notice;  // null: added
  } const cases[] = {
      {true, 0, "武功威力过大 无法传授"},
      {true, 1, "此武功无法传授"},
      {true, 2, "此武功无法传授"},
      {true, 3, nullptr},
      {false, 4, "自创武功威力过大 无法传授"},
      {false, 3, "你尚无门派 只能传授基本武功和自创武功"},
      {false, 5, nullptr},
      {false, 5, "此武功已经列入传授栏"},
  };
  for (const auto& c : cases) {
    Players.GetByIndex(Players.IndexOfId(5000))->FSectId = c.sect ? 3 : 0;
    // Each case must see its own notice, or none when the art is added.
    Log.FMessages.clear();
    Twix_WuGonTrain& w = Teach();
    w.SelectTab(2);
    const int before = Kf.FTeachCount;
    ClickRow(w, false, c.row);
    if (c.notice) {
      EXPECT_EQ(LastNotice(), c.notice) << c.row;
      EXPECT_EQ(Kf.FTeachCount, before) << c.row;
    } else {
      EXPECT_TRUE(Log.FMessages.empty()) << c.row;
      EXPECT_EQ(Kf.FTeachCount, before + 1) << c.row;
    }
    // Closing drops unsaved additions; without the save the last case would not find 12002 listed.
    w.SaveChanges();
    w.Close();
    Frame();
  }
  EXPECT_EQ(Kf.FTeachList[0].Art, kPlain);
  // A self-made art (no name the manager knows) comes at 85 % of the master's level.
  EXPECT_EQ(Kf.FTeachList[1].Art, 12002);
  // 40 x 0.85 = 34.
  EXPECT_EQ(Kf.FTeachList[1].Level, 34);
}

TEST_F(TeachWindows, WithThirtyOneEntriesOnlyAListedArtSaysSo) {
  for (auto& s : Role.FBasicSkills) s.Level = 60;
  for (int i = 0; i < 31; ++i) {
    auto& e = Kf.FTeachList[static_cast<size_t>(i)];
    e.Art = e.SavedArt = static_cast<uint16_t>(20000 + i);
    // The last entry has the name of basic row 1 but the number 20030, so the notice below shows
    // that listed arts are recognised by name.
    e.Name = e.SavedName = i == 30 ? "基本枪法" : "自创" + std::to_string(i);
  }
  Kf.FTeachCount = 31;
  Twix_WuGonTrain& w = Teach();
  ClickRow(w, false, 0);
  // A full list takes no new art and gives no message about it.
  EXPECT_TRUE(Log.FMessages.empty());
  EXPECT_EQ(Kf.FTeachList[31].Art, 0);
  ClickRow(w, false, 1);
  EXPECT_EQ(LastNotice(), "此武功已经列入传授栏");
}

TEST_F(TeachWindows, SavingSendsTheChangesAndClosingUnsavedDropsTheAdditions) {
  for (auto& s : Role.FBasicSkills) s.Level = 100;
  // The first five values are the working entry, the last five its saved copy. Level 50 is exactly
  // half of 100, the lowest that opening leaves uncorrected.
  Kf.FTeachList[0] = {8003, 50, "基本剑法", 0, 0, 8003, 50, "基本剑法", 0, 0};
  Kf.FTeachCount = 1;
  Kf.FTeachText = "旧的介绍";
  Twix_WuGonTrain& w = Teach();
  EXPECT_EQ(w.IntroText(), "旧的介绍");
  // Throws away whatever opening sent, so the next check sees the save alone.
  Requests.Sent();
  ClickRow(w, false, 0);  // 基本刀法 into slot 1
  ClickRow(w, true, 1);
  w.OnLevelEntered(true, 60);
  w.SaveChanges();
  // The unchanged 8003 is left out; a level request holds just the entries that differ.
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{std::string("\x99\x0C", 2) + Pair(8001, 60)});
  EXPECT_EQ(LastNotice(), "你要传授的武功等级已经设定成功");
  // A changed introduction goes without the break after its last line.
  w.FMemo->Lines = {"第一行", "第二行"};
  w.SaveChanges();
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{std::string("\x99\x0D", 2) + "第一行\r\n第二行"});
  w.SaveChanges();
  EXPECT_TRUE(Requests.Sent().empty()) << "nothing changed, nothing sent";

  // An addition and a level change, then close without saving: the addition goes, the
  // level stays changed locally and unsent.
  ClickRow(w, false, 1);  // 基本枪法 into slot 2
  ClickRow(w, true, 0);
  w.OnLevelEntered(true, 70);
  w.Close();
  Frame();
  EXPECT_EQ(SessionSlot(&TMartialState::wb_WuGonTrain), nullptr);
  // Closing goes back to the saved copies: slot 2 had none and becomes empty, while slot 0 returns
  // from 70 to 50.
  EXPECT_EQ(Kf.FTeachList[2].Art, 0);
  EXPECT_EQ(Kf.FTeachList[2].Name, "");
  EXPECT_EQ(Kf.FTeachCount, 2);
  EXPECT_EQ(Kf.FTeachList[0].Level, 50) << "an unsaved change of a listed art is undone too";
  EXPECT_TRUE(Requests.Sent().empty());
}

TEST_F(TeachWindows, UndoRestoresTheSavedEntriesAndKeepsTheServersLongerList) {
  for (auto& s : Role.FBasicSkills) s.Level = 100;
  // Forty entries exceed the 31 a master can fill by clicking, as a list from the server may.
  for (int i = 0; i < 40; ++i) {
    auto& e = Kf.FTeachList[static_cast<size_t>(i)];
    e.Art = e.SavedArt = static_cast<uint16_t>(20000 + i);
    e.Name = e.SavedName = "自创" + std::to_string(i);
  }
  Kf.FTeachCount = 40;
  Twix_WuGonTrain& w = Teach();
  ClickRow(w, true, 0);
  // Art 20000 is not among the master's arts, so his level sets no bound and 9 is accepted.
  w.OnLevelEntered(true, 9);
  EXPECT_EQ(Kf.FTeachList[0].Level, 9);
  w.ResetChanges();
  EXPECT_EQ(Kf.FTeachList[0].Level, 0);
  EXPECT_EQ(Kf.FTeachCount, 40);
  EXPECT_EQ(w.FRightBar->RowCount, 40);
}

TEST_F(TeachWindows, OpeningBuildsTheDefaultListOrCorrectsTheLevelsOneMessageEach) {
  Role.FBasicSkills[3].Level = 2;
  Role.FBasicSkills[6].Level = 3;
  // FTeachDataReady is left unset, which leads to the default list: level 2 is skipped, and level
  // 3 gives 3 / 2 = 1.
  Twix_WuGonTrain* w = Twix_WuGonTrain::Ensure();
  w->Open();
  EXPECT_EQ(Kf.FTeachCount, 1);
  EXPECT_EQ(Kf.FTeachList[0].Art, 8007);
  EXPECT_EQ(Kf.FTeachList[0].Level, 1);
  EXPECT_EQ(Kf.FTeachList[0].Changed, 0);
  EXPECT_TRUE(Requests.Sent().empty()) << "the default list waits for the master's change";
  w->Close();
  Frame();

  // The master's levels dropped: with a sect two entries come down to his level.
  Role.FBasicSkills[6].Level = 40;
  Learned(0, kPlain, 30);
  // Reuses the default entry 8007, which outlived the close. Level 50 now exceeds the master's 40.
  Kf.FTeachList[0].Level = 50;
  Kf.FTeachList[1] = {kPlain, 35, "长拳", 0, 0, kPlain, 35, "长拳", 0, 0};
  // The master has not learned this art, so its level stays and no third message follows.
  Kf.FTeachList[2] = {kStrong, 35, "重剑", 0, 0, kStrong, 35, "重剑", 0, 0};
  Kf.FTeachCount = 3;
  Teach();
  EXPECT_EQ(Requests.Sent(), (std::vector<std::string>{std::string("\x99\x0C", 2) + Pair(8007, 40),
                                                       std::string("\x99\x0C", 2) + Pair(kPlain, 30)}));
}

TEST_F(TeachWindows, TheConditionsOfAStrongArtArePresetAndChecked) {
  // Level and experience lie above the presets, so the check against the master's own values does
  // not interfere.
  Role.FBasicSkills[2].Level = 120;
  Role.FCombatExp = 9'000'000;
  Twix_LearnRestriction* w = Twix_LearnRestriction::Ensure();
  w->Open(kStrong, "重剑");
  EXPECT_EQ(w->FEditors[25]->Text, "8000000");
  EXPECT_EQ(w->FEditors[2]->Text, "80");
  // The slot is claimed on opening, before anything has been saved.
  EXPECT_EQ(Kf.FLearnRestrictions[0].Art, kStrong);
  const struct {
    const char* exp;
    const char* basic;
    bool sent;
  } cases[] = {{"7999999", "80", false}, {"8000000", "79", false}, {"8000000", "80", true}};
  for (const auto& c : cases) {
    w->FEditors[25]->SetText(c.exp);
    w->FEditors[2]->SetText(c.basic);
    w->SaveConditions();
    const auto sent = Requests.Sent();
    EXPECT_EQ(sent.size(), c.sent ? 1u : 0u) << c.exp << " " << c.basic;
    if (c.sent) {
      EXPECT_EQ(LastNotice(), "你要传授的武功学习条件已经设定成功");
      // The art, then every filled field in order.
      ASSERT_EQ(sent[0].size(), 2u + 4 + 26 * 5);
      EXPECT_EQ(sent[0].substr(0, 6), std::string("\x99\x0E", 2) + U32(kStrong));
      EXPECT_EQ(sent[0].substr(6 + 2 * 5, 5), U8(2) + U32(80));
      EXPECT_EQ(sent[0].substr(6 + 25 * 5, 5), U8(25) + U32(8'000'000));
    } else {
      EXPECT_EQ(LastNotice(), "依据此武功的强度系数 实战经验条件设定需大于8000000,相对应的基本武功条件设定需大于80级");
    }
  }
  EXPECT_EQ(Kf.FLearnRestrictions[0].Values[25], 8'000'000);
  w->Close();
  Frame();
  // Reopened, the art shows what its slot holds, not the presets.
  Kf.FLearnRestrictions[0].Values[2] = 95;
  w = Twix_LearnRestriction::Ensure();
  w->Open(kStrong, "重剑");
  EXPECT_EQ(w->FEditors[2]->Text, "95");
  EXPECT_EQ(w->FSlot, 0);
}

// Strength 10 alone would set no condition; the presets come from the art being a special move.
// The later cases ask for more than the master has himself, arm strength 31 against 30 and
// experience one above his.
TEST_F(TeachWindows, ASpecialMoveAndTheMastersOwnValuesRefuseWithoutSending) {
  Role.FBasicSkills[0].Level = 100;
  Role.FCombatExp = 9'000'000;
  Role.FArmStrength = 30;
  Twix_LearnRestriction* w = Twix_LearnRestriction::Ensure();
  w->Open(kSpecial, "绝招");
  EXPECT_EQ(w->FEditors[25]->Text, "8000000");
  EXPECT_EQ(w->FEditors[0]->Text, "80");
  const struct {
    int field;
    const char* text;
    const char* notice;
  } cases[] = {
      {0, "79", "必杀技 相对应基本武功条件设定需大于80级"},
      {25, "5000000", "必杀技 实战经验条件设定需大于8000000"},
      {16, "31", "你设定臂力的级数不能大于自己的级数"},
      {25, "9000001", "你设定实战经验不能大于自己的实战经验"},
  };
  for (const auto& c : cases) {
    Twb_Editor* e = w->FEditors[static_cast<size_t>(c.field)];
    const std::string before = e->Text;
    e->SetText(c.text);
    w->SaveConditions();
    EXPECT_EQ(LastNotice(), c.notice);
    EXPECT_TRUE(Requests.Sent().empty()) << c.notice;
    // Puts the field back, so that each case has a single wrong value.
    e->SetText(before);
  }
  // A text that is no number stops the save without a word.
  Log.FMessages.clear();
  w->FEditors[7]->SetText("7x");
  w->SaveConditions();
  EXPECT_TRUE(Log.FMessages.empty());
  EXPECT_TRUE(Requests.Sent().empty());
  // Tab walks the fields round; a click makes a field the current one.
  w->FCurrent = 25;
  w->OnEditorTab();
  EXPECT_EQ(w->FCurrent, 0);
  EXPECT_EQ(H->Focus, w->FEditors[0]);
  w->FEditors[23]->MouseDown(0, 0, 0);
  EXPECT_EQ(w->FCurrent, 23);
}

TEST_F(TeachWindows, WithEverySlotHeldByOtherArtsTheSaveOnlySends) {
  for (size_t i = 0; i < Kf.FLearnRestrictions.size(); ++i) Kf.FLearnRestrictions[i].Art = static_cast<uint16_t>(3000 + i);
  Twix_LearnRestriction* w = Twix_LearnRestriction::Ensure();
  w->Open(kPlain, "长拳");
  // No free slot and none for this art gives -1; the save must then write to no slot, which the
  // loop below confirms.
  EXPECT_EQ(w->FSlot, -1);
  w->SaveConditions();
  EXPECT_EQ(Requests.Sent().size(), 1u);
  for (size_t i = 0; i < Kf.FLearnRestrictions.size(); ++i) {
    EXPECT_EQ(Kf.FLearnRestrictions[i].Art, 3000 + i);
    EXPECT_EQ(Kf.FLearnRestrictions[i].Values, (std::array<int32_t, 26>{}));
  }
  w->ReleaseSlot();  // nothing to release
}

TEST_F(TeachWindows, TheApprenticesViewAnswersOncePerClose) {
  Players.GetByIndex(Players.AddPlayer(20001))->SetName("师父");
  Role.FBasicSkills[2].Level = 7;
  Role.FCombatExp = 3'000'000;
  struct {
    const char* how;
    bool invitation;
    uint8_t answer;
  } const cases[] = {{"accept", true, 1}, {"refuse", true, 2}, {"close", true, 2}, {"close a look", false, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    if (c.invitation) Training(17, U32(20001));
    else Commands->FViewMasterInfo = 1;
    Training(28, std::string(10, '\x6E'));
    // The levels shown are the viewer's own, 7 for 8003, not the 60 offered. Experience of
    // 3,000,000 keeps 1301 out, which leaves two arts.
    Training(12, Pair(kPlain, 40) + Pair(8003, 60) + Pair(1301, 30));
    Training(15, "欢迎");
    Twix_WuGonTrainInfo* w = SessionSlot(&TMartialState::wb_WuGonTrainInfo);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible);
    EXPECT_EQ(H->ModalOwner, w);
    EXPECT_EQ(w->FInvitation, c.invitation);
    EXPECT_EQ(w->FAcceptButton != nullptr, c.invitation);
    EXPECT_EQ(w->FIntro, "欢迎");
    // 猛拳 (strength 28) needs more than 4,000,000.
    ASSERT_EQ(w->FLearnable.size(), 2u);
    EXPECT_EQ(w->FLearnable[1].Name, "基本剑法");
    EXPECT_EQ(w->FLearnable[1].Level, 7);
    if (std::string(c.how) == "accept") w->Accept();
    else if (std::string(c.how) == "refuse") w->Refuse();
    else w->Close();
    // Has to come before Frame, after which the window is gone.
    w->Close();  // a second close in the same frame answers nothing more
    Frame();
    EXPECT_EQ(SessionSlot(&TMartialState::wb_WuGonTrainInfo), nullptr);
    // Command bytes, the master's id in 32 bits, then 1 to accept or 2 to refuse; a plain close
    // counts as a refusal.
    EXPECT_EQ(Requests.Sent(), std::vector<std::string>{std::string("\x99\x11", 2) + U32(20001) + U8(c.answer)});
    EXPECT_EQ(Commands->FTrainApprenticeView, 0);
    EXPECT_EQ(MartialState()->FApprenticeValuesPresent, 0);
    Commands->FViewMasterInfo = 0;
  }
}

}  // namespace
