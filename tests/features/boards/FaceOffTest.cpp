// The appearance chooser: the steps of its arrows and thumbs per sex, figure kind and
// third-turn flag, the portrait and the preview's motion, and the window in a session
// of its own: what OK sends in each mode and what Cancel undoes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/boards/FaceOffRules.h"
#include "features/boards/Qor_FaceOffForm.h"
#include "features/boards/cs_FaceOffForm.h"
#include "hud/CommandFixture.h"
#include "ui/Button.h"
#include "ui/ScrollButton.h"
#include "world/Player.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/boards/BoardsState.h"

void RegisterBoards(TGameModule& m);

namespace {

namespace fo = faceoff;

std::vector<int32_t> FaceOffWalk(int32_t From, int32_t Delta, const fo::TSide& S, bool Body) {
  std::vector<int32_t> seen{From};
  const auto open = [&](int32_t v) { return Delta > 0 ? fo::ArrowStates(v, S).Next : fo::ArrowStates(v, S).Previous; };
  for (int32_t v = From; seen.size() < 40 && open(v);) {
    v = Body ? fo::StepBody(v, Delta, S) : fo::StepFace(v, Delta, S);
    seen.push_back(v);
  }
  return seen;
}

// The values an arrow walks through from one end of each side to the other, and back.
TEST(FaceOffRules, TheArrowsWalkEachSideAndSkipTheStylesNeverOffered) {
  struct TCase {
    const char* Name;
    bool Merchant, Third, Body;
    int32_t From;
    std::vector<int32_t> Up;
  };
  const TCase cases[] = {
      {"male body", false, false, true, 1, {1, 2, 3, 4, 6, 7, 8}},
      {"female body", false, false, true, 128, {128, 129, 130, 132, 133, 134}},
      {"male body, third turn", false, true, true, 1, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {"female body, third turn", false, true, true, 128,
       {128, 129, 130, 132, 133, 134, 135, 136, 137, 138, 139, 140}},
      {"male face", false, false, false, 1, {1, 2, 3, 4}},
      {"female face", false, true, false, 128, {128, 129, 130, 131, 132}},
      {"merchant male body", true, false, true, 11, {11, 12, 13, 14, 15, 16, 17, 18}},
      {"merchant female face", true, false, false, 138, {138, 139, 140, 141}},
  };
  for (const TCase& c : cases) {
    const fo::TRanges r = fo::RangesFor(c.Merchant, c.Third);
    const fo::TSide s = c.Body ? fo::BodySide(c.From, c.Merchant, r) : fo::FaceSide(c.From, c.Merchant, r);
    EXPECT_EQ(FaceOffWalk(c.From, 1, s, c.Body), c.Up) << c.Name;
    std::vector<int32_t> down(c.Up.rbegin(), c.Up.rend());
    EXPECT_EQ(FaceOffWalk(c.Up.back(), -1, s, c.Body), down) << c.Name;
  }
}

TEST(FaceOffRules, ArrowStatesAtTheEndsOfEachSide) {
  const fo::TRanges r = fo::RangesFor(false, false);
  const struct {
    int32_t Face;
    bool Previous, Next;
  } cases[] = {{132, true, false}, {128, false, true}, {130, true, true}, {1, false, true}, {4, true, false}};
  for (const auto& c : cases) {
    const fo::TArrows a = fo::ArrowStates(c.Face, fo::FaceSide(c.Face, false, r));
    EXPECT_EQ(a.Previous, c.Previous) << c.Face;
    EXPECT_EQ(a.Next, c.Next) << c.Face;
  }
}

// The thumb's left edge along its track stands for a value of the side; the body's
// missing styles fall to the one below; placing the thumb inverts it.
TEST(FaceOffRules, ThumbsTurnPlacesIntoValuesAndBack) {
  const fo::TRanges r = fo::RangesFor(false, false);
  const fo::TSide male = fo::BodySide(1, false, r), female = fo::BodySide(128, false, r);
  EXPECT_EQ(fo::BodyOfThumb(fo::kBodyTrackA, male), 1);
  EXPECT_EQ(fo::BodyOfThumb(fo::kBodyTrackB, male), 8);
  // 248 + 30 is where 5 would lie.
  EXPECT_EQ(fo::BodyOfThumb(278, male), 4);
  EXPECT_EQ(fo::BodyOfThumb(284, male), 4);
  EXPECT_EQ(fo::BodyOfThumb(285, male), 6);
  EXPECT_EQ(fo::BodyOfThumb(274, female), 130);  // 131's place
  EXPECT_EQ(fo::ThumbPlace(8, male, fo::kBodyTrackA, fo::kBodyTrackB), fo::kBodyTrackB);
  EXPECT_EQ(fo::ThumbPlace(4, male, fo::kBodyTrackA, fo::kBodyTrackB), 248 + 51 * 3 / 7);
  EXPECT_EQ(fo::FaceOfThumb(fo::kFaceTrackB, fo::FaceSide(128, false, r)), 132);
  // Out of the track, and a value out of its side, stay at the ends.
  EXPECT_EQ(fo::BodyOfThumb(400, male), 8);
  EXPECT_EQ(fo::ThumbPlace(0, male, fo::kBodyTrackA, fo::kBodyTrackB), fo::kBodyTrackA);
}

TEST(FaceOffRules, TheThirdTurnsFigureCodes) {
  const struct {
    int32_t Body;
    bool Third;
    int32_t Figure;
  } toFigure[] = {{12, true, 23}, {9, true, 20}, {14, true, 25}, {135, true, 146}, {140, true, 151},
                  {8, true, 8},   {12, false, 12}, {134, true, 134}};
  for (const auto& c : toFigure) EXPECT_EQ(fo::FigureCodeOfBody(c.Body, c.Third), c.Figure) << c.Body;
  const struct {
    int32_t Figure;
    bool Third;
    int32_t Body;
  } toBody[] = {{22, true, 1}, {25, true, 1}, {148, true, 128}, {22, false, 22}, {19, true, 19}, {26, true, 26}};
  for (const auto& c : toBody) EXPECT_EQ(fo::BodyOfFigure(c.Figure, c.Third), c.Body) << c.Figure;
}

TEST(FaceOffRules, PortraitsBySexAndMerchantGroup) {
  const struct {
    int32_t Face;
    bool Merchant;
    fo::TPortrait Want;
  } cases[] = {{3, false, {0, 0, 3}},    {128, false, {1, 0, 1}}, {132, false, {1, 0, 5}},
               {11, true, {0, 4, 1}},    {12, true, {0, 4, 3}},   {13, true, {0, 4, 5}},
               {18, true, {0, 4, 10}},   {138, true, {1, 4, 1}},  {139, true, {1, 4, 3}},
               {145, true, {1, 4, 10}}};
  for (const auto& c : cases) {
    const fo::TPortrait p = fo::PortraitOf(c.Face, c.Merchant);
    EXPECT_EQ(p.Sex, c.Want.Sex) << c.Face;
    EXPECT_EQ(p.Group, c.Want.Group) << c.Face;
    EXPECT_EQ(p.Look, c.Want.Look) << c.Face;
  }
  // A face the server sent outside its side is drawn as the side's nearest one.
  const fo::TRanges r = fo::RangesFor(false, false);
  EXPECT_EQ(fo::PortraitOf(fo::ClampToSide(200, fo::FaceSide(200, false, r)), false).Look, 5);
  EXPECT_EQ(fo::PortraitOf(fo::ClampToSide(0, fo::FaceSide(0, false, r)), false).Look, 1);
}

// The long motion of bodies 1, 2 and 128, and the short one of the others.
TEST(FaceOffRules, ThePreviewsMotion) {
  const auto run = [](int32_t body, int32_t pick, fo::TMotion m, int ticks) {
    std::vector<int> changes;
    for (int t = 1; t <= ticks; ++t) {
      const uint8_t before = m.Action;
      fo::StepMotion(m, body, pick);
      if (m.Action != before) changes.push_back(t * 10 + m.Action);
    }
    return changes;
  };
  EXPECT_EQ(run(1, 1, fo::TMotion{}, 40), (std::vector<int>{125, 273, 392}));
  EXPECT_EQ(run(128, 2, fo::TMotion{}, 12), (std::vector<int>{126}));
  EXPECT_EQ(run(7, 0, fo::TMotion{}, 21), (std::vector<int>{74, 143, 212}));
  // An action 6 left from a long body goes on to 3 after seven ticks.
  EXPECT_EQ(run(7, 0, fo::TMotion{6, 0}, 7), (std::vector<int>{73}));
}

struct FaceOffWindow : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  Twb_Player Player{5000};

  void SetUp() override {
    TCommandTest::SetUp();
    for (const char* key : {"cfc001", "new007", "new008", "new009", "Saf001", "Saf002"}) {
      const int no = 500 + static_cast<int>(Paint.Numbers.size());
      Paint.Numbers[key] = no;
      Paint.Opaque[no] = {TRect{0, 0, 120, 40}};
    }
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
    TCommandTest::TearDown();
  }
  void Look(uint8_t Base, uint8_t Figure) {
    Player.FBaseFigure = Base;
    Player.FFigure = Figure;
  }
  void PressOn(Twb_GrBasic* Control) {
    const TPoint o = Control->ScreenOrigin();
    Click(o.X + Control->Width / 2, o.Y + Control->Height / 2);
    Advance(300);
  }
  // The request sent: its figure and face, and the bytes after the serial and check.
  std::string OnlyRequest() {
    const std::vector<std::string> sent = Requests.Sent();
    EXPECT_EQ(sent.size(), 1u);
    if (sent.size() != 1 || sent[0].size() < 8) return std::string();
    return sender_test::ToHex(sent[0].substr(0, 3)) + " | " + sender_test::ToHex(sent[0].substr(8));
  }
};

// A male character opened from the map object: body next through 2, 3, 4, 6; OK sends
// figure 6 with its face and no mode byte, and the window is gone.
TEST_F(FaceOffWindow, ArrowsStepTheBodyAndOkSendsTheChoice) {
  Look(2, 3);
  OpenFaceOffForm(0);
  Tcs_FaceOffForm* w = SessionSlot(&TBoardsState::wb_FaceOffForm);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(H->ModalOwner, w);
  EXPECT_EQ(w->FFace, 2);
  EXPECT_EQ(w->FBody, 3);
  PressOn(w->FBodyNext);
  EXPECT_EQ(w->FBody, 4);
  PressOn(w->FBodyNext);
  EXPECT_EQ(w->FBody, 6);
  EXPECT_EQ(w->FBodyThumb->Left, 248 + 51 * 5 / 7);
  PressOn(w->FFacePrevious);
  EXPECT_EQ(w->FFace, 1);
  EXPECT_FALSE(w->FFacePrevious->Enabled);
  PressOn(w->FFacePrevious);  // disabled: nothing
  EXPECT_EQ(w->FFace, 1);
  PressOn(w->FOkButton);
  EXPECT_EQ(OnlyRequest(), "91 06 01 | ");
  Frame();
  EXPECT_EQ(SessionSlot(&TBoardsState::wb_FaceOffForm), nullptr);
}

// Dragging the body thumb to where 5 would be shows 4; let go, it snaps to 4's place.
TEST_F(FaceOffWindow, TheBodyThumbSkipsFiveAndSnapsWhenLetGo) {
  Look(1, 1);
  OpenFaceOffForm(1);
  Tcs_FaceOffForm* w = SessionSlot(&TBoardsState::wb_FaceOffForm);
  ASSERT_NE(w, nullptr);
  const TPoint o = w->FBodyThumb->ScreenOrigin();
  Press(o.X + 5, o.Y + 5);
  MoveTo(o.X + 5 + 32, o.Y + 5);
  EXPECT_EQ(w->FBodyThumb->Left, 280);
  EXPECT_EQ(w->FBody, 4);
  EXPECT_TRUE(w->FBodyPrevious->Enabled);
  Release(o.X + 5 + 32, o.Y + 5);
  EXPECT_EQ(w->FBodyThumb->Left, 248 + 51 * 3 / 7);
  PressOn(w->FOkButton);
  EXPECT_EQ(OnlyRequest(), "91 04 01 | 01");
}

// The third turn: a figure of 22 opens as body 1; body 12 goes out as figure 23, mode
// 3 as mode 1. Cancel after the third turn's option takes its flag back.
TEST_F(FaceOffWindow, TheThirdTurnsFiguresAndItsCancel) {
  Role.FThirdRebirth = 1;
  Look(3, 22);
  OpenFaceOffForm(3);
  Tcs_FaceOffForm* w = SessionSlot(&TBoardsState::wb_FaceOffForm);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->FBody, 1);
  for (int i = 0; i < 10; ++i) PressOn(w->FBodyNext);
  EXPECT_EQ(w->FBody, 12);
  PressOn(w->FOkButton);
  EXPECT_EQ(OnlyRequest(), "91 17 03 | 01");
  EXPECT_EQ(Role.FThirdRebirth, 1);
  Frame();

