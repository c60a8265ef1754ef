// The feature menus' text prompt with its name list.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Folders.h"
#include "items/Ozm_TextInputForm.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "support/TempFolder.h"
#include "ui/Button.h"
#include "ui/DialogDriver.h"
#include "ui/Editor.h"
#include "ui/MessageForm.h"
#include "ui/ScrollButton.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/SceneState.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/GameEvents.h"

namespace {

// A village scene: the characters around the own one are those within a screen of it.
struct TVillage final : TSceneState {
  TVillage() { FSceneKind = 2; }
  void ForgetObject(const TObject*) override {}
  bool IsActionBlockedHere(int32_t) override { return false; }
  void ShowTextFirework(int32_t, int32_t, const std::string&) override {}
  void PrepareFight(int32_t&, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) override {}
};

// What the prompt's list offers: the organisations, the characters around the own
// figure and the work permits lent to the world's globals, and the friends the stage
// answers with; for the test's lifetime.
struct TNameListGame {
  TNameListGame() {
    FSaved = {SessionSlot(&TWorldState::wb_OrgManager), wb_ManManager, wb_PlayerManager, SessionSlot(&TWorldState::wb_HighLevelSkill), wb_SceneState};
    SessionValue(&TWorldState::wb_OrgManager) = &Orgs;
    wb_ManManager = &Mans;
    wb_PlayerManager = &Players;
    SessionValue(&TWorldState::wb_HighLevelSkill) = &Skills;
    wb_SceneState = &Scene;
  }
  ~TNameListGame() {
    SessionValue(&TWorldState::wb_OrgManager) = FSaved.Orgs;
    wb_ManManager = FSaved.Mans;
    wb_PlayerManager = FSaved.Players;
    SessionValue(&TWorldState::wb_HighLevelSkill) = FSaved.Skills;
    wb_SceneState = FSaved.Scene;
  }
  TNameListGame(const TNameListGame&) = delete;
  TNameListGame& operator=(const TNameListGame&) = delete;

  void Organisation(uint16_t id, const std::string& name) { Orgs.GetByIndex(Orgs.Add(id))->Name = name; }
  // A character on Map at (X, Y), known by Name (none: a record whose name has not come).
  Twb_Man* Character(int32_t id, uint16_t map, int32_t x, int32_t y, const std::string& name) {
    Twb_Man* man = Mans.GetByIndex(Mans.AddMan(id));
    man->SetMapNo(map);
    man->SetX(x);
    man->SetY(y);
    Players.GetByIndex(Players.FindOrAddPlayer(id))->SetName(name);
    return man;
  }

  std::vector<std::string> Friends;
  Twb_OrgManager Orgs;
  Twb_ManManager Mans;
  Twb_PlayerManager Players;
  Twix_HighLevelSkill Skills;
  TVillage Scene;
  TModuleSession World;
  TEventAnswer<TFriendNamesAsked> FriendAnswer{World.Modules, [this](TFriendNamesAsked& e) { e.Names = Friends; }};

 private:
  struct {
    Twb_OrgManager* Orgs;
    Twb_ManManager* Mans;
    Twb_PlayerManager* Players;
    Twix_HighLevelSkill* Skills;
    TSceneState* Scene;
  } FSaved{};
};

class TextInputListTest : public TDialogDriverTest {
 protected:
  TextInputListTest() {
    int no = 300;
    for (const char* key : {"ash002", "ivt005", "wix001", "npg001", "npg002", "scr005", "ash011"})
      Paint.Numbers[key] = no++;
    for (const char* key : {"ivt005", "npg001", "npg002", "scr005"})
      Paint.Opaque[Paint.Numbers[key]] = {TRect{0, 0, 40, 40}};
  }

  // Made as its callers make it: the global, the stack, then the question.
  TOzm_TextInputForm* Ask(uint8_t source, const std::string& prompt = "请输入对方姓名") {
    auto* d = new TOzm_TextInputForm(source);
    wb_OzmTextInputForm = d;
    H->AddForm(d);
    d->AskText(prompt, [this](bool ok, const std::string& text) { Answers.emplace_back(ok, text); });
    Frame();
    return d;
  }
  // The friends' names friend00, friend01, ...
  void Friends(int n) {
    for (int i = 0; i < n; ++i)
      Game.Friends.push_back(std::string("friend") + (i < 10 ? "0" : "") + std::to_string(i));
  }
  void OpenList() {
    Click(490 + 5, 304 + 5);  // the drop-down button
    Frame();
  }
  // The entries the list drew in a fresh frame.
  std::vector<std::string> RowsDrawn(const std::string& prefix = "friend") {
    Paint.Clear();
    Frame();
    std::vector<std::string> rows;
    for (const auto& t : Paint.Texts)
      if (t.Text.rfind(prefix, 0) == 0) rows.push_back(t.Text);
    return rows;
  }
  void PageDown() {
    Click(473 + 5, 503 + 5);
    Advance(300);
  }

