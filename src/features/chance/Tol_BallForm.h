#pragma once
// The zodiac draw's band across the top of the screen: the lucky ball for three
// seconds, then the drawn sign with a burst of paper pieces (or, with the effects
// option off, the result as a notice), then hidden again three seconds later. The
// band stays made for the next draw; it never takes the modal hold.
#include <cstdint>

#include "ui/Form.h"

class TTol_BallForm : public Twb_Form {
 public:
  TTol_BallForm();
  ~TTol_BallForm() override;

  static constexpr uint32_t kStepMs = 3000;
  // Where the pieces burst from on the screen.
  static constexpr int32_t kBurstX = 325, kBurstY = 287;

  // Sign 1..12: the draw starts over.
  void Start(uint8_t Sign);
  void Reveal();
  void Hide();
  void Draw(Twb_MenuHandler& handler) override;

  uint32_t FStartTime = 0, FRevealTime = 0;
  uint8_t FSign = 0;
  int32_t FLuckyPic = -1, FBackPic = -1;
  int32_t FSignPics[12]{};
  int32_t FBallPic = -1;
  int32_t FSignPic = -1;
};

// The server's draw of sign 1..12: the band, made when missing, starts.
void StartZodiacDraw(uint8_t Sign);
