// Making a martial art of one's own: the names it may bear, the arts that may be its
// model, the weapon-kind checks, the choice the skills earn, the paging of the light
// board, the sound list, the request bytes and the preview's steps.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "MartialWindowFixture.h"
#include "battle/KFManager.h"
#include "engine/tables/ItemTable.h"
#include "features/martial/BuildLight.h"
#include "features/martial/EditLight.h"
#include "features/martial/LightForm.h"
#include "features/martial/MainWugon.h"
#include "features/martial/SelfMadeRules.h"
#include "features/martial/WugonPop.h"
#include "support/EventAnswer.h"
#include "world/session/GameEvents.h"
#include "ui/Editor.h"
#include "ui/MessageForm.h"
#include "ui/OKCancelForm.h"
#include "features/martial/MartialState.h"

namespace {

using namespace selfmade;

// A filter that finds a word in every name holding "坏".

class SelfMadeArt : public TLearningWindowTest {
 protected:
  void SetUp() override {
    TLearningWindowTest::SetUp();
    // Swapped in for the test's duration; Kf belongs to the fixture, so the saved pointer must
    // return before the fixture goes.
    SavedKf = std::exchange(wb_KFManager, &Kf);
  }
  // Tests may stop with different windows open, so each is ended if present. The queues are then
  // run while the art tables are still installed.
  void TearDown() override {
    if (EditLight()) EndLightPreview();
    CloseLightChoice();
    if (SessionSlot(&TMartialState::wb_MainWugon)) SessionSlot(&TMartialState::wb_MainWugon)->Close();
    H->ProcessQueues();
    wb_KFManager = SavedKf;
    TLearningWindowTest::TearDown();
  }
  // An attribute record of art Id: its three kinds, class, list flag and level value C.
  void Art(int32_t Id, std::array<uint8_t, 3> Groups, uint8_t Class = 0, uint8_t ListFlag = 0, float C = 0) {
    // Zeroed first, so the fields not set below read as 0.
    TKFAtrRec r{};
    r.Id = Id;
    std::memcpy(r.Group, Groups.data(), 3);
    r.ArtClass = Class;
    r.ListFlag = ListFlag;
    r.CoefC = C;
    Kf.Atrs.push_back(r);
    Kf.AtrCount = static_cast<uint16_t>(Kf.Atrs.size());
    // Named "art" and its id, the table's zero record kept last.
    TKFNameRec n{};
    n.Id = Id;
    const std::string name = "art" + std::to_string(Id);
    // The name is length-prefixed, not zero-terminated: "art1201" is stored as 7 followed by its
    // seven bytes.
    n.Name[0] = static_cast<uint8_t>(name.size());
    std::memcpy(n.Name + 1, name.data(), name.size());
    // Inserting before the last element needs a table that already has one; the count below leaves
    // that closing record out.
    Kf.Names.insert(Kf.Names.end() - 1, n);
    Kf.NameCount = static_cast<uint16_t>(Kf.Names.size() - 1);
    // Rebuilt after each added art, so a test can look an art up as soon as this returns.
    Kf.IndexTables();
  }
  // Writes the slot and nothing else: FArtCount stays as it was, and gaps between learned arts are
  // allowed.
  void Learn(size_t slot, uint16_t id, uint16_t level) { Role.FArts[slot].ArtNo = id, Role.FArts[slot].Level = level; }
  // Reading empties the queue, so an expectation covers the requests since the previous look, here
  // in full length.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& m : Requests.Sent()) out.push_back(sender_test::ToHex(m));
    return out;
  }

  TSC_KFManager Kf;
  TSC_KFManager* SavedKf = nullptr;
  // Answers the window's dirty-word question for as long as the fixture lives, by a plain search
  // for the word's bytes.
  TEventAnswer<TDirtyWordAsked> Dirty{World.Modules,
                                      [](TDirtyWordAsked& e) { e.Dirty = e.Text.find("坏") != std::string::npos; }};
};