  void TearDown() override {
    // The game frees an open prompt with the shared interface; here the test does.
    delete std::exchange(wb_OzmTextInputForm, nullptr);
    TDialogDriverTest::TearDown();
  }

  TNameListGame Game;
  std::vector<std::pair<bool, std::string>> Answers;
  static constexpr TPoint kOK{363 + 5, 358 + 5}, kCancel{445 + 5, 358 + 5};
};

TEST_F(TextInputListTest, APromptShorterThanTwentyBytesIsCentred) {
  Ask(TOzm_TextInputForm::kNoList);
  const auto prompt = TextsOf("请输入对方姓名");
  ASSERT_EQ(prompt.size(), 1u);
  EXPECT_EQ(prompt[0].X, 300 + 42);
  EXPECT_EQ(prompt[0].Y, 170 + 24);
  EXPECT_EQ(prompt[0].Wrap, 208);
  wb_OzmTextInputForm->Close();
  Frame();
  Ask(TOzm_TextInputForm::kNoList, std::string(20, 'p'));
  ASSERT_EQ(TextsOf(std::string(20, 'p')).size(), 1u);
  EXPECT_EQ(TextsOf(std::string(20, 'p'))[0].X, 300 + 18);
}

TEST_F(TextInputListTest, TwelveEntriesPageDownToFourThroughElevenAndTheThumbEndsAt168) {
  Friends(12);
  TOzm_TextInputForm* d = Ask(TOzm_TextInputForm::kFriends);
  OpenList();
  std::vector<std::string> rows = RowsDrawn();
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows.front(), "friend00");
  EXPECT_EQ(rows.back(), "friend07");
  for (int i = 0; i < 5; ++i) PageDown();  // the fifth does nothing
  rows = RowsDrawn();
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows.front(), "friend04");
  EXPECT_EQ(rows.back(), "friend11");
  EXPECT_EQ(d->Pop->Thumb->Top, 168);
  EXPECT_TRUE(d->Pop->Visible);  // the list's own page button keeps it open

  // A row picked from the list goes into the editor and closes the list.
  Click(351 + 10, 323 + 22 + 20 * 2 + 5);
  EXPECT_EQ(d->Editor->Text, "friend06");
  EXPECT_FALSE(d->Pop->Visible);
}

TEST_F(TextInputListTest, FiveEntriesShowFiveRowsAndDoNotPage) {
  Friends(5);
  TOzm_TextInputForm* d = Ask(TOzm_TextInputForm::kFriends);
  OpenList();
  PageDown();
  EXPECT_EQ(RowsDrawn().size(), 5u);
  EXPECT_EQ(d->Pop->TopRow, 0);
  EXPECT_EQ(d->Pop->Thumb->Top, 20);
}

TEST_F(TextInputListTest, DraggingTheThumbScrollsTheList) {
  Friends(12);
  TOzm_TextInputForm* d = Ask(TOzm_TextInputForm::kFriends);
  OpenList();
  Press(476 + 2, 343 + 2);
  MoveTo(478, 345 + 148);
  EXPECT_EQ(d->Pop->TopRow, 4);
  Release(478, 345 + 148);
  EXPECT_EQ(RowsDrawn().front(), "friend04");
}

TEST_F(TextInputListTest, OkAnswersTheTextEvenEmptyAndCancelAnswersNotConfirmed) {
  TOzm_TextInputForm* d = Ask(TOzm_TextInputForm::kNoList);
  EXPECT_EQ(H->ModalOwner, d);
  EXPECT_EQ(H->Focus, d->Editor);
  Click(kOK.X, kOK.Y);
  EXPECT_EQ(Answers, (std::vector<std::pair<bool, std::string>>{{true, ""}}));
  // Gone from the stack and the global at once, freed with its list by the next frame.
  EXPECT_EQ(wb_OzmTextInputForm, nullptr);
  EXPECT_FALSE(H->OnStack(d));
  EXPECT_EQ(H->ModalOwner, nullptr);
  const int count = H->FormList.Count();
  Frame();
  EXPECT_EQ(H->FormList.Count(), count);

  d = Ask(TOzm_TextInputForm::kNoList);
  for (char c : std::string("abc")) H->KeyPress(c);
  uint16_t enter = VK_RETURN;
  H->KeyDown(enter, 0);
  EXPECT_EQ(Answers.back(), (std::pair<bool, std::string>{true, "abc"}));
  Frame();

  d = Ask(TOzm_TextInputForm::kNoList);
  char x = 'x';
  H->KeyPress(x);
  Click(kCancel.X, kCancel.Y);
  EXPECT_EQ(Answers.back(), (std::pair<bool, std::string>{false, ""}));
  EXPECT_EQ(wb_OzmTextInputForm, nullptr);
  Frame();
}

