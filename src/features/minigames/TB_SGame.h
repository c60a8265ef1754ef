#pragma once
// The light controls of the board and card games: a frame-strip button, a picture, a
// blinking text, a centred message box with up to two buttons and a countdown clock.
// None of them is a widget of the window stack: the game creates them, draws them
// into the shared screen picture from its own paint routine each frame and presses
// them from its own mouse handler. Each Draw makes the object the window stack's
// hover while the mouse is over it, which is how the game's handler finds what to
// press.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "platform/Types.h"

class Twb_MenuHandler;
class Twb_Mem8bit;
class Twb_MrgFile;

// (A, B, C, D) as the games use it: left, top, width, height.
struct TSGameBounds {
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};
TSGameBounds MakeBounds(int32_t A, int32_t B, int32_t C, int32_t D);

// The screen rectangle every control keeps.
struct TSGameBox {
  uint16_t X = 0, Y = 0, Width = 0, Height = 0;
  void SetBounds(uint16_t x, uint16_t y, uint16_t w, uint16_t h) {
    X = x;
    Y = y;
    Width = w;
    Height = h;
  }
};

class TB_SGameBtn : public TObject, public TSGameBox {
 public:
  static constexpr uint32_t kPressTime = 250;

  // With an archive, Name is an 8-bit entry of it (keyed on colour 0); without one,
  // an interface picture key.
  TB_SGameBtn(Twb_MrgFile* Archive, const std::string& Name);
  ~TB_SGameBtn() override;

  std::unique_ptr<Twb_Mem8bit> Pic;
  int PicNo = -1;
  uint8_t Frame = 0;
  uint8_t Kind = 1;  // 0 click, 1 push, 2 hover (strip: highlighted, normal, pressed)
  bool Enabled = true;
  bool Shown = true;
  bool UnderMouse = false;
  bool Pressing = false;
  uint32_t PressTime = 0;
  std::function<void()> OnClick;

  void Press();
  void Draw(Twb_MenuHandler& Handler);

 private:
  void Update();
  void Paint() const;
};

class TB_SGameImage : public TObject, public TSGameBox {
 public:
  // The picture is loaded only when both are given.
  TB_SGameImage(Twb_MrgFile* Archive, const std::string& Name);
  ~TB_SGameImage() override;

  bool Shown = true;
  std::unique_ptr<Twb_Mem8bit> Pic;

  void Draw() const;
};

class TB_SGameLabel : public TObject, public TSGameBox {
 public:
  std::string Text;
  bool Shown = true;
  bool Blinking = false;
  bool PhaseVisible = true;
  uint32_t BlinkTime = 0;
  uint32_t OnTime = 500, OffTime = 500;
  uint16_t BackColor = 0;
  uint16_t TextColor = 0xFFFF;

  void SetShown(bool Flag);
  void SetBlinking(bool Flag);
  void Draw();
};

class TB_SGameMsgForm : public TObject {
 public:
  static constexpr uint16_t kWidth = 196, kHeight = 144;
  static constexpr uint8_t kWrapColumns = 20;

  struct TLine {
    std::string Text;
    int32_t X = 0, Y = 0, Width = 0, Height = 0;
  };

  TB_SGameMsgForm();
  ~TB_SGameMsgForm() override;

  uint16_t Left = (800 - kWidth) / 2, Top = (600 - kHeight) / 2;
  int PicNo = -1;
  bool Shown = false;
  uint8_t Mode = 0;  // 0 no buttons (a press on the box answers), 1 yes and no, 2 yes
  int32_t Tag = 0;
  std::vector<TLine> Lines;
  std::unique_ptr<TB_SGameBtn> YesButton, NoButton;
  std::function<void(uint8_t, int32_t)> OnResult;

  void Show(const std::string& Text, uint8_t Mode, std::function<void(uint8_t, int32_t)> OnResult, int32_t Tag);
  void YesPressed();
  void NoPressed();
  void Press();
  void Draw(Twb_MenuHandler& Handler);

 private:
  void Answer(uint8_t Result);
  // Cleared when the box is freed: an answer may free it while its buttons draw.
  std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

class TB_Timer : public TObject {
 public:
  uint32_t Remaining = 0, ResetValue = 0;  // hundredths of a second
  uint8_t Hours = 0, Minutes = 0, Seconds = 0, Hundredths = 0;
  bool Running = false;
  uint32_t LastTick = 0;
  int32_t Tag = 0;
  std::function<void(int32_t)> OnExpire;

  void SetTime(uint8_t H, uint8_t M, uint8_t S, uint8_t Hs);
  void SetRemaining(uint32_t N);
  void SetReset(uint32_t N);
  void SetRunning(bool Flag);
  void Tick();

 private:
  void Split();
};
