// The guardian window and its point window: the effect values shown, the refusals of
// the seven actions and their requests, the point limits and the point request after
// its confirmation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "features/guardians/Qor_God_Angel.h"
#include "features/martial/MartialWindows.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "ui/OKCancelForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "features/guardians/GuardiansState.h"
#include "world/session/GameEvents.h"

// Runs the guardian windows in a module session of their own, while a small in-memory stage
// answers the slot events. Each case first writes the slots, the selection and the own man's
// fields, then opens a window and calls its methods directly. The results are read from the
// painted texts, the notices, the sent requests in hex and the window pointers in the session
// state. A pointer that has gone back to null is the sign that its window closed.
void RegisterGuardians(TGameModule& m);

namespace {

// The stage's guardian slots and the one selected, as the stage answers for them.
struct TGuardianGame {
  explicit TGuardianGame(TGameModule& Modules)
      : SlotAnswer(Modules,
                   [this](TGuardianSlotAsked& e) {
                     // Slots count from 1, so slot 2 reads Slots[1]. For numbers such as 253 the
                     // event goes back with Record and Found as the asker set them.
                     if (e.Slot < 1 || e.Slot > 2) return;
                     e.Record = Slots[e.Slot - 1];
                     e.Found = true;
                   }),
        SelectedAnswer(Modules, [this](TSelectedGuardianSlotAsked& e) { e.Slot = Selected; }),
        SelectAnswer(Modules, [this](TGuardianSlotSelected& e) { Selected = e.Slot; }) {}
  TUiGuardianSlot Slots[2];
  int Selected = 1;
  // The answers stay below Slots and Selected, which their handlers reach through this: members
  // are destroyed in reverse order, so the handlers go before the data.
  TEventAnswer<TGuardianSlotAsked> SlotAnswer;
  TEventAnswer<TSelectedGuardianSlotAsked> SelectedAnswer;
  TEventAnswer<TGuardianSlotSelected> SelectAnswer;
};

class GuardianWindows : public TMartialWindowTest {
 protected:
  void SetUp() override {
    TMartialWindowTest::SetUp();
    Own = Mans.GetByIndex(Mans.AddMan(5000));
    Mans.FOwnMan = Own;
    // The global points into this fixture, so TearDown has to clear it again.
    wb_ManManager = &Mans;
    TUiGuardianSlot& g = Game.Slots[0];
    g.Deity = 3;
    g.Level = 4;
    // 80 is the least piety with which Possess sends its request; a case below lowers it to 79 and
    // is refused.
    g.Piety = 80;
    g.FreePoints = 5;
    // The ceiling is 69 for each effect: the first is one short of it, the second has reached it.
    g.Points = {68, 69, 0, 0, 0, 0};
  }
  void TearDown() override {
    // Windows are closed and a frame is run before the session is left, because their pointers
    // live in its state.
    if (SessionSlot(&TGuardiansState::wb_God_Angel)) SessionSlot(&TGuardiansState::wb_God_Angel)->Close();
    if (SessionSlot(&TGuardiansState::wb_God_Angel_Point)) SessionSlot(&TGuardiansState::wb_God_Angel_Point)->Close();
    Frame();
    Session.Leave();
    wb_ManManager = nullptr;
    TMartialWindowTest::TearDown();
  }
  Twb_ManManager Mans;
  Twb_Man* Own = nullptr;
  TModuleSession Session{{RegisterGuardians}};
  // Must follow Session, whose Modules its constructor uses.
  TGuardianGame Game{Session.Modules};
};

TEST(GuardianTexts, EffectValuesAndPercentages) {
  // The values fit 7 a point for effect 1, 11 for effect 2, 0.4% for 3 and 4, and 0.3% for 5 and
  // 6: 69 points give 20.7%. Effect 7 lies past the six and gives an empty text.
  const struct {
    size_t Effect;
    int32_t Points;
    const char* Shown;
  } cases[] = {{1, 3, "21"}, {2, 2, "22"}, {3, 5, "2.0%"}, {3, 0, "0%"}, {4, 3, "1.2%"},
               {5, 1, "0.3%"}, {6, 69, "20.7%"}, {7, 1, ""}};
  for (const auto& c : cases) EXPECT_EQ(guardian::EffectValue(c.Effect, c.Points), c.Shown) << c.Effect;
  EXPECT_EQ(guardian::KindName(4), "雷震子");
  EXPECT_EQ(guardian::KindSprite(5), 10785u);
  // The full bar is 152 wide, so 50 percent gives 152 * 50 / 100 = 76.
  EXPECT_EQ(TQor_God_Angel::ExperienceBarWidth(50), 76);
  EXPECT_EQ(TQor_God_Angel::ExperienceBarWidth(100), 152);
}

TEST_F(GuardianWindows, TheWindowShowsTheCurrentGod) {
  Game.Slots[0].Experience = 50;
  TQor_God_Angel::Open();
  Frame();
  EXPECT_EQ(TextsOf("哪  咤").size(), 1u);
  EXPECT_EQ(TextsOf("80/100").size(), 1u);
  // Effects 3 to 6 have no points here and are the ones shown as percentages, hence four.
  EXPECT_EQ(TextsOf("0%").size(), 4u);
  // Slots 253 and 254 show the background only.
  Game.Selected = 253;
  // Drops the first frame's texts, so that the searches below see only what the next frame paints.
  Paint.Texts.clear();
  Frame();
  EXPECT_TRUE(TextsOf("哪  咤").empty());
  EXPECT_TRUE(TextsOf("效果").empty());
}

TEST_F(GuardianWindows, TheActionsRefuseOrAsk) {
  struct TCase {
    const char* Name;
    void (TQor_God_Angel::*Action)();
    // Runs before the window opens, on top of the state the loop has just reset.
    std::function<void()> Set;
    const char* Said;     // nullptr: nothing said
    const char* Request;  // nullptr: nothing sent; else the window closes
  };
  const TCase cases[] = {
      {"no offering in the bag", &TQor_God_Angel::OfferItem, [] {}, "无物品可供奉", nullptr},
      {"nine flowers before the bag", &TQor_God_Angel::OfferFlowers, [this] { Game.Slots[0].Flowers = 9; },
       "已超过供奉次数", nullptr},
      {"no flower", &TQor_God_Angel::OfferFlowers, [] {}, "无物品可供花", nullptr},
      {"a god follows already", &TQor_God_Angel::Summon, [this] { Own->FGuardianFollower = 1; },
       "已有守护神跟随中", nullptr},
      {"follow", &TQor_God_Angel::Summon, [] {}, nullptr, "31 8F 01"},
      {"dismiss another god", &TQor_God_Angel::Dismiss, [this] { Own->FGuardianFollower = 1; }, "非跟随之守护神",
       nullptr},
      {"dismiss", &TQor_God_Angel::Dismiss, [this] { Own->FGuardianFollower = 3; }, nullptr, "31 90 01"},
      {"piety 79", &TQor_God_Angel::Possess, [this] { Game.Slots[0].Piety = 79; }, "虔诚度不足，神力附体失败。",
       nullptr},
      {"possessed already", &TQor_God_Angel::Possess, [this] { Game.Slots[0].Possession = 7; }, nullptr, nullptr},
      {"piety 80, slot 2", &TQor_God_Angel::Possess, [this] { Game.Slots[1] = Game.Slots[0];
                                                               // Slot 2 starts empty, so it borrows slot 1's god;
                                                               // the request then ends in 02, the selected slot.
                                                               Game.Selected = 2; }, nullptr, "31 91 02"},
      {"release without the power", &TQor_God_Angel::Release, [this] { Game.Slots[0].Possession = 7; }, nullptr,
       nullptr},
      {"release", &TQor_God_Angel::Release, [this] { Game.Slots[0].Possession = 7;
                                                     // Possession alone sends nothing, as the case before
                                                     // shows. This request carries no slot number.
                                                     Own->FGuardianPower = 3; }, nullptr, "31 92"},
      {"slot 254 does nothing", &TQor_God_Angel::Summon, [this] { Game.Selected = 254; }, nullptr, nullptr},
      {"kind 250 does nothing", &TQor_God_Angel::Summon, [this] { Game.Slots[0].Deity = 250; }, nullptr, nullptr},
  };
  const TUiGuardianSlot first = Game.Slots[0];
  for (const TCase& c : cases) {
    // Set may have changed the slot, so every case starts again from the values of SetUp.
    Game.Slots[0] = first;
    Game.Selected = 1;
    Own->FGuardianFollower = Own->FGuardianPower = 0;
    Notices.clear();
    c.Set();
    TQor_God_Angel* w = TQor_God_Angel::Open();
    (w->*c.Action)();
    EXPECT_EQ(Notices, c.Said ? std::vector<std::string>{c.Said} : std::vector<std::string>{}) << c.Name;
    EXPECT_EQ(Sent(), c.Request ? Hexes({c.Request}) : std::vector<std::string>{}) << c.Name;
    EXPECT_EQ(SessionSlot(&TGuardiansState::wb_God_Angel) == nullptr, c.Request != nullptr) << c.Name;
    // A refusal leaves the window open; it is closed here so that the next case opens its own.
    if (SessionSlot(&TGuardiansState::wb_God_Angel)) SessionSlot(&TGuardiansState::wb_God_Angel)->Close();
    Frame();
  }
}

TEST_F(GuardianWindows, PointsStopAtTheCeilingAndTheFreePoints) {
  TQor_God_Angel::Open()->OpenPoints();
  EXPECT_EQ(SessionSlot(&TGuardiansState::wb_God_Angel), nullptr);
  TQor_God_Angel_Point* w = SessionSlot(&TGuardiansState::wb_God_Angel_Point);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->FFreePoints, 5);
  // PlusPoint counts effects from 1, FPending from 0.
  w->PlusPoint(1);  // 68 takes one more
  EXPECT_EQ(w->FPending[0], 1);
  w->PlusPoint(1);  // 69 in all
  EXPECT_EQ(Notices, std::vector<std::string>{"已达投点上限.."});
  w->PlusPoint(2);  // 69 already
  EXPECT_EQ(Notices.size(), 2u);
  EXPECT_EQ(w->FPending[1], 0);
  // One of the five free points went to the first effect and the refusals cost none, so six calls
  // place only four.
  for (int i = 0; i < 6; ++i) w->PlusPoint(3);
  EXPECT_EQ(w->FPending[2], 4);
  EXPECT_EQ(w->FFreePoints, 0);
  EXPECT_EQ(Notices.size(), 2u);  // no free point: nothing said
  w->MinusPoint(3);
  w->MinusPoint(4);  // nothing pending there
  EXPECT_EQ(w->FPending[2], 3);
  EXPECT_EQ(w->FPending[3], 0);
  EXPECT_EQ(w->FFreePoints, 1);
}

