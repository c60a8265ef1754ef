// What the running client reaches of the parts not built yet. The whole client runs
// on the headless host over the demo game folder against the local game server in
// this process, along the demo's main road: the intro, the login of the demo
// account, the world, a walk and a click on the waiter, then a minute of the
// server's timed messages. It then lists every place registered as not built, by
// area: the server messages whose handlers wait for their features, and every other
// place the run reached, closing with "not built: N sites".
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "devserver/DevServerFixture.h"
#include "engine/Folders.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/NotBuilt.h"
#include "fixtures/DemoGame.h"
#include "platform/Random.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/MainForm.h"
#include "shell/login/LoginForm.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "support/TempFolder.h"
#include "text/TextUnit.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"

namespace {

struct NotBuiltRun : TDevServerTest {
  TTempFolder tmp;

  void SetUp() override {
    TDevServerTest::SetUp();
    std::string why;
    ASSERT_TRUE(fixtures::WriteDemoGame(tmp.Real(), why)) << why;
    FindResourceFolders(tmp.Client());
    InitTextUnit();
    CreateScreenPictures();
    Start(DemoScenario());
    app->SetParams({"client", "-r", "uwzf", "-gwsip", "127.0.0.1", "-gwsport", std::to_string(server->Port())});
    app->CreateForm<TForm1>();
    SetRandSeed(20'240'601);
  }
  void TearDown() override {
    app->DestroyForms();
    FreeScreenPictures();
    FinalizeTextUnit();
    TDevServerTest::TearDown();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      server->Step(0);
      clock.Advance(20);
      app->Step();
    }
  }
  bool Until(const std::function<bool()>& done) {
    for (int i = 0; i < 300 && !done(); ++i) Frames(1);
    return done();
  }
  void Push(THostEventKind kind, int x = 0, int y = 0, uint16_t key = 0, uint8_t ch = 0) {
    THostEvent e;
    e.Kind = kind;
    e.X = x;
    e.Y = y;
    e.Key = key;
    e.Char = ch;
    host.PushEvent(e);
  }
  void Key(uint16_t vk) {
    Push(THostEventKind::KeyDown, 0, 0, vk);
    Push(THostEventKind::KeyUp, 0, 0, vk);
    Frames(1);
  }
  void Type(std::string_view bytes) {
    for (const char c : bytes) Push(THostEventKind::KeyPress, 0, 0, 0, static_cast<uint8_t>(c));
    Frames(1);
  }
  void Click(int x, int y) {
    Push(THostEventKind::MouseMove, x, y);
    Frames(1);
    Push(THostEventKind::MouseDown, x, y);
    Push(THostEventKind::MouseUp, x, y);
    Frames(15);
  }
  void ClickOn(const Twb_GrBasic* w) {
    const TPoint o = w->ScreenOrigin();
    Click(o.X + w->Width / 2, o.Y + w->Height / 2);
  }
};

TEST_F(NotBuiltRun, TheDemoMainRoadListsWhatIsNotBuilt) {
  Frames(2);
  Key(VK_SPACE);  // past the intro picture
  Frames(2);
  ASSERT_NE(wb_LoginForm, nullptr);
  ClickOn(wb_LoginForm->FAccountEdit);
  if (auto* e = dynamic_cast<Twb_Editor*>(wb_MenuHandler->Focus)) e->Clear();
  Type("demo");
  Key(VK_TAB);
  if (auto* e = dynamic_cast<Twb_Editor*>(wb_MenuHandler->Focus)) e->Clear();
  Type("demo1");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return StageContext()->FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
  Frames(5);

  // A walk to the right, then a click on the waiter.
  const Twb_Man& own = *wb_ManManager->FOwnMan;
  Click(own.GetX() - wb_MapCtrl->FViewX + 96, own.GetY() - wb_MapCtrl->FViewY);
  Frames(60);
  if (wb_NPCManager) {
    if (const Twb_NPC* npc = wb_NPCManager->GetByIndex(wb_NPCManager->FindByCode(1)))
      Click(npc->FX - wb_MapCtrl->FViewX, npc->FY - wb_MapCtrl->FViewY - 30);
  }
  // A minute of the world: the server's timed messages and the scene's ticks.
  Frames(3'000);

  std::map<std::string, std::set<std::string>> byArea;
  for (const TDispatch::TNotBuiltEntry& e : ServerDispatch().NotBuiltEntries()) byArea[e.Area].insert(e.What);
  for (const TNotBuiltSite& s : NotBuiltSites()) byArea[s.Area].insert(s.What);
  size_t sites = 0;
  for (const auto& [area, whats] : byArea) {
    std::printf("%s (%zu)\n", area.c_str(), whats.size());
    for (const std::string& what : whats) std::printf("  %s\n", what.c_str());
    sites += whats.size();
  }
  std::printf("not built: %zu sites\n", sites);
  EXPECT_GT(sites, 0u);
}

}  // namespace
