// The personal windows: the costume list's tables, bands and request bytes, the
// stable's records, page and fee, the horse options' rename and discard, and the
// portable stall's appearance chooser whose arrows grey one press late.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/boards/Qor_FaceOffForm2.h"
#include "features/pets/CostumeListForm.h"
#include "features/pets/HorseForms.h"
#include "engine/util/GameNotice.h"
#include "hud/CommandFixture.h"
#include "items/ItemUseChecks.h"
#include "support/LentItemRecords.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollButton.h"
#include "ui/TextInputForm.h"
#include "world/Player.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/pets/PetsState.h"
#include "features/boards/BoardsState.h"

void RegisterPets(TGameModule& m);
void RegisterBoards(TGameModule& m);

namespace {

// One stable record: slot, kind, name, stamina, its maximum and tameness.
std::string StableHorseBytes(uint8_t Slot, uint8_t Kind, const std::string& Name, uint16_t Stamina = 500,
                             uint16_t Most = 800, uint8_t Tame = 40) {
  std::string name = std::string(1, static_cast<char>(Name.size())) + Name;
  name.resize(15, '\0');
  return std::string{static_cast<char>(Slot), static_cast<char>(Kind)} + name +
         std::string{static_cast<char>(Stamina & 0xFF), static_cast<char>(Stamina >> 8),
                     static_cast<char>(Most & 0xFF), static_cast<char>(Most >> 8), static_cast<char>(Tame)};
}

TEST(CostumeRules, ListsFiguresAndBands) {
  EXPECT_EQ(costume::ListOfKind(100), 6);
  EXPECT_EQ(costume::ListOfKind(200), 7);
  EXPECT_EQ(costume::ListOfKind(3), 3);
  EXPECT_EQ(costume::EntryCount(7), 6);
  EXPECT_EQ(costume::EntryText(7, 1), "女主角1");
  EXPECT_EQ(costume::EntryText(7, 6), "女主角6");
  EXPECT_EQ(costume::EntryText(6, 7), "男主角7");
  EXPECT_EQ(costume::EntryText(5, 2), "客栈掌柜");
  EXPECT_EQ(costume::EntryText(5, 9), "守卫");
  EXPECT_EQ(costume::EntryCount(8), 0);
  EXPECT_EQ(costume::EntryText(8, 1), "");
  const struct {
    int32_t List, Entry;
    uint16_t Figure;
  } figures[] = {{7, 2, 129}, {6, 5, 6}, {1, 4, 10102}, {3, 1, 10102}, {3, 3, 10023}, {5, 8, 10023},
                 {6, 8, 0},   {2, 0, 0}};
  for (const auto& c : figures) EXPECT_EQ(costume::FigureOf(c.List, c.Entry), c.Figure) << c.List << "/" << c.Entry;
  for (int32_t list = 1; list <= costume::kLists; ++list)
    for (int32_t e = 1; e <= costume::EntryCount(list); ++e) {
      EXPECT_FALSE(costume::EntryText(list, e).empty()) << list << "/" << e;
      EXPECT_LE(costume::EntryText(list, e).size(), 16u) << list << "/" << e;
      EXPECT_NE(costume::FigureOf(list, e), 0) << list << "/" << e;
    }
  // Where a click picks an entry, from the window's corner.
  const struct {
    int32_t List, X, Y, Entry;
  } clicks[] = {
      {2, 190, 120, 9},   // the second column's first entry, at its left end
      {2, 80, 120, 1},    {2, 80, 135, 1},  {2, 80, 136, 0},  // 16 high; below it, between two bands
      {2, 80, 144, 0},    {2, 80, 145, 2},  {5, 80, 105, 1},  // list 5 stands 15 px higher
      {4, 225, 120, 9},   {4, 224, 120, 0}, // list 4's second column starts at 225
      {4, 80 + 9 * 14 - 1, 120, 1}, {4, 80 + 9 * 14, 120, 0},  // 9 px per byte in its first column
      {1, 10, 10, 0},     {9, 80, 120, 0},
  };
  for (const auto& c : clicks) EXPECT_EQ(costume::EntryAt(c.List, c.X, c.Y), c.Entry) << c.List << " " << c.X << "," << c.Y;
}

TEST(CostumeRules, RequestBytesJoinTheTwoHeroListsAndNameTheItemSpent) {
  const struct {
    int32_t List, Entry;
    const char* Bytes;
    uint16_t Item;
  } cases[] = {{7, 2, "07 09 C8", 48018}, {6, 5, "07 05 C8", 48018}, {7, 0, "07 07 C8", 48018},
               {6, 0, "07 00 C8", 48018}, {3, 4, "04 04 C8", 58014}, {1, 6, "02 06 C8", 58012},
               {5, 9, "06 09 C8", 58016}};
  for (const auto& c : cases) {
    EXPECT_EQ(sender_test::ToHex(costume::RequestBytes(c.List, c.Entry, 200)), c.Bytes) << c.List << "/" << c.Entry;
    EXPECT_EQ(costume::ItemOfList(c.List), c.Item) << c.List;
  }
}

TEST(StableRules, RecordsAreKeptWholeAndOfKnownKinds) {
  std::string five;
  for (uint8_t k = 1; k <= 5; ++k) five += StableHorseBytes(k, k, "马" + std::to_string(k));
  const std::vector<THorseRecord> four = horses::ParseStable(five);
  ASSERT_EQ(four.size(), 4u);
  EXPECT_EQ(four[3].Kind, 4);
  EXPECT_EQ(four[3].Name, "马4");
  EXPECT_EQ(four[0].Stamina, 500);
  EXPECT_EQ(four[0].StaminaMax, 800);
  EXPECT_EQ(four[0].Tameness, 40);
  EXPECT_EQ(four[0].Fee, 1000);
  // A short tail and a horse of no known kind are left out.
  EXPECT_EQ(horses::ParseStable(StableHorseBytes(1, 2, "a") + std::string(10, '\x01')).size(), 1u);
  const std::vector<THorseRecord> known = horses::ParseStable(StableHorseBytes(1, 9, "x") + StableHorseBytes(2, 6, "y"));
  ASSERT_EQ(known.size(), 1u);
  EXPECT_EQ(known[0].Slot, 2);
  // A name length past its field is cut to the field.
  std::string loud = StableHorseBytes(1, 1, "");
  loud[2] = static_cast<char>(200);
  EXPECT_EQ(horses::ParseStable(loud)[0].Name.size(), 14u);
  // The second riders' figures see the other set of horses.
  EXPECT_EQ(horses::StableSprite(3, 7), 20589u);
  EXPECT_EQ(horses::StableSprite(3, 1), 20583u);
  EXPECT_EQ(horses::StableSprite(1, 132), 20587u);
  EXPECT_EQ(horses::StableSprite(7, 1), 0u);
}

struct PersonalWindows : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  Twb_Player Player{5000};
  TLentItemRecords Items{900};
  TNoticeSink OldNotices;
  std::vector<std::string> Notices;

