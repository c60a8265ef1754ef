#pragma once
// The appearance chooser: a new face and body style for the own character, with the
// face's portrait and the body's figure as a live preview. Each style has a previous
// and a next arrow and a thumb along a short track; OK asks the server for the change.
// Opened by a map object's service (mode 0), by item 40759 (mode 1) and by the third
// character turn (mode 3).
#include <cstdint>

#include "features/boards/FaceOffRules.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_ScrollButton;

class Tcs_FaceOffForm : public Twb_Form {
 public:
  Tcs_FaceOffForm();
  ~Tcs_FaceOffForm() override;

  // Stores the mode, shows the window as the modal focus with these styles, sets the
  // arrows and places the thumbs.
  void OpenWithStyles(uint8_t Face, uint8_t Body, uint8_t Mode);
  void Close();

  virtual void FacePrevious();
  virtual void FaceNext();
  virtual void BodyPrevious();
  virtual void BodyNext();
  virtual void FaceThumbMoved();
  virtual void BodyThumbMoved();
  virtual void OkClick();
  virtual void CancelClick();

  void Paint() override;

  faceoff::TSide FaceSideNow() const;
  faceoff::TSide BodySideNow() const;

  uint8_t FFace = 0, FBody = 0, FMode = 0;
  bool FMerchant = false;
  faceoff::TRanges FRanges;
  faceoff::TMotion FMotion;
  uint32_t FLastTick = 0;

  Twb_Button* FFacePrevious = nullptr;
  Twb_Button* FFaceNext = nullptr;
  Twb_ScrollButton* FFaceThumb = nullptr;
  Twb_Button* FBodyPrevious = nullptr;
  Twb_Button* FBodyNext = nullptr;
  Twb_ScrollButton* FBodyThumb = nullptr;
  Twb_Button* FOkButton = nullptr;
  Twb_Button* FCancelButton = nullptr;

 protected:
  virtual void SetFaceControls();
  virtual void SetBodyControls();
  // The own character's third-turn flag; the child's chooser has none.
  virtual bool ThirdTurn() const;
};

// The chooser for the own character in Mode (0, 1 or 3): its base figure as the face,
// its figure as the body. An open chooser is reused.
void OpenFaceOffForm(int Mode);
