#pragma once
// The game as the request builder sees it, faked: an own figure at (100, 200) on map
// 1000, a role with its birth record, race and points, the notices and chat lines it
// shows, the frame clock at 432000 and the file version "V1.2 A". A test fixture
// inherits it and installs it around the connection under test.
#include <array>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/TextUtils.h"
#include "net/Commute.h"
#include "net/NetGame.h"

struct TSenderWorld : INetGame {
  struct TNotice {
    std::string Text;
    int Colour = 0;
  };
  struct TChatLine {
    std::string Text;
    int Channel = 0;
    bool LinkCheck = false;
    int Speaker = -1;
  };
  struct TNotes {
    std::vector<TNotice> FMessages;
    std::vector<TChatLine> FChatLines;
  };

  bool hasRole = true;
  bool hasFigure = true;
  TNetOwnFigure own{100, 200, 1000};
  TNetRace race;
  std::array<uint8_t, 8> birth{};
  bool unthrottled = false;
  uint32_t transferTarget = 0;
  std::string launchAccount;
  int32_t remainingPoints = 0;
  // The stage controller's walk report waiting for its 600 ms.
  bool reportWaiting = false;
  TNotes notes;

  const std::array<uint8_t, 8>* OwnBirth() const override { return hasRole ? &birth : nullptr; }
  bool OwnFigure(TNetOwnFigure& figure) const override {
    if (hasFigure) figure = own;
    return hasFigure;
  }
  bool SendUnthrottled() const override { return unthrottled; }
  uint32_t TransferTarget() const override { return transferTarget; }
  std::string LaunchAccount() const override { return launchAccount; }
  int32_t RemainingPoints() const override { return hasRole ? remainingPoints : 0; }
  void CancelWalkReport() override { reportWaiting = false; }
  bool GetRace(TNetRace& r) const override {
    if (hasRole) r = race;
    return hasRole;
  }
  void SetRace(const TNetRace& r) override {
    if (hasRole) race = r;
  }

  void InstallWorld(Twb_Commute& commute) {
    wb_Commute = &commute;
    SetNetGame(this);
    SetNoticeSink(TNoticeSink{
        [this](const std::string& text, int colour) { notes.FMessages.push_back({text, colour}); },
        [this](const std::string& text, int channel, bool linkCheck, int speaker) {
          notes.FChatLines.push_back({text, channel, linkCheck, speaker});
        }});
    wb_NowTime = 432'000;
    wb_FileVersion.Text = "V1.2 A";
  }
  void RemoveWorld() {
    SetNoticeSink({});
    SetNetGame(nullptr);
    wb_Commute = nullptr;
  }
};
