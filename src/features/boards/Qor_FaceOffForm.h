#pragma once
// The child's appearance chooser: the own chooser's frame, arrows, thumbs and preview
// for the own child's face and body, always in the plain ranges. OK asks for the
// child's change (mode 2); OK and Cancel only hide it, and the next opening shows it
// again with fresh values.
#include <cstdint>

#include "features/boards/cs_FaceOffForm.h"

class TQor_FaceOffForm : public Tcs_FaceOffForm {
 public:
  TQor_FaceOffForm();
  ~TQor_FaceOffForm() override;

  void Open(uint8_t Face, uint8_t Figure);
  void OkClick() override;
  void CancelClick() override;

 protected:
  bool ThirdTurn() const override { return false; }
};

// The child's chooser with the child's face and figure; made on first need and kept.
void OpenChildFaceOffForm(uint8_t Face, uint8_t Figure);