// The prompt takes turns with the shared boxes: a shared prompt asked while it waits
// answers nobody and shows nothing until the player has answered it by its own button,
// and the prompt asked while a message waits shows once the message is closed.
TEST_F(TextInputListTest, APromptAndTheSharedBoxesTakeTurns) {
  Ask(TOzm_TextInputForm::kNoList);
  std::vector<std::pair<bool, std::string>> other;
  wb_TextInputForm->AskText("other", [&](bool ok, const std::string& text) { other.emplace_back(ok, text); });
  Frame();
  EXPECT_TRUE(Answers.empty());
  EXPECT_FALSE(wb_TextInputForm->Visible);
  EXPECT_EQ(H->ModalOwner, wb_OzmTextInputForm);
  Click(kCancel.X, kCancel.Y);
  EXPECT_EQ(Answers, (std::vector<std::pair<bool, std::string>>{{false, ""}}));
  EXPECT_EQ(wb_OzmTextInputForm, nullptr);
  Frame();
  EXPECT_TRUE(wb_TextInputForm->Visible);
  EXPECT_EQ(H->ModalOwner, wb_TextInputForm);
  EXPECT_TRUE(other.empty());
  wb_TextInputForm->CancelButton->MouseDown(0, 0, 0);
  EXPECT_EQ(other, (std::vector<std::pair<bool, std::string>>{{false, ""}}));
  Advance(300);
  EXPECT_EQ(H->ModalOwner, nullptr);

  wb_MessageForm->ShowMessage("news");
  Frame();
  TOzm_TextInputForm* d = Ask(TOzm_TextInputForm::kNoList);
  EXPECT_FALSE(d->Visible);
  EXPECT_EQ(H->ModalOwner, wb_MessageForm);
  Click(380, 315);  // the message box's OK, which closes it 250 ms after the press
  Advance(300);
  Frame();
  EXPECT_TRUE(d->Visible);
  EXPECT_EQ(H->ModalOwner, d);
  Click(kOK.X, kOK.Y);
  EXPECT_EQ(Answers.back(), (std::pair<bool, std::string>{true, ""}));
  Frame();
}

TEST_F(TextInputListTest, ACancelWhoseCallbackAsksAgainKeepsThePromptOpen) {
  TOzm_TextInputForm* d = Ask(TOzm_TextInputForm::kNoList);
  d->OnText = [d](bool, const std::string&) { d->AskText("again", nullptr); };
  Click(kCancel.X, kCancel.Y);
  Frame();
  EXPECT_EQ(wb_OzmTextInputForm, d);
  EXPECT_TRUE(H->OnStack(d));
  EXPECT_EQ(H->ModalOwner, d);
  // Without a callback OK does nothing.
  Advance(300);
  d->Confirm();
  EXPECT_EQ(wb_OzmTextInputForm, d);
}

