#pragma once
// The learning conditions of one art the master teaches: 26 number fields (the basic
// arts, reading, seven attributes, fame, world and combat experience) that an
// apprentice must reach to learn it. The art's strength presets the experience and
// the level of its basic art; the save checks them and the master's own values and
// sends the filled fields. The values stay in the martial-arts manager's table. Made
// by the game session, one at a time.
#include <array>
#include <cstdint>
#include <string>

#include "features/martial/TeachRules.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_Editor;

class Twix_LearnRestriction : public Twb_Form {
 public:
  Twix_LearnRestriction();
  ~Twix_LearnRestriction() override;

  // The window of the game session, made (hidden, on the window stack) when absent;
  // null outside the world.
  static Twix_LearnRestriction* Ensure();

  void Open(uint16_t Art, const std::string& Name);
  void Close();
  void SaveConditions();
  // Frees the art's slot of the table; the fields show what it held.
  void ReleaseSlot();
  void OnEditorTab();
  void OnEditorClick(int Index);
  // The refusal of a value above the master's own, empty when he reaches it.
  static std::string CheckOwnValue(int Index, int64_t Value);

  void Paint() override;

  std::array<Twb_Editor*, teach::kConditions> FEditors{};
  int FCurrent = 0;
  std::string FArtName;
  uint16_t FArt = 0;
  // The art's slot in the table, -1 when all 16 hold other arts.
  int FSlot = -1;
  double FStrength = 0;
  int FBasicRow = 0;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button* FSaveButton = nullptr;
  Twb_Button* FReleaseButton = nullptr;

 private:
  void FindBasicRow();
  void ShowSlotValues();
};