  void SetUp() override {
    TCommandTest::SetUp();
    OldNotices = SetNoticeSink({[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    for (uint16_t item : {58014, 48018}) Items.Define(item, 20);
    for (const char* key : {"alf001", "saf001", "saf002", "map011", "map012", "add005", "cfc001", "new007",
                            "new008", "new009", "Saf001", "Saf002"}) {
      const int no = 500 + static_cast<int>(Paint.Numbers.size());
      Paint.Numbers[key] = no;
      Paint.Opaque[no] = {TRect{0, 0, 120, 40}};
    }
    RegisterPets(Modules);
    RegisterBoards(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    Own->FPlayer = &Player;
    Requests.Sent();
  }
  void TearDown() override {
    Own->FPlayer = nullptr;
    wb_GameSession = nullptr;
    Session.reset();
    SetNoticeSink(OldNotices);
    TCommandTest::TearDown();
  }
  std::string LastNotice() const { return Notices.empty() ? std::string() : Notices.back(); }
  void PressOn(Twb_GrBasic* Control) {
    const TPoint o = Control->ScreenOrigin();
    Click(o.X + Control->Width / 2, o.Y + Control->Height / 2);
    Advance(300);
  }
};

// A scroll of list 3 from the bag: the third entry chosen by its band, OK sends it and
// the scroll leaves the bag at once; the window is gone.
TEST_F(PersonalWindows, ACostumeFromTheBagIsSentAndSpent) {
  ASSERT_TRUE(Role.AddBagItem(58014, 0, 0, 200));
  OpenCostumeList(3, costume::kOwnCharacter, 200, 255);
  Twix_CutBBInfoForm* w = SessionSlot(&TPetsState::wb_CutBBInfoForm);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(H->ModalOwner, w);
  const TRect third = costume::EntryBand(3, 3);
  Click(w->Left + third.Left + 2, w->Top + third.Top + 2);
  EXPECT_EQ(w->FChosen, 3);
  Click(w->Left + 10, w->Top + 10);  // no band: the choice stays
  EXPECT_EQ(w->FChosen, 3);
  PressOn(w->FOkButton);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"98 96 04 03 C8"});
  EXPECT_EQ(Role.CountBagItem(58014), 0);
  Frame();
  EXPECT_EQ(SessionSlot(&TPetsState::wb_CutBBInfoForm), nullptr);
}

// On the child the change goes out as 98 B0 and the own bag keeps its costume; OK with
// nothing chosen sends entry 0 (list 7: 7 after the shift).
TEST_F(PersonalWindows, ACostumeForTheChildLeavesTheOwnBagAlone) {
  ASSERT_TRUE(Role.AddBagItem(48018, 0, 0, 200));
  OpenCostumeList(200, costume::kOwnChild, 200, 255);
  ASSERT_NE(SessionSlot(&TPetsState::wb_CutBBInfoForm), nullptr);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_CutBBInfoForm)->FList, 7);
  PressOn(SessionSlot(&TPetsState::wb_CutBBInfoForm)->FOkButton);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"98 B0 07 07 C8"});
  EXPECT_EQ(Role.CountBagItem(48018), 1);
}