TEST_F(SelfMadeArt, BadNames) {
  struct TCase {
    std::string Name;
    bool Bad;
  };
  // A Chinese character takes two bytes here. The name with the 0 byte is 2 + 1 + 2 = 5 bytes long
  // and needs its length given, because a string built from a bare literal would end at the 0.
  const std::vector<TCase> cases = {
      {"飞龙剑", false},
      {"ABCDEFGHIJKLMN", false},           // 14 bytes
      {"飞 龙", true},                      // a blank
      {std::string("飞\0龙", 5), true},     // a 0 byte
      {"飞龙\xB5", true},                   // a lead byte cut off at the end
      {"\xA1\x40剑", true},                 // the first forbidden code
      {"剑\xFC\x61", true},                 // the last one
      {"剑\xC8\x58", true},
      {"剑\xA1\x41", false},                // a neighbour of a forbidden code
      {"坏剑", true},                       // the dirty-word filter
  };
  for (const TCase& c : cases) EXPECT_EQ(TOzm_MainWugon::IsBadName(c.Name), c.Bad) << c.Name;
  // Where the stage's filter lets everything pass (server groups 3 and 4), only the
  // bytes count.
  EXPECT_FALSE(HasForbiddenNameBytes("坏剑"));
}

// A category is the art's kind less one, so kind 3 is category 2 and kind 1 is category 0. The
// kind may stand in any of the three places, as in 1205. Level plays no part in being listed; it
// counts when a row is selected.
TEST_F(SelfMadeArt, ReferenceArtsFollowTheTablesAndAreListedWhateverTheirLevel) {
  Art(1201, {3, 0, 0});                // sword (category 2): eligible
  Art(1202, {3, 0, 0}, 1);             // class 1
  Art(1203, {3, 0, 0}, 0, 1);          // listed on its own
  Art(1204, {3, 0, 0}, 0, 0, 50.0f);   // a level value of 50 at level 100
  Art(3858, {3, 0, 0});                // barred
  Art(1205, {0, 1, 3});                // sword among its kinds: eligible
  Art(1206, {1, 0, 0});                // a blade art
  size_t slot = 3;  // the first slots stay free
  // Art 1205 gets level 59, one below what selecting demands, and the rest get 70. The result
  // follows slot order, so 1201 comes before 1205.
  for (uint16_t id : {1201, 1202, 1203, 1204, 3858, 1205, 1206}) Learn(slot++, id, id == 1205 ? 59 : 70);
  const std::vector<TArtChoice> arts = EligibleArts(Role, Kf, 2);
  ASSERT_EQ(arts.size(), 2u);
  EXPECT_EQ(arts[0].Id, 1201);
  EXPECT_EQ(arts[1].Id, 1205);
  EXPECT_EQ(arts[1].Level, 59);
  EXPECT_FALSE(IsReferableArt(Kf, 0, 2));
  EXPECT_FALSE(IsReferableArt(Kf, 1206, 2));
  EXPECT_TRUE(IsReferableArt(Kf, 1206, 0));

  // Mode 3 lists both; the level-59 art is drawn red and refused.
  TOzm_MainWugon* w = TOzm_MainWugon::Start(3, 2);
  ASSERT_EQ(w->FList->FRows.size(), 2u);
  // A refused row must leave the choice text empty, and the next selection must still work.
  w->SelectRow(1);
  EXPECT_EQ(LastSaid(), "参考武学等级必须60级以上");
  EXPECT_TRUE(w->FChoiceText.empty());
  w->SelectRow(0);
  EXPECT_EQ(w->FRefArt, 1201);
  EXPECT_EQ(w->FRefLevel, 70);
  // The list is shown and sized by hand so that the next frame draws both rows and their colours
  // can be counted.
  w->FList->SetVisible(true);
  w->FList->SetItemCount(2);
  Frame();
  const auto red = std::count_if(Paint.Texts.begin(), Paint.Texts.end(),
                                 [](const TRecordingPaint::TText& t) { return t.Text == "59" && t.Color == 0xF800; });
  EXPECT_EQ(red, 1);
}

