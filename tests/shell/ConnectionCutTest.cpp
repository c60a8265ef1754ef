// A connection that breaks at any byte. The server's bytes of the demo's road (the login,
// the world's entry, a walk through the door into the village scene and back) are
// recorded once; then a fresh client logs in to a stand-in gateway that plays the
// recording back and closes the connection after every 97th byte of it, wherever
// that falls (in a block's length, in a frame, between messages). Each client must
// end in its connection-lost box, shown and modal, whose OK ends it: never a crash,
// a hang or a silent exit. (The box is checked by its presence and its answer, not by
// its text.)
//
// Each cut is a whole client start and login in the sanitizer build: a few hundred of
// them make this one of the longer tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "wire/LoopbackListener.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

struct ConnectionCut : TLoggedDemoServerClient {
  // The server's bytes to the client over the demo's road.
  std::string RecordRoad() {
    std::string bytes;
    server->SetSentTap([&](int connection, const std::string& sent) {
      if (connection == 1) bytes += sent;
    });
    EnterWorldAs("demo", "demo1");
    const Twb_Man* own = wb_ManManager->FOwnMan;
    ClickMap(1400 - wb_MapCtrl->FViewX, own->GetY() - wb_MapCtrl->FViewY);
    EXPECT_TRUE(Until([&] { return wb_SceneCtrl->FMapNo == 1305 && wb_SceneCtrl->FAwaitingPlacement == 0; }));
    own = wb_ManManager->FOwnMan;
    ClickMap(1000 - wb_MapCtrl->FViewX, own->GetY() - wb_MapCtrl->FViewY);
    EXPECT_TRUE(Until([&] { return wb_SceneCtrl->FMapNo == 1000 && wb_SceneCtrl->FAwaitingPlacement == 0; }));
    Frames(20);
    server->SetSentTap(nullptr);
    return bytes;
  }

  // A fresh client logs in to a gateway that sends the first `cut` bytes of the
  // recording, as fast as the client takes them, then closes. What went wrong, or "".
  std::string CutAt(const std::string& recording, size_t cut) {
    TLoopbackListener gateway;
    RestartClient(gateway.Port());
    ToLoginWindow();
    Login("demo", "demo1");
    std::unique_ptr<TLoopbackConnection> peer;
    size_t sent = 0;
    bool closed = false;
    const auto boxShown = [] {
      return wb_MessageForm && wb_MessageForm->Visible && wb_MenuHandler &&
             wb_MenuHandler->ModalOwner == wb_MessageForm;
    };
    for (int frame = 0; frame < 600 && !boxShown(); ++frame) {
      if (!peer) peer = gateway.Accept();
      if (peer && !closed) {
        sent += peer->Send(recording.substr(sent, cut - sent));
        if (sent == cut) {
          peer->Close();
          closed = true;
        }
      }
      Frames(1);
      if (app->Terminated()) return "the client ended without a word";
    }
    if (!peer) return "the client never connected";
    if (!closed) return "the client stopped taking bytes after " + std::to_string(sent);
    if (!boxShown()) return "no connection-lost box after the close";
    ClickOn(wb_MessageForm->OKButton);
    if (!app->Terminated()) return "the box's OK did not end the client";
    return "";
  }
};

TEST_F(ConnectionCut, EveryCutEndsInTheConnectionLostBox) {
  const std::string recording = RecordRoad();
  // The road's recording holds the world's entry and both map changes.
  ASSERT_GT(recording.size(), 97u * 20);
  int failures = 0;
  for (size_t cut = 97; cut < recording.size() && failures < 5; cut += 97) {
    const std::string what = CutAt(recording, cut);
    if (!what.empty()) ++failures;
    EXPECT_EQ(what, "") << "cut after byte " << cut << " of " << recording.size();
  }
}

}  // namespace