  OpenFaceOffForm(3);
  ASSERT_NE(SessionSlot(&TBoardsState::wb_FaceOffForm), nullptr);
  PressOn(SessionSlot(&TBoardsState::wb_FaceOffForm)->FCancelButton);
  EXPECT_TRUE(Requests.Sent().empty());
  EXPECT_EQ(Role.FThirdRebirth, 0);
  Frame();
  EXPECT_EQ(SessionSlot(&TBoardsState::wb_FaceOffForm), nullptr);
}

// A female character at face 132 may only go back; at 128 only forward. Cancel in mode
// 1 sends nothing and leaves the role alone.
TEST_F(FaceOffWindow, AFemaleFaceAtTheEndsOfItsSide) {
  Role.FThirdRebirth = 1;
  Look(132, 130);
  OpenFaceOffForm(1);
  Tcs_FaceOffForm* w = SessionSlot(&TBoardsState::wb_FaceOffForm);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->FFaceNext->Enabled);
  EXPECT_TRUE(w->FFacePrevious->Enabled);
  for (int i = 0; i < 4; ++i) PressOn(w->FFacePrevious);
  EXPECT_EQ(w->FFace, 128);
  EXPECT_FALSE(w->FFacePrevious->Enabled);
  EXPECT_TRUE(w->FFaceNext->Enabled);
  PressOn(w->FBodyNext);
  EXPECT_EQ(w->FBody, 132);
  PressOn(w->FCancelButton);
  EXPECT_TRUE(Requests.Sent().empty());
  EXPECT_EQ(Role.FThirdRebirth, 1);
}

