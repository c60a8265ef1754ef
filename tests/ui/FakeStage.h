#pragma once
// The stage as the window stack sees it, faked: present, past its intro unless told
// otherwise, recording what the stack asks of it.
#include <vector>

#include "ui/StageRoutes.h"

struct TFakeStage final : IStageRoutes {
  bool Intro = false;
  bool Blocked = false;
  bool GameStage = false;
  int IntroLeft = 0;
  bool AltF4 = false;
  int TickerDraws = 0;

  bool StagePresent() const override { return true; }
  bool InputBlocked() const override { return Blocked; }
  bool ShowsIntro() const override { return Intro; }
  bool InGameStage() const override { return GameStage; }
  void LeaveIntro() override {
    Intro = false;
    ++IntroLeft;
  }
  void NoteAltF4() override { AltF4 = true; }
  void DrawTickerOnTop() override { ++TickerDraws; }
};
