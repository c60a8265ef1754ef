// A connection that breaks at any byte. The server's bytes of the demo's road (the login,
// the world's entry, a walk through the door into the village scene and back) are
// recorded once, with where each block of them begins and how many had gone out when
// the client first stood at each step of the road. Then a fresh client logs in to a
// stand-in gateway that plays the recording back and breaks the connection after a
// given byte: inside a block's length, just after it, in the block's middle, one byte
// before its end, or at a block's end; by turns with an orderly close and with a reset.
// Before the break the replay must have built the world the recording did: the bytes
// up to each step are sent and the client must stand there (on the map, at the place,
// as the character the recording showed) before more go out, so a client that ignored
// what came after the login would fail. After the break each client must end in the
// connection-lost box, shown, modal and saying so, whose OK ends it: never a crash, a
// hang or a silent exit.
//
// Each cut is a whole client start and login in the sanitizer build: a few hundred of
// them make this one of the longer tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "wire/LoopbackListener.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

// Where the own character stands, and as whom.
struct TPlace {
  int32_t Map = 0, X = 0, Y = 0;
  std::string Name;
  bool operator==(const TPlace&) const = default;
};

std::string Shown(const TPlace& p) {
  return p.Name + " on map " + std::to_string(p.Map) + " at " + std::to_string(p.X) + "," + std::to_string(p.Y);
}

// The server's bytes of the road and what they lead to.
struct TRoad {
  std::string Bytes;
  std::vector<size_t> Blocks;  // where each block begins
  // The steps of the road: how many bytes had gone out when the client first stood
  // there, and where it stood.
  struct TStep {
    size_t Sent;
    TPlace Place;
  };
  std::vector<TStep> Steps;
};

struct ConnectionCut : TLoggedDemoServerClient {
  // The own character in the world, placed; false while it is not.
  bool Placed(TPlace& Out) {
    const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
    if (Ctrl().FStage != 3 || !own || !wb_SceneCtrl || wb_SceneCtrl->FAwaitingPlacement != 0) return false;
    Out = {wb_SceneCtrl->FMapNo, own->GetX(), own->GetY(), own->GetName()};
    return true;
  }
  // Frames until the client stands on Map, placed: a step of the road, with the bytes
  // sent so far.
  void StepTo(TRoad& Road, int32_t Map) {
    TPlace at;
    ASSERT_TRUE(Until([&] { return Placed(at) && at.Map == Map; })) << "the road did not reach map " << Map;
    Road.Steps.push_back({Road.Bytes.size(), at});
  }

  TRoad RecordRoad() {
    TRoad road;
    server->SetSentTap([&](int connection, const std::string& sent) {
      if (connection == 1) road.Bytes += sent;
    });
    ToLoginWindow();
    Login("demo", "demo1");
    StepTo(road, 1000);
    Frames(5);
    const Twb_Man* own = wb_ManManager->FOwnMan;
    ClickMap(1400 - wb_MapCtrl->FViewX, own->GetY() - wb_MapCtrl->FViewY);
    StepTo(road, 1305);
    own = wb_ManManager->FOwnMan;
    ClickMap(1000 - wb_MapCtrl->FViewX, own->GetY() - wb_MapCtrl->FViewY);
    StepTo(road, 1000);
    Frames(20);
    server->SetSentTap(nullptr);
    // The blocks: a two-byte length, then that many bytes.
    size_t at = 0;
    while (at + 2 <= road.Bytes.size()) {
      road.Blocks.push_back(at);
      at += 2 + (static_cast<uint8_t>(road.Bytes[at]) | static_cast<uint8_t>(road.Bytes[at + 1]) << 8);
    }
    EXPECT_EQ(at, road.Bytes.size()) << "the recording does not end with a whole block";
    return road;
  }

  static bool BoxShown() {
    return wb_MessageForm && wb_MessageForm->Visible && wb_MenuHandler && wb_MenuHandler->ModalOwner == wb_MessageForm;
  }

