#pragma once
// What the boarded-pet list and the pet trade window share: a background picture, a
// modal showing, and the pet's figure stepping through its eight frames at the pace
// of its health and emotion, stood at the window's own place for the figure.
#include <cstdint>
#include <string>

#include "features/pets/PetRules.h"
#include "ui/Form.h"

class TPetFigureForm : public Twb_Form {
 public:
  TPetFigureForm(int32_t X, int32_t Y, int32_t W, int32_t H, const char* Background);

  // Shows the window and makes it the focus and the modal window.
  void ShowModal();
  // Hides the window and ends its modal state.
  void HideWindow();
  // A new figure (0 none) starts at frame 0, facing 5, at the usual pace.
  void StartFigure(int32_t Figure);
  // The frame stepped when its interval has passed, then drawn at the window's place.
  void AnimateFigure(uint8_t Sick, uint8_t Emotion, pet_rules::TFigureWindow Window);
  // A text in 12-pixel cells (font 2: the large 24-pixel cells) from the window's origin.
  void DrawAt(int32_t X, int32_t Y, const std::string& Text, uint16_t Colour, int Font = 0) const;

  void Paint() override;

  int32_t FFigure = 0;
  uint16_t FInterval = 150;
  uint32_t FLastFrame = 0;
  uint8_t FFrame = 0;
  uint8_t FFacing = 5;
};