// Selecting a row needs an art in the slot of its category, a fitting weapon and a basic level
// that depends on the tier: 80 passes for tier 2 and 79 does not, 100 passes for tier 3 and 99
// does not.
TEST_F(SelfMadeArt, TheWeaponKindChecksTheEquippedArtTheWeaponAndTheBasicLevel) {
  // Item 2500 is a sword (class 2), 17500 a blade-class item that is no palm weapon.
  const ItemRecord saved = ItemTable[7];
  ItemTable[7].Kind = 2;
  ItemIndexMap[2500] = 7;
  struct TCase {
    const char* What;
    size_t Row;
    uint16_t Weapon;
    uint8_t Tier;
    uint16_t Basic;
    std::string Said;  // empty: passes
  };
  const std::vector<TCase> cases = {
      {"sword at 60", 0, 2500, 1, 60, ""},
      {"tier 2 at 80", 0, 2500, 2, 80, ""},
      {"tier 2 at 79", 0, 2500, 2, 79, "基本剑法等级必须80级"},
      {"tier 3 at 100", 0, 2500, 3, 100, ""},
      {"tier 3 at 99", 0, 2500, 3, 99, "基本剑法等级必须100级"},
      {"sword bare-handed", 0, 0, 1, 60, "自创武功必须搭配相对应的武器"},
      {"blade row with a sword", 1, 2500, 1, 60, "自创武功必须搭配相对应的武器"},
      {"palm bare-handed", 3, 0, 1, 60, ""},
      {"palm with 18500", 3, 18500, 1, 60, ""},
      {"palm with 17500", 3, 17500, 1, 60, "自创武功必须搭配相对应的武器"},
  };
  TOzm_MainWugon* w = TOzm_MainWugon::Start(2, 1);
  for (const TCase& c : cases) {
    // One category indexes both the art slots and the basic skills, so a row's setup and its check
    // meet at the same place.
    const uint8_t category = kWeaponKinds[c.Row].Category;
    // Clearing the slots leaves the row's own category as the one with an art, whichever row the
    // previous case used.
    Role.FArtSlots.fill(0);
    Role.FArtSlots[category] = 1201;
    Role.FEquip[5].Item = c.Weapon;
    Role.FBasicSkills[category].Level = c.Basic;
    Commands->FSelfMadeSetNo = c.Tier;
    Notices.clear();
    w->SelectRow(static_cast<int32_t>(c.Row));
    EXPECT_EQ(Notices.empty() ? "" : Notices.back(), c.Said) << c.What;
    // The text must be empty exactly when a notice is expected. As one window serves all cases,
    // this also shows that a refusal removes the text of an earlier success.
    EXPECT_EQ(w->FChoiceText.empty(), !c.Said.empty()) << c.What;
    if (c.Said.empty()) {
      // A row that passes hands the basic level on through the command panel, from where the
      // effect level is later worked out.
      EXPECT_EQ(Commands->FSelfMadeBasicLevel, c.Basic) << c.What;
    }
  }
  Role.FArtSlots.fill(0);
  w->SelectRow(0);
  EXPECT_EQ(LastSaid(), "此类武功尚未装备");
  // No eligible art of level 60: the window says so and closes.
  Role.FArtSlots[2] = 1201, Role.FEquip[5].Item = 2500, Role.FBasicSkills[2].Level = 60;
  w->SelectRow(0);
  // The weapon kind itself passes, but this test adds no attribute records, so no model art can be
  // found and the window closes without a cancel request.
  w->OkClick();
  EXPECT_EQ(LastSaid(), "身上没有符合此种类的武功或等级不足60级");
  EXPECT_EQ(SessionSlot(&TMartialState::wb_MainWugon), nullptr);
  EXPECT_TRUE(Sent().empty());
  ItemTable[7] = saved;
  ItemIndexMap[2500] = 0;
}