  // A fresh client logs in to a gateway that plays the recording back as fast as the
  // client takes it, holding back what lies past each step until the client stands
  // there, and breaks the connection after `cut` bytes (a reset when Reset holds, else
  // an orderly close). What went wrong, or "".
  std::string CutAt(const TRoad& Road, size_t Cut, bool Reset) {
    TLoopbackListener gateway;
    RestartClient(gateway.Port());
    ToLoginWindow();
    Login("demo", "demo1");
    std::unique_ptr<TLoopbackConnection> peer;
    size_t sent = 0, step = 0;
    int waited = 0;
    bool closed = false;
    for (int frame = 0; frame < 1500 && !BoxShown(); ++frame) {
      if (!peer) peer = gateway.Accept();
      if (peer && !closed) {
        const bool held = step < Road.Steps.size() && Road.Steps[step].Sent <= Cut;
        const size_t until = held ? Road.Steps[step].Sent : Cut;
        sent += peer->Send(Road.Bytes.substr(sent, until - sent));
        if (held && sent == until) {
          TPlace at;
          const TPlace& want = Road.Steps[step].Place;
          if (Placed(at) && at.Map == want.Map) {
            if (!(at == want)) return "after " + std::to_string(sent) + " bytes the client stands as " + Shown(at) +
                                      ", the recording as " + Shown(want);
            ++step;
            waited = 0;
          } else if (++waited > 300) {
            return "the first " + std::to_string(sent) + " bytes did not bring the client to " + Shown(want);
          }
        } else if (!held && sent == Cut) {
          if (Reset) peer->Reset();
          else peer->Close();
          closed = true;
        }
      }
      Frames(1);
      if (app->Terminated()) return "the client ended without a word";
    }
    if (!peer) return "the client never connected";
    if (!closed) return "the client stopped taking bytes after " + std::to_string(sent);
    if (!BoxShown()) return "no connection-lost box after the break";
    if (wb_MessageForm->Caption != "网路传输中断，游戏即将结束") return "the box says " + wb_MessageForm->Caption;
    ClickOn(wb_MessageForm->OKButton);
    if (!app->Terminated()) return "the box's OK did not end the client";
    return "";
  }
};

TEST_F(ConnectionCut, EveryCutEndsInTheConnectionLostBox) {
  const TRoad road = RecordRoad();
  // The road's recording holds the world's entry and both map changes.
  ASSERT_EQ(road.Steps.size(), 3u);
  ASSERT_GT(road.Blocks.size(), 20u);
  // Inside every block, by turns: after its length's first byte, after the length, in
  // the middle, one byte before its end; and at the end of every tenth block.
  std::vector<size_t> cuts;
  for (size_t k = 0; k < road.Blocks.size(); ++k) {
    const size_t begin = road.Blocks[k];
    const size_t end = k + 1 < road.Blocks.size() ? road.Blocks[k + 1] : road.Bytes.size();
    const size_t inside[] = {begin + 1, begin + 2, begin + 2 + (end - begin - 2) / 2, end - 1};
    const size_t at = inside[k % 4];
    if (at > begin && at < end && (cuts.empty() || at > cuts.back())) cuts.push_back(at);
    if (k % 10 == 9 && end < road.Bytes.size()) cuts.push_back(end);
  }
  // Every step of the road is checked on the way to the cuts past it.
  ASSERT_GT(cuts.back(), road.Steps.back().Sent);
  int failures = 0;
  for (size_t i = 0; i < cuts.size() && failures < 5; ++i) {
    const bool reset = i % 2 == 1;
    const std::string what = CutAt(road, cuts[i], reset);
    if (!what.empty()) ++failures;
    EXPECT_EQ(what, "") << (reset ? "reset" : "closed") << " after byte " << cuts[i] << " of " << road.Bytes.size();
  }
}

}  // namespace
