// The first ten minutes of a new player, as the default ./run gives them: the whole
// client on the headless host against the local game server of the demo scenario as
// ./run starts it (no scheduled events), 30,000 frames of 20 ms. The player logs in as
// demo by keys alone (the account typed as the window shows, Tab, the password, Enter), walks a little, talks to the smith and answers every box that appears by
// clicking its button (the free-PK notice at the entry, whatever else the server
// brings). At the end he is still in the world, the error log is empty, the notice
// line never told of one piece breaking twice and no place registered as not built
// was reached.
//
// Why it runs long: ten minutes of game time are 30,000 frames of the whole client and
// the server in this process, some minutes under the sanitizers. The mixed audio is not
// kept; every frame is still drawn, since the clicks claim their hover in the draw.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ErrorLogCapture.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "hud/TalkForm.h"
#include "net/Commute.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/DialogForm.h"
#include "ui/MessageForm.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "hud/HudState.h"

namespace {

constexpr uint64_t kTenMinutesMs = 600'000;

struct FirstTenMinutesRoad : TDemoServerClient {
  // Made after the folder, so the logs land in it.
  TErrorLogCapture logs;
  std::vector<std::string> notBuilt;
  TNotBuiltSink savedSink;
  uint64_t start = 0;
  // The boxes answered, by their prompts.
  std::vector<std::string> answered;

  void SetUp() override {
    TDemoServerClient::SetUp();
    host.KeepAudio = false;
    savedSink = SetNotBuiltSink([this](const std::string& what) { notBuilt.push_back(what); });
    FAcceptPkBox = false;
    start = clock.MonotonicMs();
  }
  void TearDown() override {
    SetNotBuiltSink(savedSink);
    TDemoServerClient::TearDown();
  }
  uint64_t Elapsed() { return clock.MonotonicMs() - start; }

  static std::string PromptOf(const TObject* o) {
    if (auto* c = dynamic_cast<const Twb_ConfirmForm*>(o)) return c->Prompt;
    if (auto* m = dynamic_cast<const Twb_MessageForm*>(o)) return m->Caption;
    if (auto* t = dynamic_cast<const Twb_TextInputForm*>(o)) return t->Prompt;
    return std::string();
  }
  // Frames until the time since the start reaches Until, the player answering each box
  // as it comes; false when the client ended.
  bool PlayUntil(uint64_t untilMs) {
    while (Elapsed() < untilMs) {
      if (Twb_GrBasic* button = WaitingBoxButton(true)) {
        answered.push_back(PromptOf(wb_MenuHandler->ModalOwner));
        ClickOn(button);
      } else {
        Frames(1);
      }
      if (app->Terminated()) return false;
    }
    return true;
  }
  // The smith's talk: his greeting, his question answered, his promise.
  void TalkToTheSmith() {
    const Twb_NPC* smith = wb_NPCManager->GetByIndex(wb_NPCManager->FindByCode(2));
    ASSERT_NE(smith, nullptr);
    ASSERT_TRUE(ClickNpc(*smith));
    Twb_TalkForm& talk = *SessionSlot(&THudState::wb_TalkForm);
    ASSERT_TRUE(Until([&] { return talk.Visible; }));
    for (int page = 0; page < 10 && talk.Visible; ++page) {
      if (talk.FHasReplies) {
        const TRect r = talk.FReplyRects[1];
        Click(r.Left + 4, r.Top + 4);
      } else if (talk.FUpperPageButton->Visible) {
        ClickOn(talk.FUpperPageButton);
      } else {
        Frames(5);
      }
      Frames(10);
    }
    EXPECT_FALSE(talk.Visible);
  }
};

// The notices the game hands its notice line, noted on their way for the life of the
// object.
struct TNoticesNoted {
  std::vector<std::string> Texts;
  TNoticeSink Game;
  TNoticesNoted() : Game(SetNoticeSink({})) {
    SetNoticeSink({[this](const std::string& text, int colour) {
                     Texts.push_back(text);
                     if (Game.Message) Game.Message(text, colour);
                   },
                   Game.ChatLine});
  }
  ~TNoticesNoted() { SetNoticeSink(Game); }
  // The notices of a piece that broke or spoiled ("...损坏", "...腐坏"; not the warning
  // "... 快要损坏"), counted by their text.
  std::map<std::string, int> Breaks() const {
    const auto endsWith = [](const std::string& t, const std::string& e) {
      return t.size() >= e.size() && t.compare(t.size() - e.size(), e.size(), e) == 0;
    };
    std::map<std::string, int> n;
    for (const std::string& t : Texts)
      if ((endsWith(t, "损坏") && !endsWith(t, "快要损坏")) || endsWith(t, "腐坏")) ++n[t];
    return n;
  }
};

TEST_F(FirstTenMinutesRoad, ThePlayerIsStillInTheWorldWithNothingInTheErrorLogOrNotBuilt) {
  ToLoginWindow();
  LoginByKeys("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
  const TNoticesNoted notices;
  ASSERT_TRUE(PlayUntil(Elapsed() + 2'000));
  ASSERT_FALSE(answered.empty()) << "the free-PK notice";

  // A few steps east along the road, then the smith.
  const Twb_Man& own = *wb_ManManager->FOwnMan;
  const int32_t startX = own.GetX();
  ClickMap(own.GetX() - wb_MapCtrl->FViewX + 96, own.GetY() - wb_MapCtrl->FViewY);
  ASSERT_TRUE(PlayUntil(Elapsed() + 4'000));
  EXPECT_NE(own.GetX(), startX);
  ASSERT_NO_FATAL_FAILURE(TalkToTheSmith());

  ASSERT_TRUE(PlayUntil(kTenMinutesMs)) << "the client ended after " << Elapsed() / 1000 << " s";
  EXPECT_EQ(Ctrl().FStage, 3);
  EXPECT_TRUE(wb_Commute->FConnected);
  ASSERT_NE(wb_ManManager->FOwnMan, nullptr);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
  // The free-PK notice at least (the default server runs no scheduled events, so the
  // party invitation does not come).
  EXPECT_GE(answered.size(), 1u);
  EXPECT_EQ(logs.Text(), "");
  // The notice line does not roll the same piece breaking again and again: the demo's
  // carried goods stay whole.
  for (const auto& [text, times] : notices.Breaks()) EXPECT_LE(times, 1) << text;
  EXPECT_FALSE(notices.Texts.empty()) << "the notice line was heard";
  // Nothing on the road waits for a feature still to come.
  EXPECT_TRUE(notBuilt.empty()) << "not built: " << notBuilt.front();
}

}  // namespace