TEST_F(SelfMadeArt, AGeneralArtSendsOneCancelUnlessHandedOver) {
  Art(1201, {3, 0, 0});
  Learn(0, 1201, 75);
  // Closing without a hand-over tells the server that the creation is off. Reading the queue here
  // also clears it for the second half.
  TOzm_MainWugon::Start(3, 2)->Close();
  EXPECT_EQ(Sent(), std::vector<std::string>{"96 0A"});
  TOzm_MainWugon* w = TOzm_MainWugon::Start(3, 2);
  w->SelectRow(0);
  // A bad name opens the message form and keeps the window, so the name can be corrected in place.
  w->FNameEditor->SetText("坏剑");
  w->CompleteClick();
  EXPECT_EQ(wb_MessageForm->Caption, "请输入正确名称");
  w->FNameEditor->SetText("飞 龙");  // the blank is filtered away
  // The basic level comes from the panel and the inner level from the role's skill at index 5;
  // together with the model art's level 75 they make the effect level.
  Commands->FSelfMadeBasicLevel = 100;
  Role.FBasicSkills[5].Level = 100;
  w->CompleteClick();
  ASSERT_NE(SessionSlot(&TMartialState::wb_LightForm), nullptr) << LastSaid();
  ASSERT_NE(BuildLight(), nullptr);
  EXPECT_EQ(BuildLight()->FName, "飞龙");
  // 2.5 + 2.5 + 33.75 rounds to 39: nine rows and 40 sounds.
  EXPECT_EQ(BuildLight()->FEffectLevel, 39);
  EXPECT_EQ(BuildLight()->FRowCount, 9);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_LightForm)->FSoundNumbers.size(), 40u);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_MainWugon), nullptr);
  EXPECT_TRUE(Sent().empty()) << "the hand-over sends no cancel";
}

// Up to level 34 the allowance is 8 rows and 30 sounds. From 35 each step of five levels adds a
// row and ten sounds, so 74 gives 16 and 110. Sounds stop at 120 from level 75, rows at 18 from
// level 80.
TEST_F(SelfMadeArt, TheAllowanceTableAndTheEffectLevel) {
  const std::vector<std::array<int32_t, 3>> allowance = {
      {0, 8, 30}, {34, 8, 30}, {35, 9, 40}, {39, 9, 40}, {40, 10, 50}, {74, 16, 110},
      {75, 17, 120}, {79, 17, 120}, {80, 18, 120}, {84, 18, 120}, {85, 18, 120}, {400, 18, 120}};
  for (const auto& [level, rows, sounds] : allowance) {
    EXPECT_EQ(AllowanceOf(level).Rows, rows) << level;
    EXPECT_EQ(AllowanceOf(level).Sounds, sounds) << level;
  }
  // Halves go to the even number.
  const std::vector<std::array<int32_t, 4>> levels = {
      {100, 100, 60, 32}, {0, 20, 0, 0}, {0, 60, 0, 2}, {0, 100, 0, 2}, {20, 0, 1, 1}, {0, 0, 100, 45}};
  // Basic and inner level weigh 0.025 each and the model's level 0.45: 100, 100 and 60 give 2.5 +
  // 2.5 + 27 = 32. An inner level of 60 gives 1.5 and rounds to 2, while 100 gives 2.5 and also
  // rounds to 2.
  for (const auto& [basic, inner, ref, want] : levels) EXPECT_EQ(EffectLevel(basic, inner, ref), want) << basic << " " << inner << " " << ref;
}

