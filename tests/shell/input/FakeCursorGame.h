/*
 * Answers the toolkit's questions from public fields that a test assigns, and turns its commands
 * into traces: a text in Calls, a byte in Reports, or a timer flag and count. No command changes
 * what a later query answers, so a test sets the new value itself between steps. Construction
 * hooks the object in as the game and the notice sink; destruction sets those hooks to null
 * instead of restoring earlier ones, so two instances must not overlap.
 */
#pragma once
// The game as the cursor's rules see it, faked: values the tests set and
// a record of what the toolkit asked of it. Installed for the test's lifetime, with a
// notice sink that keeps the notices.
#include <string>
#include <utility>
#include <vector>

#include "engine/util/GameNotice.h"
#include "shell/input/GameInput.h"
#include "shell/input/InputRules.h"
#include "ui/GameInputSink.h"

struct TFakeCursorGame final : IGameInput {
  TFakeCursorGame() {
    SetUiGame(this);
    SetGameInput(this);
    SetGameInputSink(&InputRules());
    // The sink captures this object's address, so the destructor has to replace it before Notices
    // goes away.
    SetNoticeSink({[this](const std::string& text, int) { Notices.push_back(text); }, nullptr});
  }
  ~TFakeCursorGame() override {
    SetUiGame(nullptr);
    SetGameInput(nullptr);
    SetGameInputSink(nullptr);
    SetNoticeSink({});
  }

  int Scene = -1;
  uint16_t Map = 0;
  TPoint Origin{};
  TRect SafeZone{};
  bool HasSafeZone = false;
  bool HasOwnFigure = false;
  int32_t OwnX = 0, OwnY = 0;
  bool Fits = false;
  bool Energy = true;
  bool ToolValues = true;
  bool HasShip = false;
  TUiShip Ship;
  TObject* Resource = nullptr;  // the object ClickResourceObject takes
  std::vector<std::pair<const TObject*, int>> Npcs;

  int32_t OwnMap = -1;

  std::vector<std::string> Notices;
  std::vector<std::string> Calls;
  // Kept apart from Calls, so the order between a report and a call is not recorded.
  std::vector<uint8_t> Reports;
  bool TimerRunning = false;
  int TimerStamps = 0;

  int SceneKind() const override { return Scene; }
  uint16_t MapNo() const override { return Map; }
  TPoint ViewOrigin() const override { return Origin; }
  void StampActionTimer() override { ++TimerStamps; }
  void SetActionTimerRunning(bool on) override { TimerRunning = on; }
  void PopEffect() override { Calls.push_back("pop effect"); }
  // The rectangle is written even when the answer is false; the map number is ignored, so one zone
  // serves whichever map is asked about.
  bool SafeZoneOf(uint16_t, TRect& r) const override {
    r = SafeZone;
    return HasSafeZone;
  }
  // The first matching entry wins, so a duplicate added later has no effect; an unlisted object,
  // null included, gives -1.
  int NpcNumberOf(const TObject* o) const override {
    for (const auto& [obj, no] : Npcs)
      if (obj == o) return no;
    return -1;
  }
  // Null is refused first because Resource is null by default and would otherwise match it.
  bool ClickResourceObject(TObject* o) override {
    if (!o || o != Resource) return false;
    Calls.push_back("click resource");
    return true;
  }
  void UseCampfire(TObject*) override { Calls.push_back("campfire"); }
  bool OwnPosition(int32_t& x, int32_t& y) const override {
    x = OwnX;
    y = OwnY;
    return HasOwnFigure;
  }
  bool ToolFitsHoveredResource() const override { return Fits; }
  void PutAwayTool() override { Calls.push_back("put away tool"); }
  void PutAwayGatherTool() override { Calls.push_back("put away gather tool"); }
  void RetakeCurrentTool() override { Calls.push_back("retake tool"); }
  void ClearPendingAction() override { Calls.push_back("clear pending"); }
  void ClearWorking() override { Calls.push_back("clear working"); }
  void BuildSnowman() override { Calls.push_back("snowman"); }
  bool HasEnoughEnergy() const override { return Energy; }
  bool TakeToolWorkValues() override { return ToolValues; }
  void ReportSkillAction(uint8_t state) override { Reports.push_back(state); }
  void BindShortcutItem(uint8_t slot) override { Calls.push_back("bind " + std::to_string(slot)); }
  // The numbers are joined by spaces, so (10, 20, 3) is kept as "target 10 20 3".
  void RunTargetCommand(int16_t x, int16_t y, uint8_t slot) override {
    Calls.push_back("target " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(slot));
  }
  bool OwnShip(TUiShip& s) const override {
    s = Ship;
    return HasShip;
  }
  void ClearBombardFlag() override { Calls.push_back("clear bombard"); }
  void EnsureAmmunition() override { Calls.push_back("ammunition"); }
  void InviteCombinedPartner(bool ok, int32_t) override { Calls.push_back(ok ? "invite yes" : "invite no"); }
  int32_t OwnMapNo() const override { return OwnMap; }
};