// The child's chooser: the plain ranges whatever the own flags, mode 2 on the wire, and
// OK and Cancel only hide it; the next opening shows it with fresh values.
TEST_F(FaceOffWindow, TheChildsChooserSendsModeTwoAndIsKept) {
  Role.FThirdRebirth = 1;
  OpenChildFaceOffForm(4, 8);
  TQor_FaceOffForm* w = SessionSlot(&TBoardsState::wb_QorFaceOffForm);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(H->ModalOwner, w);
  EXPECT_FALSE(w->FBodyNext->Enabled) << "8 is the last body without the third turn";
  EXPECT_FALSE(w->FFaceNext->Enabled);
  PressOn(w->FBodyPrevious);
  PressOn(w->FBodyPrevious);
  EXPECT_EQ(w->FBody, 6);
  PressOn(w->FOkButton);
  EXPECT_EQ(OnlyRequest(), "91 06 04 | 02");
  Frame();
  EXPECT_EQ(SessionSlot(&TBoardsState::wb_QorFaceOffForm), w);
  EXPECT_FALSE(w->Visible);
  EXPECT_NE(H->ModalOwner, w);

  OpenChildFaceOffForm(130, 132);
  EXPECT_EQ(SessionSlot(&TBoardsState::wb_QorFaceOffForm), w);
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(w->FBody, 132);
  PressOn(w->FBodyPrevious);
  EXPECT_EQ(w->FBody, 130);
  PressOn(w->FCancelButton);
  EXPECT_TRUE(Requests.Sent().empty());
  Frame();
  EXPECT_FALSE(w->Visible);
  EXPECT_EQ(Role.FThirdRebirth, 1);
}

}  // namespace
