#pragma once
// The master-study window: the study requests go only while it exists.
#include <string>

#include "ui/Form.h"

class TOzm_StudyWugon : public Twb_Form {
 public:
  using Twb_Form::Twb_Form;

  // The progress of the art studied: "art@level@proficiency@points@essence@".
  void SetProgress(const std::string& Text) { FProgress = Text; }
  std::string FProgress;
};

// The open window, or null.
inline TOzm_StudyWugon* wb_StudyWugon = nullptr;
