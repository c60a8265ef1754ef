#pragma once
// The portable stall's appearance chooser: the carpet (1..10) and the keeper's style
// (1..16) in the appearance chooser's frame. An arrow that reaches its end greys only
// on the next press. OK sends the set-up with both choices (A0 2D); OK and Cancel
// only hide the window, which the next set-up opens again.
#include <array>
#include <cstdint>

#include "features/boards/cs_FaceOffForm.h"

namespace stallface {

inline constexpr int32_t kCarpets = 10, kStyles = 16;
// The stall keeper's figure of a style: 11..18 for styles 1..8, 138..145 for 9..16;
// 0 for any other style.
int32_t KeeperFigure(int32_t Style);

}  // namespace stallface

class TQor_FaceOffForm2 : public Tcs_FaceOffForm {
 public:
  TQor_FaceOffForm2();
  ~TQor_FaceOffForm2() override;

  void Open(uint8_t Carpet, uint8_t Style);
  void FacePrevious() override;
  void FaceNext() override;
  void BodyPrevious() override;
  void BodyNext() override;
  void FaceThumbMoved() override;
  void BodyThumbMoved() override;
  void OkClick() override;
  void CancelClick() override;
  void Paint() override;

  uint8_t Carpet() const { return FFace; }
  uint8_t Style() const { return FBody; }

 protected:
  void SetFaceControls() override;
  void SetBodyControls() override;

 private:
  std::array<int, stallface::kCarpets> FCarpetPictures{};
};

// The chooser at carpet 1 and style 1; made on first need and kept.
void OpenStallFaceOffForm();