TEST_F(PersonalWindows, TheStablePagesAndCollectsForItsFee) {
  OpenStableWindow("");
  EXPECT_EQ(LastNotice(), "没有马匹可领");
  EXPECT_EQ(SessionSlot(&TPetsState::wb_HorseForm), nullptr);

  OpenStableWindow(StableHorseBytes(4, 1, "甲") + StableHorseBytes(5, 2, "乙") + StableHorseBytes(6, 3, "丙"));
  Twb_HorseForm* w = SessionSlot(&TPetsState::wb_HorseForm);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible);
  Frame();
  EXPECT_FALSE(TextsOf("1/3").empty());
  EXPECT_FALSE(TextsOf("甲").empty());
  PressOn(w->FPreviousButton);
  EXPECT_EQ(w->FShown, 0);
  for (int i = 0; i < 3; ++i) PressOn(w->FNextButton);
  EXPECT_EQ(w->FShown, 2);
  Frame();
  EXPECT_FALSE(TextsOf("3/3").empty());

  Role.FMoney = 999;
  PressOn(w->FCollectButton);
  EXPECT_EQ(LastNotice(), "钱不够");
  EXPECT_TRUE(SentHex().empty());
  Frame();
  EXPECT_FALSE(w->Visible) << "the modal button hides the window whatever its handler did";

  // A new list replaces the records and shows the first horse again.
  OpenStableWindow(StableHorseBytes(7, 6, "丁"));
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(w->FShown, 0);
  EXPECT_EQ(w->FCount, 1);
  Role.FMoney = 1000;
  PressOn(w->FCollectButton);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9F 06 07"});
}

TEST_F(PersonalWindows, TheHorseOptionsRenameAndDiscard) {
  EXPECT_EQ(Twb_HorseNameForm::OptionAt(40, 45), 0);
  EXPECT_EQ(Twb_HorseNameForm::OptionAt(40 + 16 * 12 - 1, 60), 0);
  EXPECT_EQ(Twb_HorseNameForm::OptionAt(40, 65), 1);
  EXPECT_EQ(Twb_HorseNameForm::OptionAt(40 + 16 * 8, 65), -1);
  EXPECT_EQ(Twb_HorseNameForm::OptionAt(39, 50), -1);

  OpenHorseOptions();
  Twb_HorseNameForm* w = SessionSlot(&TPetsState::wb_HorseNameForm);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->FOption, Twb_HorseNameForm::kRename);
  PressOn(w->FOkButton);
  ASSERT_TRUE(wb_TextInputForm->Visible);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入新名字");
  wb_TextInputForm->Editor->SetText("abc");
  PressOn(wb_TextInputForm->OKButton);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9F 01 61 62 63"});
  Frame();
  EXPECT_FALSE(w->Visible);

  OpenHorseOptions();
  EXPECT_TRUE(w->Visible);
  Click(w->Left + 44, w->Top + 70);
  EXPECT_EQ(w->FOption, Twb_HorseNameForm::kDiscard);
  PressOn(w->FOkButton);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要丢弃马匹吗？");
  PressOn(wb_OKCancelForm->CancelButton);
  EXPECT_TRUE(SentHex().empty());
  OpenHorseOptions();
  PressOn(w->FOkButton);
  PressOn(wb_OKCancelForm->OKButton);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9F 05"});
}