TEST_F(GuardianWindows, OkAsksFirstAndSendsThePendingPoints) {
  Game.Slots[1] = Game.Slots[0];
  Game.Selected = 2;
  TQor_God_Angel_Point* w = TQor_God_Angel_Point::Open();
  w->PlusPoint(2);  // 69 already: refused
  // Written straight into the field, so no limit is checked; the unlike amounts show which byte of
  // the request belongs to which effect.
  w->FPending = {0, 2, 0, 0, 1, 0};
  w->OkClick();
  // The window is only hidden while the question stands, so Cancel can bring the same one back.
  EXPECT_FALSE(w->Visible);
  ASSERT_NE(wb_OKCancelForm, nullptr);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定点数分配？");
  EXPECT_TRUE(Sent().empty());
  wb_OKCancelForm->Cancel();
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(SessionSlot(&TGuardiansState::wb_God_Angel_Point), w);
  EXPECT_TRUE(Sent().empty());
  // Nothing is set again: the request below proves that the pending points outlived the Cancel.
  w->OkClick();
  wb_OKCancelForm->OK();
  // After 31 93 come the slot, 02, and the six pending amounts in order.
  EXPECT_EQ(Sent(), Hexes({"31 93 02 00 02 00 00 01 00"}));
  EXPECT_EQ(SessionSlot(&TGuardiansState::wb_God_Angel_Point), nullptr);
}

TEST_F(GuardianWindows, OkWithoutPendingPointsClosesQuietly) {
  TQor_God_Angel_Point* w = TQor_God_Angel_Point::Open();
  w->OkClick();
  EXPECT_EQ(SessionSlot(&TGuardiansState::wb_God_Angel_Point), nullptr);
  EXPECT_TRUE(Sent().empty());
  // Either half suffices: a form still holding this prompt passes as long as it is not visible.
  EXPECT_TRUE(wb_OKCancelForm->Prompt != "确定点数分配？" || !wb_OKCancelForm->Visible);
}

}  // namespace
