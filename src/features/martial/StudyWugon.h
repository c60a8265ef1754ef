#pragma once
// The master-study window: learning martial arts and basic skills from a teacher. The
// left list holds what the teacher offers with the level he can bring each art to,
// the right list what the character knows; a double click learns one step of the
// picked art, a right click a number of points at once. Modal while open; one window
// at a time (the study requests go only while it exists). Mode 0 an NPC teacher,
// mode 1 another player, mode 2 a copybook of recorded arts.
//
// The basic skills in server slots 14 and 15 are listed under each other's code:
// every request carries the exchanged code and every received code is exchanged back.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollButton;

class TOzm_StudyWugon : public Twb_Form {
 public:
  static constexpr int32_t kRows = 8;
  static constexpr int32_t kThumbTop = 177, kThumbBottom = 307;
  // Reading has a code of its own; basic skills are 8000 + slot.
  static constexpr int32_t kReadingCode = 55555;

  // Places the window, makes its widgets and records where the figure stands.
  TOzm_StudyWugon();
  ~TOzm_StudyWugon() override;

  // 8014 and 8015 exchanged, any other code as it is.
  static int32_t ExchangeCode(int32_t Code);
  // The opener's steps: the window is made (only when none exists) and stacked, the
  // teach list filled, mode, NPC number and teacher name set, the teacher's talk
  // code sent and the own list built. Null when a window exists already.
  struct TTeachArt {
    int32_t Code = 0;
    int32_t Ceiling = 0;
  };
  static TOzm_StudyWugon* Open(uint8_t Mode, uint32_t NpcNumber, const std::string& TeacherName,
                               const std::vector<TTeachArt>& Arts);

  // An NPC teacher (mode 0): the arts of slots 3 to 15 of its NPC record with their
  // ceilings (the reading master 39032 teaches reading to 100); the teacher name is
  // the character's sect master's.
  static void OpenFromNpc(int32_t NpcCode);
  // The name of the NPC the character keeps as its master; empty when none.
  static std::string MasterNpcName();

  void AddTeachArt(const std::string& Name, int32_t Code, int32_t Ceiling);
  // Builds the own list from the role's store and makes the window the focused modal
  // owner; 1 sets mode 1.
  void RefreshOwnSkillList(uint8_t FromPlayerTeacher);
  // One learning result: "code@level@proficiency@points@energy@". A text that is not
  // five numbers within their fields changes nothing (false, logged).
  bool ApplyStudyResult(const std::string& Text);
  // Closes unless a request is outstanding and younger than 5,000 ms.
  void Close();
  // One learning step of the picked teach entry (the double click).
  void LearnSelected();
  void OnPointsEntered(bool Ok, int32_t Points);
  // The timed and quick learning steps; every Draw runs them.
  void CheckTimers();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void DblClick() override { LearnSelected(); }
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void RightMouseDown(TShiftState Shift, int X, int Y) override;

  // The arrows and the thumbs.
  void TeachUp();
  void TeachDown();
  void OwnUp();
  void OwnDown();
  void TeachThumbMoved();
  void OwnThumbMoved();
  void PlaceTeachThumb();
  void PlaceOwnThumb();

  int32_t FOwnX = 0, FOwnY = 0, FOwnMap = 0;
  int32_t FTeachCount = 0, FOwnCount = 0;
  int16_t FTeachFirstRow = 0, FTeachRowsShown = 0, FTeachSelection = -1;
  int16_t FOwnFirstRow = 0, FOwnRowsShown = 0, FOwnSelection = -1;
  int32_t FTeachTop = 0, FOwnTop = 0;
  int16_t FRepetitions = 0;
  std::vector<std::string> FOwnNames;
  std::vector<int32_t> FOwnCodes, FOwnLevels, FOwnProficiencies;
  bool FTeachPicked = false, FOwnPicked = false, FPressedInTeachArea = false;
  Twb_Button *FTeachUp = nullptr, *FTeachDown = nullptr, *FOwnUp = nullptr, *FOwnDown = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_ScrollButton *FTeachThumb = nullptr, *FOwnThumb = nullptr;
  uint32_t FLastRequestTime = 0;
  uint32_t FTimedStart = 0;
  std::string FSectName;
  int32_t FPointsEntered = 0;
  int32_t FQuickDuration = 0;
  int16_t FPendingCode = 0;
  bool FQuickPending = false;
  int32_t FSecondPicture = -1;
  uint8_t FMode = 0;
  uint32_t FNpcNumber = 0;
  bool FAnswerReceived = true;
  // A pass-code challenge of the server stands over the study; its pass clears it.
  uint8_t FChallenge = 0;
  std::string FTeacherName;
  std::vector<int32_t> FTeachCodes, FTeachCeilings;
  std::vector<std::string> FTeachNames;

 private:
  // The figure stands where it stood at opening.
  bool FigureLeft() const;
  // Close, then the state sync of kind 2.
  void Leave();
  // The refusals a point request shares with the double click; true when one spoke.
  bool RefusedFreeSlot(int32_t Code, bool Known) const;
  bool RefusedCeiling(int32_t OwnIndex) const;
  int32_t OwnIndexOf(int32_t Code) const;
  int32_t StepCost() const;
  void SendStep(int32_t Code, int32_t Count, uint32_t Teacher);
  uint32_t PlayerTeacher() const;
  void RecountOwn();
  int32_t FMouseX = -1, FMouseY = -1;
};

// Quick point spending ends: the command panel's state is cleared and the player is
// told (the server's end message and the window's own 480-second limit).
void EndQuickPointSpending();