// The board shows two rows of eight, and FRowPos is the lower of them. The first entry is
// therefore (FRowPos - 2) * 8 + 1: position 3 starts at 9, and the last position, 8, starts at 49
// and ends at 64. The first step down from position 1 moves no entries.
TEST_F(SelfMadeArt, TheBoardPagesByRowsOfEightAndDropsOntoAnySlot) {
  TOzm_BuildLight b;
  b.FRowCount = 8;
  std::vector<std::pair<int32_t, int32_t>> seen;
  for (int i = 0; i < 9; ++i) {
    b.ScrollDown();
    seen.emplace_back(b.FRowPos, b.FFirstEntry);
  }
  const std::vector<std::pair<int32_t, int32_t>> want = {{2, 1},  {3, 9},  {4, 17}, {5, 25}, {6, 33},
                                                         {7, 41}, {8, 49}, {8, 49}, {8, 49}};
  EXPECT_EQ(seen, want);
  for (int i = 0; i < 6; ++i) b.ScrollUp();
  EXPECT_EQ(b.FRowPos, 2);
  EXPECT_EQ(b.FFirstEntry, 1);
  // Two steps from position 2 show the floor: the position stops at 1, with the first entry still
  // 1.
  b.ScrollUp();
  b.ScrollUp();
  EXPECT_EQ(b.FRowPos, 1);
  EXPECT_EQ(b.FFirstEntry, 1);

  b.ScrollDown(), b.ScrollDown();  // entries 9..24
  b.MouseDown(1, TOzm_BuildLight::ThumbX(2) + 5, 210);
  EXPECT_EQ(b.FDragSlot, 0) << "the right button starts no drag";
  // Thumb 10 is counted from the first entry on show, so with the page starting at 9 it stands for
  // entry 9 + 10 - 1 = 18.
  b.MouseDown(0, TOzm_BuildLight::ThumbX(10) + 5, 290);
  EXPECT_EQ(b.FDragSlot, 10);
  b.MouseMove(300, 150);
  EXPECT_EQ(b.FDragX, 300);
  // Slots count from 1 and FPicks from 0, so a drop on slot 4 lands in FPicks[3].
  b.MouseUp(0, TOzm_BuildLight::SlotX(4) + 79, 177);
  EXPECT_EQ(b.FPicks[3], 18);
  EXPECT_EQ(b.FDragSlot, 0);
  EXPECT_EQ(b.FDragX, 0);
  // The same thumb dropped outside ends the drag but leaves the earlier pick as it was.
  b.MouseDown(0, TOzm_BuildLight::ThumbX(10) + 5, 290);
  b.MouseUp(0, 700, 500);  // outside every slot
  EXPECT_EQ((std::array<int32_t, 4>{b.FPicks}), (std::array<int32_t, 4>{0, 0, 0, 18}));
  EXPECT_EQ(b.FDragSlot, 0);
}

TEST_F(SelfMadeArt, TheSoundListHoldsEachDrawnSoundOnceInTextOrder) {
  int32_t next = 0;
  // The generator gives 0 on every seventh call, so repeats have to be thrown away and drawn again
  // for the list to reach 120 different sounds.
  const std::vector<int32_t> all = DrawSoundNumbers(120, [&] { return next++ % 7 == 0 ? 0 : next; });
  ASSERT_EQ(all.size(), 120u);
  EXPECT_EQ(std::set<int32_t>(all.begin(), all.end()).size(), 120u);
  // Sorted as text, not by value: 10 and 100 come before 2, and 99 is last. A row in the list is
  // therefore not the sound's number.
  EXPECT_EQ((std::vector<int32_t>(all.begin(), all.begin() + 5)), (std::vector<int32_t>{1, 10, 100, 101, 102}));
  EXPECT_EQ(all.back(), 99);
  const std::vector<int32_t> few = DrawSoundNumbers(30, [&] { return next++ % 40; });
  EXPECT_EQ(few.size(), 30u);
  // The keys do not follow from the number by counting, as 68 and 120 show, so they have to be
  // looked up.
  EXPECT_EQ(SoundKey(1), "100602A");
  EXPECT_EQ(SoundKey(2), "100603A");
  EXPECT_EQ(SoundKey(68), "120201B");
  EXPECT_EQ(SoundKey(120), "100709B");
  EXPECT_EQ(SoundName(119), "致命一击");
}

