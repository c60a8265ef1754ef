#pragma once
// What the command panel's tests share: the request bench, the note log, the role, the
// own figure at (400, 300) on map 1000 and the panel itself; the notices and the
// requests sent since the last look.
#include <string>
#include <vector>

#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "scene/SceneStayState.h"
#include "support/ModuleSession.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "ui/DialogDriver.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"

void RegisterHud(TGameModule& m);
void RegisterItems(TGameModule& m);
void RegisterPets(TGameModule& m);
void RegisterMartial(TGameModule& m);
void RegisterHouses(TGameModule& m);
void RegisterMall(TGameModule& m);

struct TPlainCommandScene final : TSceneState {
  void ForgetObject(const TObject*) override {}
  bool IsActionBlockedHere(int32_t) override { return false; }
  void ShowTextFirework(int32_t, int32_t, const std::string&) override {}
  void PrepareFight(int32_t&, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) override {}
};

// The scene type is a parameter so that a test can read what the panel asks of the scene.
template <class TScene = TPlainCommandScene>
class TCommandTestOn : public TDialogDriverTest {
 protected:
  void SetUp() override {
    TDialogDriverTest::SetUp();
    Requests.Sender.SetCheckKeys(&Keys);
    wb_NoteForm = &Log;
    wb_Role1 = &Role;
    wb_SceneState = &Scene;
    wb_ManManager = &Mans;
    Scene.FMapNo = 1000;
    Own = Mans.GetByIndex(Mans.AddMan(5000));
    Own->SetMapNo(1000);
    Own->PlaceAt(400, 300, 0);
    Mans.FOwnMan = Own;
    Role.FId = 5000;
    Commands = Window<Twb_CommandForm>(150, 30, 523, 458);
    Commands->SetVisible(false);
    wb_CommandForm = Commands;
    SavedSink = SetNotBuiltSink([this](const std::string& what) { Unbuilt.push_back(what); });
    // The notices of the rules below the panel reach the log as the game's sink hands them.
    SavedNotices = SetNoticeSink({[this](const std::string& text, int colour) { Log.AddMessage(text, static_cast<uint8_t>(colour)); }, {}});
  }
  void TearDown() override {
    SetNoticeSink(SavedNotices);
    SetNotBuiltSink(SavedSink);
    wb_CommandForm = nullptr;
    wb_ManManager = nullptr;
    wb_SceneState = nullptr;
    wb_Role1 = nullptr;
    wb_NoteForm = nullptr;
    TDialogDriverTest::TearDown();
  }
  std::string LastNotice() const { return Log.FMessages.empty() ? std::string() : Log.FMessages.back().Text; }
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& m : Requests.Sent()) out.push_back(sender_test::ToHex(m));
    return out;
  }

  sender_test::TFakeKeys Keys;
  TRequestBench Requests;
  // The feature windows the panel's commands ask for answer through the families' modules;
  // the scene's stay keeps the text fireworks the commands launch.
  TModuleSession World{{RegisterHud, RegisterItems, RegisterPets, RegisterMartial, RegisterHouses, RegisterMall, RegisterSceneStayState}};
  Twb_NoteForm Log;
  Twb_Role Role;
  TScene Scene;
  Twb_ManManager Mans;
  Twb_Man* Own = nullptr;
  Twb_CommandForm* Commands = nullptr;
  std::vector<std::string> Unbuilt;
  TNotBuiltSink SavedSink;
  TNoticeSink SavedNotices;
};

using TCommandTest = TCommandTestOn<>;
