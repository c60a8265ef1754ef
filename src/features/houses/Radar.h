#pragma once
// The resource radar and the worker-permit window of the resource areas.
//
// The radar opens in the lower right after a survey: it sweeps for twelve steps,
// showing the direction of the surveyed area once a step, then blinks and beeps the
// faster the nearer the character is (level 5 far, 0 on the area). On the area it
// offers to apply for it; cancelling the search is offered at once on the area and,
// elsewhere, five minutes after the survey. It goes when the own claim on the area
// arrives.
//
// The permit window lists who may work in the character's resource area and starts
// the pick of one more worker.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;

class Twix_Radar : public Twb_Form {
 public:
  static constexpr int32_t kSweepSteps = 12, kBlinkFrames = 6;
  static constexpr uint32_t kStepMs = 400, kCancelLockMs = 300'000;
  static constexpr int32_t kCell = 41, kStripWidth = 93, kStripHeight = 94;

  // What a level blinks with and how it sounds.
  struct TLevelLook {
    const char* Picture;
    uint32_t BlinkMs;
    const char* Sound;
    uint32_t SoundGapMs;
  };
  static const TLevelLook& LookOf(uint8_t Level);

  Twix_Radar();
  ~Twix_Radar() override;

  // Direction 1..8 (checked by the caller): the cell of "radar01" and where it shows;
  // to the front, not modal; both buttons wait for the next paint.
  void SetDirection(uint8_t Direction);
  // A0 02 with the area and 1 (apply) or 2 (cancel the search).
  void Apply();
  void CancelSearch();
  void Close();
  void Paint() override;

  uint8_t FLevel = 5;
  uint16_t FArea = 0;
  TRect FCell{};
  int32_t FCellX = 0, FCellY = 0;
  uint8_t FSteps = 0;
  uint8_t FFrame = 0;
  uint32_t FStepTime = 0, FSoundTime = 0, FSurveyTime = 0;
  Twb_Button* FApply = nullptr;
  Twb_Button* FCancel = nullptr;

  // Where the radar's beeps go (the sound player; tests listen here): the name and
  // whether a repeat within 720 ms is skipped.
  using TSoundSink = std::function<void(const std::string& Name, bool SkipRepeat)>;
  static TSoundSink& SoundSink();

 private:
  void DrawBlink(const TLevelLook& Look);
  int32_t FBack = -1, FDirections = -1, FUnApp = -1, FUnCan = -1;
  int32_t FBlinkPictures[3] = {-1, -1, -1};  // radarR, radarY, radarG
};

class Twix_PermitWorkerForm : public Twb_Form {
 public:
  static constexpr size_t kNames = 4;

  Twix_PermitWorkerForm();
  ~Twix_PermitWorkerForm() override;

  // To the front and modal.
  void Open();
  // In a party: refused; otherwise the worker-picking cursor for the area. The
  // window closes either way.
  void Authorise();
  void Close();
  void Paint() override;

  uint16_t FArea = 0;
  std::vector<std::string> FNames;
  Twb_Button* FAuthorise = nullptr;
  Twb_Button* FClose = nullptr;

 private:
  int32_t FBack = -1;
};

// The own claim on Area arrived: the radar that tracks it goes.
void CloseRadarForArea(uint16_t Area);