TEST_F(SelfMadeArt, TheFinalRequestsCarryTheSoundNumberNotItsRow) {
  // The session state owns the board. It is put there before the form opens because the form reads
  // the picks and the name from it; once the request is confirmed the board is gone and the plain
  // pointer must not be used.
  auto& lent = SessionState<TMartialState>()->wb_BuildLight;
  lent = std::make_unique<TOzm_BuildLight>();
  TOzm_BuildLight* board = lent.get();
  board->FRefArt = 0x1201, board->FCategory = 2, board->FArtKind = 1, board->FName = "飞龙";
  // With all 120 sounds on the list the order is fixed, which makes the second row sound 10
  // whatever was drawn.
  board->FSoundCount = 120;
  wb_GameSession->Open(&TMartialState::wb_LightForm);
  SessionSlot(&TMartialState::wb_LightForm)->BuildSoundList();
  SessionSlot(&TMartialState::wb_LightForm)->OkClick();
  EXPECT_EQ(LastSaid(), "请挑选武功光影");
  board->FPicks = {3, 17, 81, 144};
  SessionSlot(&TMartialState::wb_LightForm)->OkClick();
  EXPECT_FALSE(wb_OKCancelForm->Visible) << "no sound chosen: nothing happens";
  SessionSlot(&TMartialState::wb_LightForm)->SelectSound(1);  // the second row is sound 10
  EXPECT_EQ(SessionSlot(&TMartialState::wb_LightForm)->FSoundText, "2.招中有招");
  EXPECT_EQ(SessionSlot(&TMartialState::wb_LightForm)->FSoundKey, SoundKey(10));
  SessionSlot(&TMartialState::wb_LightForm)->OkClick();
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要完成此自创「飞龙」武功？");
  wb_OKCancelForm->OK();
  // After the two code bytes come the model art 0x1201 low byte first, category 2, the picks 3,
  // 17, 81 and 144 as 03 11 51 90, sound 10 as 0A, and the name.
  EXPECT_EQ(Sent(), std::vector<std::string>{"96 04 01 12 02 03 11 51 90 0A " + sender_test::ToHex("飞龙")});
  EXPECT_EQ(SessionSlot(&TMartialState::wb_LightForm), nullptr);
  EXPECT_EQ(BuildLight(), nullptr);

  const int32_t picks[4] = {1, 2, 3, 4};
  // Kind 2 sends both arts and the value 4 ahead of the picks, and the name after sound 120 (78 in
  // hex).
  EXPECT_EQ(sender_test::ToHex(TOzm_LightForm::FinishData(2, 0x1201, 0x1305, 4, picks, 120, "N")),
            "01 12 05 13 04 01 02 03 04 78 4E");
  // Kind 3 sends just the art, the picks and the sound; the second art, the 4 and the name are
  // dropped.
  EXPECT_EQ(sender_test::ToHex(TOzm_LightForm::FinishData(3, 0x2711, 0, 4, picks, 7, "N")), "11 27 01 02 03 04 07");
  EXPECT_EQ(TOzm_LightForm::FinishSubCode(2), 9);
  EXPECT_EQ(TOzm_LightForm::FinishSubCode(3), 12);

  // A re-edit: its cancel button sends nothing, Cancel in its confirmation sends 10.
  Commands->FSelfMadeBasicLevel = 10001;
  StartLightReedit();
  ASSERT_NE(BuildLight(), nullptr);
  EXPECT_EQ(BuildLight()->FRefArt, 10001);
  EXPECT_EQ(BuildLight()->FArtKind, 3);
  SessionSlot(&TMartialState::wb_LightForm)->CancelClick();
  EXPECT_TRUE(Sent().empty());
  // The cancelled form is gone, so the re-edit is started afresh and needs its own picks and sound
  // before OK will ask.
  StartLightReedit();
  BuildLight()->FPicks = {1, 1, 1, 1};
  SessionSlot(&TMartialState::wb_LightForm)->SelectSound(0);
  SessionSlot(&TMartialState::wb_LightForm)->OkClick();
  wb_OKCancelForm->Cancel();
  EXPECT_EQ(Sent(), std::vector<std::string>{"96 0A"});
}

