#pragma once
// The single-line text editor. Here only what a window's stream record needs to make
// one again; the editing itself joins this class with the editor widgets.
#include "ui/GrBasic.h"

class Twb_Editor : public Twb_GrBasic {
 public:
  explicit Twb_Editor(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
    Picture = -1;
    CaptionColor = 2016;
  }
  void Paint() override {}
};
