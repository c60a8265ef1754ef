#pragma once
// The pop-up of recent chat partners: the ten players who whispered last, oldest
// first. A click on a name puts it into the whisper-target window's name field.
// Created, put on the window stack and freed by the stage controller.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/PopForm.h"

class Twb_TalkerPop : public Twb_PopForm {
 public:
  static constexpr size_t kLimit = 10;
  struct TTalker {
    int32_t Id = 0;
    std::string Name;
  };
  Twb_TalkerPop();

  // Remembers a whisper partner: a partner already listed stays where he is, under the
  // name he had; when the list is full the oldest goes.
  void AddTalker(int32_t id, const std::string& name);
  // A name as the list shows it: from 12 bytes on its first 11, or 10 where the 11th
  // byte would start a double-byte character.
  static std::string ShownName(const std::string& name);
  // The entry under a screen point, or -1.
  int32_t EntryAt(int32_t x, int32_t y) const;

  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  std::vector<TTalker> FTalkers;  // oldest first
};