TEST_F(TextInputListTest, TheListsComeFromTheGame) {
  Game.Organisation(1, "org1");
  Game.Organisation(2, "org2");
  Game.Friends = {"f1", "f2"};
  // Around the own figure: a known player, one whose name has not come, and one on
  // another map.
  Game.Mans.FOwnMan = Game.Character(10, 5, 1000, 800, "own");
  Game.Character(11, 5, 1100, 900, "near");
  Game.Character(12, 5, 900, 700, "");
  Game.Character(13, 6, 1000, 800, "elsewhere");
  Game.Skills.FPermitNames = {"p1", "", "p3", "", ""};
  struct TCase {
    uint8_t Source, Mode;
    std::vector<std::string> Entries;
  };
  for (const TCase& c : {TCase{TOzm_TextInputForm::kNoList, 0, {}},
                         TCase{TOzm_TextInputForm::kOrganisations, 0, {"org1", "org2"}},
                         TCase{TOzm_TextInputForm::kFriends, 0, {"f1", "f2"}},
                         TCase{TOzm_TextInputForm::kNearbyPlayers, 0, {"near"}},
                         TCase{TOzm_TextInputForm::kWorkPermits, 0, {"p1", "p3"}},
                         TCase{TOzm_TextInputForm::kWorkPermits, 1, {"f1", "f2"}}}) {
    Game.Skills.FPermitMode = c.Mode;
    TOzm_TextInputForm d(c.Source);
    EXPECT_EQ(d.Entries, c.Entries) << int(c.Source);
    EXPECT_EQ(d.Pop->ItemCount, static_cast<int32_t>(c.Entries.size()));
    EXPECT_EQ(d.Editor->MaxLength, 16);
  }
  Game.Mans.FOwnMan = nullptr;  // nobody is near a character that is not on a map
  TOzm_TextInputForm d(TOzm_TextInputForm::kNearbyPlayers);
  EXPECT_TRUE(d.Entries.empty());
}

TEST_F(TextInputListTest, TheLookUpFileGivesItsLinesCutToThirtyBytes) {
  TTempFolder folder;
  const std::string oldFolder = wb_ProgramFolder;
  wb_ProgramFolder = folder.Client();
  const std::string gbk40(40, 'a');
  const std::string cutInside = std::string(29, 'b') + "\xC9\xBD";  // a character across byte 30
  folder.Put("prlfile/LookUpItem.txt", "金创药\r\n" + gbk40 + "\r\n" + cutInside + "\nshort");
  {
    TOzm_TextInputForm d(TOzm_TextInputForm::kLookUpItems);
    EXPECT_EQ(d.Entries, (std::vector<std::string>{"金创药", std::string(30, 'a'), std::string(29, 'b'), "short"}));
    EXPECT_EQ(d.Editor->MaxLength, 30);
  }
  folder.Put("prlfile/LookUpItem.txt", "");
  EXPECT_TRUE(TOzm_TextInputForm(TOzm_TextInputForm::kLookUpItems).Entries.empty());
  std::filesystem::remove(folder.Real("prlfile/LookUpItem.txt"));
  ClearPathCache();
  EXPECT_TRUE(TOzm_TextInputForm(TOzm_TextInputForm::kLookUpItems).Entries.empty());
  // A name that is there but cannot be read shows an empty list too.
  std::filesystem::create_directories(folder.Real("prlfile/LookUpItem.txt"));
  ClearPathCache();
  EXPECT_TRUE(TOzm_TextInputForm(TOzm_TextInputForm::kLookUpItems).Entries.empty());
  wb_ProgramFolder = oldFolder;
}

TEST_F(TextInputListTest, PlacesComeInSixCategoriesPickedByTheirLabels) {
  const size_t sizes[] = {22, 21, 8, 9, 15, 75};
  for (int c = 0; c < TOzm_TextInputForm::kPlaceCategories; ++c)
    EXPECT_EQ(TOzm_TextInputForm::PlacesOf(c).size(), sizes[c]) << c;
  EXPECT_EQ(TOzm_TextInputForm::PlacesOf(5).back(), "五毒城");
  EXPECT_TRUE(TOzm_TextInputForm::PlacesOf(6).empty());

  TOzm_TextInputForm* d = Ask(TOzm_TextInputForm::kPlaces);
  EXPECT_EQ(d->Entries.size(), 22u);
  // The labels: the chosen one green behind blue, the others dark.
  ASSERT_EQ(TextsOf("城镇").size(), 1u);
  EXPECT_EQ(TextsOf("城镇")[0].Back, 0x07E0);
  EXPECT_EQ(TextsOf("门派")[0].X, 370);
  EXPECT_EQ(TextsOf("门派")[0].Color, 0x0841);
  Click(370 + 10, 226 + 5);  // "门派"
  EXPECT_EQ(d->PlaceCategory, 1);
  EXPECT_EQ(d->Entries.size(), 21u);
  EXPECT_EQ(d->Editor->Text, "少林");
  EXPECT_EQ(d->Pop->ItemCount, 21);
  Frame();
  EXPECT_TRUE(d->Pop->Visible);
  Click(456 + 10, 256 + 5);  // "(不分类)": the press first closes the open list
  Click(456 + 10, 256 + 5);
  EXPECT_EQ(d->Entries.size(), 75u);
  EXPECT_EQ(d->Pop->TopRow, 0);
  EXPECT_EQ(d->Editor->Text, "比武场");
}

}  // namespace
