#pragma once
// The game as the request builder sees it, faked: an own figure (id 5000) at (100, 200) on map
// 1000, a role with its birth record, race and points, the notices and chat lines it
// shows, the frame clock at 432000 and the file version "V1.2 A". A test fixture
// inherits it and installs it around the connection under test.
#include <array>
#include <map>
#include <optional>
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
  TNetOwnFigure own{100, 200, 1000, 5000};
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

  // ---- What the sub-coded request families read or change ----
  uint8_t teleportPlace = 0;
  uint8_t useItemTag = 0;
  bool warTime = false;
  bool restChoice = false;
  int32_t combatExp = 0;
  uint32_t roleId = 0;
  int effectsPopped = 0;
  std::string petPutItems;
  std::string petTakeItems;
  bool learningWindow = false;

  uint8_t TeleportPlace() const override { return hasRole ? teleportPlace : 0; }
  void SetTeleportPlace(uint8_t place) override {
    if (hasRole) teleportPlace = place;
  }
  uint8_t UseItemTag() const override { return useItemTag; }
  bool WarTime() const override { return warTime; }
  bool RestChoiceFlag() const override { return restChoice; }
  bool ScoreMaskValues(int32_t& exp, uint32_t& id) const override {
    if (hasRole) {
      exp = combatExp;
      id = roleId;
    }
    return hasRole;
  }
  void PopEffect() override { ++effectsPopped; }
  void SetPetPutItems(const std::string& items) override { petPutItems = items; }
  void SetPetTakeItems(const std::string& items) override { petTakeItems = items; }
  bool LearningWindowOpen() const override { return learningWindow; }

  // ---- Chat, item, fight, martial-art, game-master, event and friends requests ----
  uint8_t moneyLock = 0;
  std::vector<uint16_t> retakenTools;
  std::map<uint16_t, uint8_t> firearmSlots{{5500, 11}, {5507, 0}};
  bool battle = false;
  int sceneKind = 0;
  std::vector<int> clearedWaits;
  TNetPractice practice;
  int practiceClosed = 0;
  bool endOnDisconnect = false;
  std::string gmWindowText;
  std::vector<TNetGMCommand> gmStored;
  int gmHeadquartersMarks = 0;
  TChatItemLinks chatLinks;
  std::vector<TNetFriend> friends;
  std::map<std::string, uint32_t> knownPlayers;

  uint8_t MoneyLock() const override { return moneyLock; }
  void RetakeTool(uint16_t item) override { retakenTools.push_back(item); }
  uint8_t FirearmSlotOf(uint8_t slot, uint16_t skill) const override {
    const auto it = firearmSlots.find(skill);
    return it == firearmSlots.end() ? slot : it->second;
  }
  bool BattleExists() const override { return battle; }
  int SceneKind() const override { return sceneKind; }
  void ClearBattleWait(int kind) override { clearedWaits.push_back(kind); }
  TNetPractice Practice() const override { return practice; }
  void ClosePracticeWindow() override { ++practiceClosed; }
  void EndGameOnDisconnect() override { endOnDisconnect = true; }
  std::string GMWindowText() const override { return gmWindowText; }
  void StoreGMCommand(const TNetGMCommand& command) override { gmStored.push_back(command); }
  void MarkGMHeadquarters() override { ++gmHeadquartersMarks; }
  TChatItemLinks ChatItemLinks() const override { return chatLinks; }
  std::vector<TNetFriend> Friends() const override { return friends; }
  std::optional<uint32_t> KnownPlayerId(const std::string& name) const override {
    const auto it = knownPlayers.find(name);
    if (it == knownPlayers.end()) return std::nullopt;
    return it->second;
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
