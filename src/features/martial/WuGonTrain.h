#pragma once
// The master's teaching window: on the left his own arts (the 15 basic arts, or the
// arts he learned), on the right the teaching list of the martial-arts manager. A
// click on the left adds the art, a click on the right asks for the level to teach;
// saving sends the changed entries and a changed self-introduction, and closing
// without saving undoes the additions. Made by the game session, one at a time.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_TabButton;
class TOzm_Memo;
class TOzm_ScrollBar;

class Twix_WuGonTrain : public Twb_Form {
 public:
  static constexpr int kRows = 7;

  Twix_WuGonTrain();
  ~Twix_WuGonTrain() override;

  // The window of the game session, made (hidden, on the window stack) when absent;
  // null outside the world.
  static Twix_WuGonTrain* Ensure();

  // Fills or checks the teaching list (correcting and sending the levels above what
  // the master may teach now), then shows the window focused and modal.
  void Open();
  // Undoes the unsaved additions and changes, then closes for good.
  void Close();
  void SelectTab(int Tab);
  void SaveChanges();
  void ResetChanges();
  // The answer of the level prompt for the selected entry.
  void OnLevelEntered(bool Ok, int32_t N);
  // The server's list or introduction arrived while the window lives.
  void ListArrived();
  void IntroArrived();

  void MouseDown(TShiftState Shift, int X, int Y) override;
  void RightMouseDown(TShiftState, int, int) override {}
  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

  std::string FormatBasicArtRow(int Row) const;
  std::string FormatLearnedArtRow(int Index) const;
  std::string FormatTeachRow(int Slot) const;
  // The memo's text as the save compares and sends it: the lines joined by CR LF.
  std::string IntroText() const;

  int FTab = 1;
  int FSelected = 0;
  uint8_t FSaved = 0;
  // The learned arts of the master as they stood at creation: id, level and name.
  struct TLearnedArt {
    uint16_t Art = 0;
    uint16_t Level = 0;
    std::string Name;
  };
  std::vector<TLearnedArt> FLearned;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button* FSaveButton = nullptr;
  Twb_Button* FUndoButton = nullptr;
  std::array<Twb_TabButton*, 2> FTabs{};
  TOzm_Memo* FMemo = nullptr;
  TOzm_ScrollBar* FLeftBar = nullptr;
  TOzm_ScrollBar* FRightBar = nullptr;

 private:
  void FillList();
  void CorrectLevels();
  void AddBasicArt(int Row);
  void AddLearnedArt(int Index);
  // The first slot the addition may take; -1 when the art is listed (after its
  // notice) or no slot is free.
  int SlotForAddition(uint16_t Art, const std::string& Name);
  void ChooseLevel(int Slot);
  // The master's own level of an art: its basic row, or his learned art; whether it is
  // among his learned arts.
  int32_t OwnLevel(uint16_t Art, bool& Learned) const;
  void UndoSlots();
  int32_t FMouseX = -1, FMouseY = -1;
  int FPicture2 = -1, FPicture2s = -1, FPicture4 = -1, FPicture7 = -1;
};

// Whether the own character has a sect, and its name.
bool OwnHasSect();
std::string OwnSectName();
