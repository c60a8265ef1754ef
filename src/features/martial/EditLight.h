#pragma once
// The preview of a self-made art (scene kind 10): the map gives way to a practice
// ground where the player's figure (and a combo partner's) strikes three targets
// while the four chosen light pictures play one after the other over them, each
// change overlapping the old and the new picture for one step, with the chosen
// sound. TQOR_EditLight draws it into the scene picture; TQOR_KFDemo is the small
// window with replay and end and the two names.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Types.h"
#include "ui/Form.h"

class QORTime;
class Twb_Mem8bit;
class Twb_PlainPic;
class Twb_Button;

// The steps of the four pictures on the two layers: frame ends E1..E4 (a picture of
// 80 or below has 6 frames, a higher one 12) and what each layer shows.
struct TLightPlayback {
  static constexpr uint8_t kNothing = 5;
  std::array<int32_t, 4> Ends{};
  int32_t Step = 0;
  uint8_t LayerA = kNothing, LayerB = kNothing;
  uint8_t FrameA = 0, FrameB = 0;

  static int32_t FramesOf(int32_t Pick) { return Pick <= 80 ? 6 : 12; }
  void SetPicks(const std::array<int32_t, 4>& Picks);
  // 50 ms while E4 is 24 or less, 10 ms otherwise.
  uint32_t IntervalMs() const { return Ends[3] <= 24 ? 50 : 10; }
  bool Resting() const { return Step >= Ends[3] - 3; }
  // One step of the preview when its interval has passed: the layers by the step,
  // the frame counters, the step count. A resting preview shows nothing.
  void Advance(bool IntervalPassed);
  void Restart() { Step = 0, FrameA = FrameB = 0; }
  // The part of a 350 x 350 frame of a light picture.
  static TRect FrameRect(uint8_t Frame) { return TRect{0, 350 * Frame, 350, 350 * Frame + 350}; }
};

class TQOR_EditLight {
 public:
  // The background, scene kind 10 (the previous kind kept by the scene controller),
  // the demo window, the HUD hidden, the bar picture.
  TQOR_EditLight();
  ~TQOR_EditLight();
  TQOR_EditLight(const TQOR_EditLight&) = delete;
  TQOR_EditLight& operator=(const TQOR_EditLight&) = delete;

  // Creates the one preview and loads it (mode 1), or reloads the existing one
  // (mode 2) and starts it over.
  static TQOR_EditLight* Open(int32_t FirstId, int32_t SecondId, const std::string& SoundKey,
                              const std::array<int32_t, 4>& Picks);
  // Mode 1 a first load, 2 a reload; Picks are the four chosen pictures in order.
  void Load(int32_t FirstId, int32_t SecondId, int32_t Mode, const std::string& SoundKey,
            const std::array<int32_t, 4>& Picks);
  void Paint();
  void Step();
  void Replay();
  // The player is the combo partner (the second character).
  bool PlayerIsSecond() const;
  // The width of a qi bar: 0 at no qi, 36 at or above the maximum.
  static int32_t QiBarWidth(int32_t Current, int32_t Maximum);

  std::unique_ptr<Twb_PlainPic> FBackground;
  std::array<std::unique_ptr<Twb_Mem8bit>, 4> FPictures;
  std::unique_ptr<Twb_Mem8bit> FBar;
  std::unique_ptr<QORTime> FTimer;
  TLightPlayback FPlay;
  int32_t FAction = 7, FFigureFrame = 0, FDirection = 2, FBackgroundX = -300, FGrowth = 0;
  int32_t FEffectX = 200, FEffectY = 50;
  int32_t FFirstId = 0, FSecondId = 0;
  std::string FSoundKey;
  TRect FRectA{}, FRectB{};

 private:
  void DrawFigure(int32_t Id, int32_t X, int32_t Y, bool Own, int32_t BarX, int32_t BarY);
  void LoadPicture(int32_t Pick, std::unique_ptr<Twb_Mem8bit>& Pic);
};

class TQOR_KFDemo : public Twb_Form {
 public:
  TQOR_KFDemo();
  ~TQOR_KFDemo() override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // Scene input while the preview runs: a left click inside 17,95..780,440 centres
  // the effect on it and replays; the arrows move an offset nothing reads.
  void SceneMouseDown(int32_t X, int32_t Y, int32_t Button);
  void SceneKeyDown(uint16_t Key);
  void Replay();
  void EndClick();

  Twb_Button *FReplayButton = nullptr, *FEndButton = nullptr;
  int32_t FPicture = -1;
  int32_t FOffset = -300;
};

// Ends the preview: the demo window and the editor go, the scene kind returns (to
// the light-effect choice while its panel exists) and the HUD comes back.
void EndLightPreview();
