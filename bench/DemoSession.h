#pragma once
// The whole client in a benchmark against the local game server of the demo scenario
// (read from the source tree), in this process on the same manual clock: frames ticked
// 20 ms apart (the server's turn, then the client's), input pushed as the host's
// events, and the way into the world as the demo account.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DemoClientHost.h"
#include "devserver/DevServer.h"
#include "devserver/Scenario.h"
#include "hud/NoteForm.h"
#include "platform/Application.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/MainForm.h"
#include "shell/login/LoginForm.h"
#include "shell/stage/StageContext.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm_Big.h"
#include "world/Man.h"
#include "world/ManManager.h"

struct TDemoSession : TDemoClientHost {
  std::unique_ptr<TDevServer> server;
  std::unique_ptr<TApplication> app;

  // adjust, when given, changes the scenario before the server starts.
  explicit TDemoSession(const std::string& name, const std::function<void(TScenario&)>& adjust = {})
      : TDemoClientHost(name) {
    if (!ok) return;
    std::vector<std::string> errors;
    TScenario scenario = ReadScenarioFile(std::string(WB_SOURCE_DIR) + "/tools/devserver/demo.scenario", errors);
    if (!errors.empty()) {
      why = errors[0];
      return;
    }
    if (adjust) adjust(scenario);
    server = std::make_unique<TDevServer>(std::move(scenario), 0, nullptr, [this] { return clock.MonotonicMs(); });
  }
  ~TDemoSession() {
    if (app) app->DestroyForms();
  }
  TDemoSession(const TDemoSession&) = delete;
  TDemoSession& operator=(const TDemoSession&) = delete;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      server->Step(0);
      clock.Advance(20);
      app->Step();
      // The free-PK box of the world's entry is accepted as it shows, and taken off the
      // screen the way the window stack hides a box (the next box waiting takes its turn).
      Twb_OKCancelForm_Big* box = wb_OKCancelFormBig;
      if (box && box->Visible && wb_MenuHandler && wb_MenuHandler->ModalOwner == box) {
        box->OK();
        wb_MenuHandler->ShowForm(box, false);
      }
    }
  }
  bool Until(const std::function<bool()>& done, int frames = 300) {
    for (int i = 0; i < frames && !done(); ++i) Frames(1);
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
  void Type(const std::string& bytes) {
    if (auto* e = dynamic_cast<Twb_Editor*>(wb_MenuHandler->Focus)) e->Clear();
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

  // A client started afresh (the last one's forms destroyed) and logged in as demo /
  // demo1 by keys and clicks, up to the character standing on the meadow; false (with
  // why) when a step failed.
  bool EnterWorld() {
    if (app) app->DestroyForms();
    app.reset();  // the old one lets go of the global before the new one takes it
    app = std::make_unique<TApplication>();
    app->SetParams({"client", "-r", "uwzf", "-gwsip", "127.0.0.1", "-gwsport", std::to_string(server->Port())});
    app->CreateForm<TForm1>();
    Frames(2);
    Key(VK_SPACE);
    Frames(2);
    if (!wb_LoginForm) return Fail("no login window");
    ClickOn(wb_LoginForm->FAccountEdit);
    Type("demo");
    Key(VK_TAB);
    Type("demo1");
    Key(VK_RETURN);
    if (!Until([] { return StageContext()->FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }) ||
        !Until([] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }))
      return Fail("the world was not reached");
    return true;
  }
  bool Fail(const std::string& what) {
    why = what;
    return false;
  }
};
