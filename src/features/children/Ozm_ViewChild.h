#pragma once
// The visit window: a married player visits the children in the other parent's care,
// or takes an adult child back. The server's list of child records opens it in the
// mode the nursery list recorded (1 visit, 2 take back). Visiting shows one child at
// a time: a little figure playing in a picture (spinning, walking its waypoints,
// talking, dashing off and coming back) and the child's particulars. Taking back
// turns the adults into the entries of the take-back list and closes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class TPayloadReader;
class Twb_Button;
class Twb_CloseButton;

struct TViewChildRecord {
  static constexpr size_t kSize = 63;
  uint16_t Number = 0;
  uint8_t Guardian = 0;  // 1: the mother
  uint8_t Sex = 0;       // 1 boy, 2 girl
  uint8_t Stage = 0;     // 1 .. 4 growing up, 5 adult
  uint8_t TakeBack = 0;
  uint32_t Birthday = 0;
  std::string Name, Father, Mother;
  uint8_t FatherIntimacy = 0, MotherIntimacy = 0;  // 0 .. 16
};

struct TVisitTimeRecord {
  static constexpr size_t kSize = 18;
  uint16_t Number = 0;
  double Father = 0, Mother = 0;  // below 1.0: never
};

// A u8 count and that many whole records; the reader's error when they do not fit.
std::vector<TViewChildRecord> ReadViewChildList(TPayloadReader& R);
std::vector<TVisitTimeRecord> ReadVisitTimes(TPayloadReader& R);

class TOzm_ViewChild : public Twb_Form {
 public:
  // Modes.
  static constexpr uint8_t kVisit = 1, kTakeBack = 2;
  // Figure modes.
  static constexpr uint8_t kSpinning = 1, kTalking = 2, kWalking = 3, kAway = 4, kTired = 5;
  static constexpr int32_t kInfant = 10590;

  TOzm_ViewChild();
  ~TOzm_ViewChild() override;

  // The server's list (message 191/67): the window is made unless one is open.
  static void OnChildList(const std::string& Payload);
  // The visit times (191/84), only while the window is open.
  static void OnVisitTimes(const std::string& Payload);

  void Open(uint8_t Mode, const std::string& Payload);
  void LoadVisitTimes(const std::string& Payload);
  void ShowChild(uint8_t Stage, uint8_t Sex);
  void Close();
  void Previous();
  void Next();
  void Tick();
  void PickTarget();
  void StartTalk();
  void ChooseDashRoute();

  // The texts of a child shown.
  static std::string IntimacyText(uint8_t Intimacy);
  static std::string VisitDateText(double When);
  static int32_t FigureOf(uint8_t Stage, uint8_t Sex);
  // The take-back list's text for the adults of the list.
  static std::string TakeBackText(const std::vector<TViewChildRecord>& Children);
  std::string LastVisitText(int Parent) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  std::vector<TViewChildRecord> Children;
  int Current = 0;
  std::vector<TVisitTimeRecord> VisitTimes;
  std::string SexText, BirthdayText, GuardianText, FatherIntimacyText, MotherIntimacyText, FatherVisitText,
      MotherVisitText;
  int32_t Figure = 0;
  int32_t X = 0, Y = 0;
  int32_t StartX = 0, StartY = 0, TargetX = 0, TargetY = 0;
  uint32_t WalkStart = 0;
  int32_t Speed = 100;
  uint8_t Frame = 0;
  uint32_t FrameTime = 0;
  uint8_t Direction = 0;
  uint32_t TurnTime = 0;
  uint8_t Action = 1;
  uint8_t Mode = kSpinning;
  int Turns = 0, TurnGoal = 0;
  bool TurnsDone = false;
  std::array<std::pair<int32_t, int32_t>, 6> Waypoints{};
  int LastWaypoint = -1;
  std::array<std::pair<int32_t, int32_t>, 3> DashPoints{};
  int Visits = 0, Wanders = 0, DashStep = 0;
  bool Dashing = false;
  bool Away = false;
  uint32_t AwayTime = 0;
  uint32_t TalkTime = 0;
  bool Bubble = false;
  uint32_t BubbleTime = 0;
  std::string BubbleText;

  Twb_CloseButton* CloseButton = nullptr;
  Twb_Button* PrevButton = nullptr;
  Twb_Button* NextButton = nullptr;

 private:
  void ChildTexts();
  void StepWalk(uint32_t Now);
  std::string CallText() const;
};

