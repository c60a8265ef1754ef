// The TB kit: the picture button and its caption, the combo box with its selection
// pop-up and the pop-up's routing, the shared choice dialog, and the contest NPCs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DialogDriver.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/Label.h"
#include "ui/kits/TB_ChooseForm.h"
#include "ui/kits/TB_ComboBox.h"
#include "ui/kits/TB_Image.h"

namespace {

class TBKitTest : public TDialogDriverTest {
 protected:
  TBKitTest() {
    int no = 200;
    for (const char* key : {"ivt005", "wix001", "cwugon21", "cwugon22", "cwugon23", "cwugon24", "ash002", "pic"})
      Paint.Numbers[key] = no++;
    for (const char* key : {"ivt005", "cwugon22", "cwugon23", "yes003"})
      Paint.Opaque[Paint.Numbers[key]] = {TRect{-20, 0, 200, 40}};
  }

  // A plain window at (100, 100) with a combo box whose pop-up lies at (100, 132).
  TB_ComboBox* ComboOnWindow(int entries) {
    Twb_Form* w = Window(100, 100, 300, 300);
    auto* combo = new TB_ComboBox(w);
    combo->SetPosition(0, 0);
    for (int i = 0; i < entries; ++i) combo->AddItem("entry" + std::to_string(i));
    w->SetVisible(true);  // with the parts made after the window was shown
    Frame();
    return combo;
  }
  // Opens the pop-up with the combo's own button.
  void OpenPopup() {
    Click(236 + 5, 106 + 5);
    Frame();
  }
  // A point on row R of a pop-up whose corner is (X, Y).
  static TPoint Row(int x, int y, int r) { return TPoint{x + 8 + 5, y + 8 + 20 * r + 5}; }
  // The rows a frame draws (texts starting "entry"), once each: the pop-up is drawn
  // by its combo box and by the stack.
  std::vector<std::string> RowsDrawn() {
    Paint.Clear();
    Frame();
    std::vector<std::string> rows;
    for (const auto& t : Paint.Texts) {
      if (t.Text.rfind("entry", 0) != 0) continue;
      if (!rows.empty() && t.Text == rows.front()) break;
      rows.push_back(t.Text);
    }
    return rows;
  }
  int SelectFormsOnStack() const {
    int n = 0;
    for (int i = 0; i < H->FormList.Count(); ++i) n += dynamic_cast<TB_SelectForm*>(H->FormList.Get(i)) ? 1 : 0;
    return n;
  }
};

TEST_F(TBKitTest, TheCaptionIsPlacedAgainstTheWindowsCornerByItsAlignment) {
  Twb_Form* w = Window(200, 50, 300, 200);
  w->SetBorderWidth(8);  // the caption ignores the frame
  auto* image = new TB_Image(w);
  image->SetBounds(10, 20, 100, 40);
  EXPECT_EQ(image->SourceRect.Right, 100);
  EXPECT_EQ(image->SourceRect.Bottom, 40);
  struct TCase {
    int Alignment, LabelX;
  };
  for (const TCase& c : {TCase{0, 210}, TCase{1, 236}, TCase{2, 262}, TCase{3, 262}}) {
    image->SetAlignment(static_cast<uint8_t>(c.Alignment));
    image->SetLabel("abcdef");
    EXPECT_EQ(image->LabelX, c.LabelX) << c.Alignment;  // alignment 3 keeps the one before
    EXPECT_EQ(image->LabelY, 50 + 20 + (40 - 16) / 2);
    EXPECT_EQ(image->LabelWidth, 48);
  }
}

TEST_F(TBKitTest, APictureButtonReportsItsTagAndWithoutAPictureIsNeitherDrawnNorHit) {
  Twb_Form* w = Window(0, 0, 400, 400);
  auto* image = new TB_Image(w);
  image->SetBounds(10, 10, 50, 20);
  image->Tag = 7;
  std::vector<std::pair<char, int32_t>> events;
  image->OnDown = [&](int32_t tag) { events.emplace_back('d', tag); };
  image->OnUp = [&](int32_t tag) { events.emplace_back('u', tag); };
  w->SetVisible(true);
  Frame();
  MoveTo(20, 15);
  EXPECT_NE(H->Hover, image);
  EXPECT_TRUE(Paint.Pictures.empty());

  image->Picture = Paint.Numbers["pic"];
  image->SetLabel("ok");
  MoveTo(21, 15);
  EXPECT_EQ(H->Hover, image);
  ASSERT_EQ(Paint.Pictures.size(), 1u);
  EXPECT_EQ(Paint.Pictures[0].X, 10);
  EXPECT_EQ(TextsOf("ok").size(), 1u);
  Click(21, 15);
  image->Enabled = false;
  Click(21, 15);
  EXPECT_EQ(events, (std::vector<std::pair<char, int32_t>>{{'d', 7}, {'u', 7}}));
}

TEST_F(TBKitTest, TheDownButtonScrollsTwelveEntriesToTopThreeAndTheThumbFollows) {
  TB_ComboBox* combo = ComboOnWindow(12);
  TB_SelectForm* pop = combo->Popup;
  OpenPopup();
  ASSERT_TRUE(pop->Visible);
  EXPECT_EQ(RowsDrawn().front(), "entry0");
  EXPECT_EQ(RowsDrawn().size(), 9u);
  const int down[] = {100 + 140 + 5, 132 + 185 + 5};
  std::vector<int> thumbs;
  for (int i = 0; i < 4; ++i) {
    Click(down[0], down[1]);
    Advance(300);  // past the pressed look
    thumbs.push_back(pop->Thumb->Top);
  }
  EXPECT_EQ(pop->TopIndex, 3);
  EXPECT_EQ(thumbs, (std::vector<int>{67, 120, 172, 172}));
  EXPECT_EQ(RowsDrawn().front(), "entry3");
  EXPECT_TRUE(pop->Visible);  // its own scroll button keeps it open

  combo->Clear();
  for (int i = 0; i < 9; ++i) combo->AddItem("entry" + std::to_string(i));
  pop->ScrollDown();
  EXPECT_EQ(pop->TopIndex, 0);
}

TEST_F(TBKitTest, DraggingTheThumbScrollsUntilTheRelease) {
  TB_ComboBox* combo = ComboOnWindow(12);
  TB_SelectForm* pop = combo->Popup;
  OpenPopup();
  Press(100 + 140 + 3, 132 + 15 + 3);
  EXPECT_TRUE(pop->Dragging);
  MoveTo(243, 150 + 52);
  EXPECT_EQ(pop->Thumb->Top, 67);
  EXPECT_EQ(pop->TopIndex, 1);
  MoveTo(243, 500);  // held at the bottom of its travel
  EXPECT_EQ(pop->Thumb->Top, 172);
  EXPECT_EQ(pop->TopIndex, 3);
  Release(243, 500);
  EXPECT_FALSE(pop->Dragging);
  MoveTo(243, 150);
  EXPECT_EQ(pop->TopIndex, 3);
  EXPECT_TRUE(pop->Visible);
}

TEST_F(TBKitTest, APickReplacesTypedTextAndClosesThePopup) {
  TB_ComboBox* combo = ComboOnWindow(3);
  combo->SetText("typed");
  EXPECT_EQ(combo->IndexOf(combo->GetText()), -1);
  OpenPopup();
  const TPoint p = Row(100, 132, 2);
  Click(p.X, p.Y);
  EXPECT_EQ(combo->GetText(), "entry2");
  EXPECT_EQ(combo->IndexOf(combo->GetText()), 2);
  EXPECT_EQ(combo->Popup->SelectedIndex, 2);
  EXPECT_FALSE(combo->Popup->Visible);
  EXPECT_EQ(H->Popup, nullptr);
}

TEST_F(TBKitTest, AnEmptyListOpensEmptyAndAPressOnItPicksNothing) {
  TB_ComboBox* combo = ComboOnWindow(0);
  int selects = 0;
  combo->Popup->OnSelect = [&] { ++selects; };
  OpenPopup();
  ASSERT_TRUE(combo->Popup->Visible);
  const TPoint p = Row(100, 132, 0);
  Click(p.X, p.Y);
  EXPECT_EQ(selects, 0);
  EXPECT_FALSE(combo->Popup->Visible);
  // Select of an entry not on the page (or not there) changes nothing.
  combo->Popup->Select(0);
  EXPECT_EQ(selects, 0);
  for (int i = 0; i < 12; ++i) combo->AddItem("entry" + std::to_string(i));
  combo->Popup->Select(9);
  EXPECT_EQ(selects, 0);
  combo->Popup->Select(8);
  EXPECT_EQ(selects, 1);
  EXPECT_EQ(combo->Popup->SelectedText, "entry8");
}

TEST_F(TBKitTest, WhileThePopupIsOpenButtonsElsewhereWorkAndEmptyGroundClosesIt) {
  TB_ComboBox* combo = ComboOnWindow(3);
  Twb_Form* other = Window(600, 400, 100, 100);
  auto* button = new Twb_Button(other);
  button->Picture = Paint.Numbers["yes001"];
  button->SetBounds(10, 10, 48, 20);
  int presses = 0;
  button->OnPress = [&](TShiftState, int) { ++presses; };
  other->SetVisible(true);
  OpenPopup();
  Click(615, 415);
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(combo->Popup->Visible);
  EXPECT_EQ(H->Popup, combo->Popup);
  Click(750, 580);  // nothing there
  EXPECT_FALSE(combo->Popup->Visible);
  EXPECT_EQ(H->Popup, nullptr);
  // The combo's button opens it again, and a second press on it closes it.
  Advance(300);
  OpenPopup();
  EXPECT_TRUE(combo->Popup->Visible);
  Advance(300);
  OpenPopup();
  EXPECT_FALSE(combo->Popup->Visible);
}

TEST_F(TBKitTest, AFreedComboBoxTakesItsPopupWithIt) {
  const int before = H->FormList.Count();
  Twb_Form* w = Window(100, 100, 300, 300);
  auto* combo = new TB_ComboBox(w);
  EXPECT_EQ(SelectFormsOnStack(), 1);
  combo->TogglePopup();
  Frame();
  ASSERT_EQ(H->Popup, combo->Popup);
  delete combo;
  EXPECT_EQ(SelectFormsOnStack(), 0);
  EXPECT_EQ(H->Popup, nullptr);
  Frame();
  EXPECT_EQ(H->FormList.Count(), before + 1);
}

// ---- The choice dialog ----

class ChooseFormTest : public TBKitTest {
 protected:
  // With three prizes, or (for the hold layouts) with no entries.
  void Open(const std::string& title = "请选择兑奖项目", bool prizes = true) {
    TB_ChooseForm::EnsureCreated();
    Form = wb_ChooseForm;
    Form->Open(title, [this](uint8_t ok, int32_t index) { Answers.emplace_back(ok, index); });
    if (prizes)
      for (const char* choice : {"一等奖", "二等奖", "三等奖"}) Form->AddChoice(choice);
    Frame();
  }
  // The combo box's button opens the list, at (350, 272) on the screen.
  void OpenList() {
    Click(486 + 5, 246 + 5);
    Frame();
  }
  static constexpr TPoint kOK{350 + 5, 319 + 5}, kCancel{450 + 5, 319 + 5};
  TB_ChooseForm* Form = nullptr;
  std::vector<std::pair<uint8_t, int32_t>> Answers;
};

TEST_F(ChooseFormTest, OkAndCancelAnswerTheIndexOfTheEditorsText) {
  struct TCase {
    TPoint Button;
    std::string Text;
    std::pair<uint8_t, int32_t> Answer;
  };
  for (const TCase& c : {TCase{kOK, "二等奖", {1, 1}}, TCase{kOK, "no such prize", {1, -1}},
                         TCase{kCancel, "三等奖", {0, 2}}, TCase{kOK, "", {1, -1}}}) {
    Answers.clear();
    Open();
    EXPECT_EQ(H->ModalOwner, Form);
    Form->Combo->SetText(c.Text);
    Click(c.Button.X, c.Button.Y);
    ASSERT_EQ(Answers.size(), 1u) << c.Text;
    EXPECT_EQ(Answers[0], c.Answer) << c.Text;
    // Gone from the stack and the global at once; freed by the next frame.
    EXPECT_EQ(wb_ChooseForm, nullptr);
    EXPECT_EQ(H->ModalOwner, nullptr);
    EXPECT_FALSE(H->OnStack(Form));
    Frame();
  }
}

TEST_F(ChooseFormTest, TheTitleIsBracketedAndCentredAndAnEmptyOneIs32Wide) {
  Open("abcd");
  EXPECT_EQ(Form->TitleLabel->Caption, "《abcd》");
  EXPECT_EQ(Form->TitleLabel->Width, 64);
  EXPECT_EQ(Form->TitleLabel->Left, (254 - 64) / 2);
  EXPECT_EQ(Form->TitleLabel->Top, 25);
  Open("");
  EXPECT_EQ(Form->TitleLabel->Caption, "");
  EXPECT_EQ(Form->TitleLabel->Width, 32);
  // The combo box lies at (55, 70) in the dialog, its list at (350, 272) on the screen.
  EXPECT_EQ(Form->Combo->Editor->Left, 55);
  EXPECT_EQ(Form->Combo->Editor->Top, 70);
  EXPECT_EQ(Form->Combo->Popup->Left, 350);
  EXPECT_EQ(Form->Combo->Popup->Top, 272);
}

TEST_F(ChooseFormTest, OpeningAgainReplacesTheListAndTheCallback) {
  Open();
  std::vector<int32_t> second;
  Form->Open("again", [&](uint8_t, int32_t index) { second.push_back(index); });
  Form->AddChoice("x");
  Form->Combo->SetText("x");
  Click(kOK.X, kOK.Y);
  EXPECT_TRUE(Answers.empty());
  EXPECT_EQ(second, (std::vector<int32_t>{0}));
}

TEST_F(ChooseFormTest, ACallbackThatAsksAgainKeepsTheDialogOpen) {
  Open();
  Form->OnResult = [this](uint8_t ok, int32_t index) {
    Answers.emplace_back(ok, index);
    // The callback still sees the instance and its editors.
    EXPECT_EQ(wb_ChooseForm, Form);
    wb_ChooseForm->Open("next", [this](uint8_t o, int32_t i) { Answers.emplace_back(o, i); });
  };
  Click(kOK.X, kOK.Y);
  Frame();
  EXPECT_EQ(wb_ChooseForm, Form);
  EXPECT_TRUE(H->OnStack(Form));
  Advance(300);
  Click(kCancel.X, kCancel.Y);
  Frame();
  EXPECT_EQ(Answers.size(), 2u);
  EXPECT_EQ(wb_ChooseForm, nullptr);
}

TEST_F(ChooseFormTest, TheHoldLayoutsPickTheFirstHoldAtOnce) {
  for (uint8_t kind : {1, 2}) {
    Open("", false);
    std::vector<int32_t> picks;
    Form->Prepare(kind, [&](int32_t index) { picks.push_back(index); });
    EXPECT_EQ(picks, (std::vector<int32_t>{0}));
    // The holds are the client's own GBK texts, put into the editor unchanged.
    EXPECT_EQ(Form->Combo->GetText(), "\xB5\xDA" "1" "\xB2\xD5");
    EXPECT_EQ(Form->Combo->GetItem(4), "\xB5\xDA" "5" "\xB2\xD5");
    TB_SelectForm* pop = Form->Combo->Popup;
    EXPECT_EQ(pop->Left, 350);
    EXPECT_EQ(pop->Top, kind == 1 ? 230 : 290);
    EXPECT_EQ(pop->Width, 120);
    EXPECT_EQ(pop->ThumbMax, 91);
    EXPECT_EQ(pop->DownButton->Top, 106);
    EXPECT_EQ(Form->Combo->Editor->Top, kind == 1 ? 60 : 120);
    EXPECT_EQ(Form->SecondEditor->Visible, kind == 1);
    EXPECT_EQ(Form->RedLabel->Visible, kind == 2);
    EXPECT_TRUE(Form->RecordNameLabel->Visible);
    EXPECT_EQ(Form->RecordNameLabel->Top, kind == 1 ? 103 : 63);
    EXPECT_EQ(Form->OKButton->Top, 179);
    EXPECT_EQ(Form->TitleLabel->Top, 35);
    // The thumb takes no drag in these layouts; a pick from the list reports too.
    pop->Thumb->MouseDown(0, 0, 0);
    EXPECT_FALSE(pop->Dragging);
    pop->Select(3);
    EXPECT_EQ(picks.back(), 3);
    EXPECT_EQ(Form->Combo->GetText(), "\xB5\xDA" "4" "\xB2\xD5");
    Form->Cancel();
    ASSERT_EQ(Answers.size(), 1u);
    EXPECT_EQ(Answers.back(), (std::pair<uint8_t, int32_t>{0, 3}));
    Answers.clear();
    Frame();
  }
}

TEST_F(ChooseFormTest, TwentyOpeningsLeaveNoPopupBehind) {
  const int before = H->FormList.Count();
  for (int i = 0; i < 20; ++i) {
    Open();
    OpenList();
    ASSERT_TRUE(Form->Combo->Popup->Visible);
    if (i % 2 == 0) {
      // A pick closes the list, then OK answers.
      const TPoint p = Row(350, 272, 1);
      Click(p.X, p.Y);
      Click(kOK.X, kOK.Y);
    } else {
      Form->Cancel();  // the owner answers while the list is open
    }
    Frame();
    EXPECT_EQ(H->FormList.Count(), before) << i;
    EXPECT_EQ(SelectFormsOnStack(), 0);
    EXPECT_EQ(H->Popup, nullptr);
    Advance(300);
  }
  ASSERT_EQ(Answers.size(), 20u);
  EXPECT_EQ(Answers[0], (std::pair<uint8_t, int32_t>{1, 1}));
  EXPECT_EQ(Answers[1], (std::pair<uint8_t, int32_t>{0, -1}));
}

TEST_F(ChooseFormTest, APickFromTheOpenListThatAnswersRunsClean) {
  Open();
  Form->Prepare(3, [this](int32_t index) {
    // The owner answers at the pick: the list and the dialog go with the next frame.
    if (index == 2) wb_ChooseForm->OK();
  });
  OpenList();
  const TPoint p = Row(350, 272, 2);
  Click(p.X, p.Y);
  EXPECT_EQ(Answers, (std::vector<std::pair<uint8_t, int32_t>>{{1, 2}}));
  Frame();
  EXPECT_EQ(SelectFormsOnStack(), 0);
  EXPECT_EQ(wb_ChooseForm, nullptr);
}

}  // namespace