// The battle charm asks for sect 36 and one of its two arts at level 50 or more.
TEST_F(PersonalWindows, TheBattleCharmAsksForTheSectsArts) {
  struct TArt {
    uint16_t No, Level;
  };
  const struct {
    uint16_t Sect;
    std::vector<TArt> Arts;
    bool Qualified;
  } cases[] = {{36, {{3616, 50}}, true},  {36, {{3616, 49}}, false}, {36, {{3607, 10}, {3616, 60}}, true},
               {35, {{3607, 99}}, false}, {36, {}, false},          {36, {{3601, 90}}, false}};
  for (const auto& c : cases) {
    Player.FSectId = c.Sect;
    Role.FArts = {};
    for (size_t i = 0; i < c.Arts.size(); ++i) {
      Role.FArts[i].ArtNo = c.Arts[i].No;
      Role.FArts[i].Level = c.Arts[i].Level;
    }
    EXPECT_EQ(MeetsArtRequirementForBattleItem(), c.Qualified) << c.Sect << " with " << c.Arts.size() << " arts";
  }
}

// The stall chooser opens at (1, 1) with both backward arrows grey; the arrow that
// reaches an end greys on the next press; styles 1-8 show keepers 11-18, 9-16 138-145.
TEST_F(PersonalWindows, TheStallChooserGreysItsArrowsOnePressLate) {
  OpenStallFaceOffForm();
  TQor_FaceOffForm2* w = SessionSlot(&TBoardsState::wb_QorFaceOffForm2);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(H->ModalOwner, w);
  EXPECT_FALSE(w->FFacePrevious->Enabled);
  EXPECT_FALSE(w->FBodyPrevious->Enabled);
  for (int i = 0; i < 9; ++i) PressOn(w->FFaceNext);
  EXPECT_EQ(w->Carpet(), 10);
  EXPECT_TRUE(w->FFaceNext->Enabled);
  EXPECT_EQ(w->FFaceThumb->Left, 138);
  PressOn(w->FFaceNext);
  EXPECT_EQ(w->Carpet(), 10);
  EXPECT_FALSE(w->FFaceNext->Enabled);
  for (int i = 0; i < 7; ++i) PressOn(w->FFacePrevious);
  EXPECT_EQ(w->Carpet(), 3);
  EXPECT_TRUE(w->FFaceNext->Enabled);
  for (int i = 0; i < 11; ++i) PressOn(w->FBodyNext);
  EXPECT_EQ(w->Style(), 12);
  EXPECT_EQ(stallface::KeeperFigure(9), 138);
  EXPECT_EQ(stallface::KeeperFigure(8), 18);
  EXPECT_EQ(stallface::KeeperFigure(16), 145);
  EXPECT_EQ(stallface::KeeperFigure(17), 0);
  PressOn(w->FOkButton);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A0 2D 03 0C"});
  Frame();
  EXPECT_EQ(SessionSlot(&TBoardsState::wb_QorFaceOffForm2), w);
  EXPECT_FALSE(w->Visible);

  // Opened again at (1, 1); the style thumb dragged to 280 reads (280 - 248) x 15 / 51 + 1.
  OpenStallFaceOffForm();
  EXPECT_EQ(w->Carpet(), 1);
  EXPECT_TRUE(w->Visible);
  const TPoint o = w->FBodyThumb->ScreenOrigin();
  Press(o.X + 5, o.Y + 5);
  MoveTo(o.X + 5 + 32, o.Y + 5);
  EXPECT_EQ(w->Style(), 10);
  EXPECT_TRUE(w->FBodyPrevious->Enabled);
  Release(o.X + 5 + 32, o.Y + 5);
  EXPECT_EQ(w->FBodyThumb->Left, 248 + 51 * 9 / 15);
  PressOn(w->FCancelButton);
  EXPECT_TRUE(SentHex().empty());
}

}  // namespace
