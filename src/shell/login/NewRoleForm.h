#pragma once
// The character creation window of stage 2. It opens on a full-screen map on which
// the first click picks the start map; then comes the creation page: name and
// nickname, seven attributes with a pool of free points, sex, face and figure looks
// and a birthday. Create checks the input and asks the server whether the name is
// free, with all input locked until the answer; when it is free, the answer's handler
// takes BuildCreatePayload for the creation request.
//
// Looks carry the sex in bit 7: below 128 male, 128 and above female. Each sex keeps
// the looks last chosen for it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Form.h"

class Twb_AddButton;
class Twb_Button;
class Twb_Editor;
class Twb_ScrollButton;

class Twb_NewRoleForm : public Twb_Form {
 public:
  Twb_NewRoleForm();

  static constexpr int kAttributeCount = 7;
  static constexpr int kStartPointCount = 4;
  static constexpr uint8_t kFemale = 128;  // the first female look
  // Where the four start points lie on the screen, how near a click must come (the
  // distance strictly below the radius), the map each one starts on, its highlight
  // picture and where that is drawn.
  struct TStartPoint {
    int32_t X, Y, Radius;
    uint16_t Map;
    const char* Key;
    int32_t PictureX, PictureY;
  };
  static const std::array<TStartPoint, kStartPointCount> kStartPoints;

  uint16_t FStartMap = 1305;
  int32_t FMapPicture = -1;
  std::array<int32_t, kStartPointCount> FPointPictures{};
  uint32_t FAnimStamp = 0;
  uint8_t FAnimFrame = 0;  // frame counter of the figure animation
  uint8_t FAnimState = 2;  // sprite action of the figure animation
  // The name check was sent: create does nothing until its answer clears this.
  uint8_t FBusy = 0;
  int32_t FAttrMax = 30;
  int32_t FFreePoints = 0;
  std::array<int32_t, kAttributeCount> FAttr{};
  std::array<int32_t, kAttributeCount> FAttrBase{};
  std::array<std::string, kAttributeCount> FAttrTexts;
  std::string FFreePointsText;
  // A re-roll was asked for and not answered yet.
  uint8_t FRerollSent = 0;
  // The start-map phase is on.
  uint8_t FChoosingMap = 1;
  std::array<Twb_AddButton*, kAttributeCount> FPlusButtons{};
  std::array<Twb_AddButton*, kAttributeCount> FMinusButtons{};
  Twb_Button* FRerollButton = nullptr;
  Twb_Button* FMaleButton = nullptr;
  Twb_Button* FFemaleButton = nullptr;
  Twb_Button* FCreateButton = nullptr;
  Twb_Button* FFaceDownButton = nullptr;
  Twb_Button* FFaceUpButton = nullptr;
  Twb_Button* FFigureDownButton = nullptr;
  Twb_Button* FFigureUpButton = nullptr;
  Twb_Button* FMonthButton = nullptr;
  Twb_Button* FDayButton = nullptr;
  Twb_Editor* FNameEdit = nullptr;
  Twb_Editor* FNicknameEdit = nullptr;
  Twb_ScrollButton* FFaceSlider = nullptr;
  Twb_ScrollButton* FFigureSlider = nullptr;
  uint8_t FFace = 1, FOtherFace = kFemale;
  uint8_t FFigure = 1, FOtherFigure = kFemale;
  // The largest looks: male face, male figure, female face, female figure.
  uint8_t FMaleFaceMax = 4, FMaleFigureMax = 8, FFemaleFaceMax = 132, FFemaleFigureMax = 134;
  int32_t FBackground = -1;

  // The base values from the stage controller and the free points of the server kind;
  // whatever was distributed is gone. At creation and when a re-roll is answered.
  void ResetAttributes();
  // Start map, name, nickname, attributes, face, figure, birth month and day.
  std::string BuildCreatePayload() const;
  // The free points a server kind gives.
  static int32_t FreePointsOfServerKind(const std::array<bool, 4>& flags);

  void AttributePlusClick(int32_t index);
  void AttributeMinusClick(int32_t index);
  void FaceDownClick();
  void FaceUpClick();
  void FaceSliderMove();
  void PlaceFaceSlider();
  void FigureDownClick();
  void FigureUpClick();
  void FigureSliderMove();
  void PlaceFigureSlider();
  void MaleClick();
  void FemaleClick();
  void RerollClick();
  void CreateClick();
  void MonthButtonClick();
  void DayButtonClick();
  void FocusName();
  void FocusNickname();

  static bool HasNoBlanks(std::string_view text);
  // The characters a name may hold (a nickname is not held to them).
  static bool IsValidNameChars(std::string_view name);
  // The start point (0..3) whose circle holds the screen point, or -1.
  static int StartPointAt(int32_t x, int32_t y);

  int32_t GetCursor() override;
  void MouseDown(TShiftState shift, int x, int y) override;
  // The map with the highlight under the mouse; after the map phase the page, the
  // figure, the portrait and the numbers.
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

 private:
  // Face or figure: its look, the sex maxima, its buttons and slider, and the look that
  // stands for nothing (the skipped figure; 0 for faces).
  struct TLook;
  TLook Face();
  TLook Figure();
  void StepDown(const TLook& look);
  void StepUp(const TLook& look);
  void SliderMoved(const TLook& look);
  void PlaceSlider(const TLook& look);
  void SetLookButtons(const TLook& look);
  void SwitchSex(bool female);
  void RebuildTexts();
  void StepAnimation();
};
