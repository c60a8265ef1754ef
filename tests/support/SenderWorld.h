#pragma once
// The game as the request builder's callers see it, faked: an own figure (id 5000) at
// (100, 200) on map 1000, a role with its birth record, race and points, the notices
// and chat lines it shows, the frame clock at 432000 and the file version "V1.2 A".
// The connection reads the birth record and the throttle switch through the seam; the
// requests take the other values as arguments, as the game-tier callers pass them. A
// test fixture inherits it and installs it around the connection under test.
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
  std::array<uint8_t, 8> birth{};
  bool unthrottled = false;
  uint32_t transferTarget = 0;
  std::string launchAccount;
  TNotes notes;

  // ---- Values the callers read and pass ----
  uint8_t teleportPlace = 0;
  uint8_t useItemTag = 0;
  bool warTime = false;
  bool restChoice = false;
  int32_t combatExp = 0;
  uint32_t roleId = 0;
  bool learningWindow = false;
  uint8_t moneyLock = 0;
  bool inBattle = false;
  uint8_t quitAfterPractice = 0;
  uint16_t practiceWord = 0;

  const std::array<uint8_t, 8>* OwnBirth() const override { return hasRole ? &birth : nullptr; }
  bool SendUnthrottled() const override { return unthrottled; }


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