// Four effects play one after another on two layers, and each starts on the step where the one
// before it ends. Both layers are thus busy at steps 5, 10 and 15, and after the last effect the
// playback rests from step 21.
TEST_F(SelfMadeArt, ThePreviewStepsSwitchLayersAndRest) {
  TLightPlayback p;
  p.SetPicks({10, 20, 30, 80});
  EXPECT_EQ(p.Ends, (std::array<int32_t, 4>{6, 12, 18, 24}));
  EXPECT_EQ(p.IntervalMs(), 50u);
  std::vector<int32_t> both;
  int32_t restFrom = -1;
  for (int32_t s = 0; s < 30; ++s) {
    // Advance moves Step on, so the step it worked on is noted beforehand.
    const int32_t step = p.Step;
    p.Advance(true);
    if (p.LayerA != TLightPlayback::kNothing && p.LayerB != TLightPlayback::kNothing) both.push_back(step);
    if (restFrom < 0 && p.Resting()) restFrom = p.Step;
  }
  EXPECT_EQ(both, (std::vector<int32_t>{5, 10, 15}));
  EXPECT_EQ(restFrom, 21);
  EXPECT_EQ(p.LayerA, TLightPlayback::kNothing);
  p.Restart();
  p.Advance(false);
  EXPECT_EQ(p.Step, 0) << "no step before the interval passed";
  // A single pick of 81 takes twelve steps instead of six, so the total is 6 + 12 + 6 + 6 = 30,
  // and the interval drops from 50 to 10 ms.
  p.SetPicks({10, 81, 30, 80});
  EXPECT_EQ(p.Ends[3], 30);
  EXPECT_EQ(p.IntervalMs(), 10u);
  EXPECT_EQ(TLightPlayback::FrameRect(2).Top, 700);

  // The width is 36 * current / maximum, held at 36: 50 of 100 gives 18 and 500 of 100 stays at
  // 36. A maximum of 0 gives the full bar instead of a division by zero.
  EXPECT_EQ(TQOR_EditLight::QiBarWidth(0, 100), 0);
  EXPECT_EQ(TQOR_EditLight::QiBarWidth(100, 100), 36);
  EXPECT_EQ(TQOR_EditLight::QiBarWidth(500, 100), 36);
  EXPECT_EQ(TQOR_EditLight::QiBarWidth(50, 100), 18);
  EXPECT_EQ(TQOR_EditLight::QiBarWidth(5, 0), 36);
}

// Who may end the preview depends on the place of the own player, 5000: in the first place
// EndClick closes the preview and its window, in the second it does nothing.
TEST_F(SelfMadeArt, AClickCentresTheEffectAndThePartnerCannotEndIt) {
  TQOR_EditLight::Open(5000, 0, SoundKey(1), {1, 2, 3, 4});
  ASSERT_NE(SessionSlot(&TMartialState::wb_KFDemo), nullptr);
  SessionSlot(&TMartialState::wb_KFDemo)->SceneMouseDown(10, 10, 0);
  EXPECT_EQ(EditLight()->FEffectX, 200);
  // The effect is placed 175 pixels left of and above the click, so 200 becomes 25 on both axes.
  SessionSlot(&TMartialState::wb_KFDemo)->SceneMouseDown(200, 200, 0);
  EXPECT_EQ(EditLight()->FEffectX, 25);
  EXPECT_EQ(EditLight()->FEffectY, 25);
  SessionSlot(&TMartialState::wb_KFDemo)->EndClick();
  EXPECT_EQ(EditLight(), nullptr);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_KFDemo), nullptr);

  TQOR_EditLight::Open(6000, 5000, SoundKey(1), {1, 2, 3, 4});
  EXPECT_TRUE(EditLight()->PlayerIsSecond());
  SessionSlot(&TMartialState::wb_KFDemo)->EndClick();
  EXPECT_NE(EditLight(), nullptr) << "only the end of the combo creation ends the partner's preview";
  // Ends the preview directly, without asking which place the own player holds.
  EndLightPreview();
  EXPECT_EQ(EditLight(), nullptr);
}

}  // namespace
