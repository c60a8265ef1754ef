#pragma once
// The warehouse window of a ship under construction: the 800 by 120 strip at the
// bottom of the screen that stands in for the control panel while the construction
// screen shows. It carries the buttons that scroll the warehouse columns, their
// stacks and the two cell rows, the finish button, a chat line speaking through the
// control panel's, and the builders' time bars; it draws the screen's text and
// highlights (ship name and class, builder names, hover frames and boxes, button
// hints, the marker of a dragged part). A press on its own area picks a part.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/ships/Ozm_TimeBar.h"
#include "platform/Types.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_DlgButton;
class Twb_Editor;
class TOzm_BuildShip;
class TOzm_ChannelPop;

class TOzm_BuildStock : public Twb_Form {
 public:
  static constexpr int32_t kTop = 480, kWidth = 800, kHeight = 120;
  static constexpr int16_t kBuildSeconds = 120;

  TOzm_BuildStock();
  ~TOzm_BuildStock() override;

  // Frees the time bars and the pop-up, leaves the window stack (freed after the
  // dispatch) and clears the global.
  void Close();
  void FocusChat();

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  // ---- Buttons (nothing while a part is dragged) ----
  void PageLeft();
  void PageRight();
  void StackUp();
  void StackDown();
  void FiveRowLeft();
  void FiveRowRight();
  void FourRowLeft();
  void FourRowRight();
  void OnFinishClick();
  void ShowStackButtons();
  // Class 1 has no four-cell row: its two buttons stay hidden.
  void HideFourRowButtonsForClassOne();

  // ---- Builders' time bars ----
  void StartTimeBar(int32_t Slot);
  void FreeTimeBar(int32_t Slot);
  bool HasTimeBar(int32_t Slot) const { return FTimeBars[static_cast<size_t>(Slot)] != nullptr; }
  // Each bar advances; a full one reports the part done (9C 04) once and, but on the
  // hired builder's own client, goes.
  void UpdateTimeBars();
  void SendBuildDone(int32_t Slot);
  static TRect TimeBarRect(int32_t Slot);

  // ---- Chat ----
  void OnChatEnter();
  void OnChatPrev();
  void OnChatNext();
  void SetChannel(int32_t Index);
  void PickChannel(int32_t Index);
  void SetTalkTarget(const std::string& Name);
  int32_t Channel() const;

  // ---- Hover boxes ----
  // The lines a hover box shows, first at Y, each 20 pixels lower.
  std::vector<std::string> StoredPartLines(int32_t Column) const;
  std::vector<std::string> CellPartLines(int32_t Position) const;

  Twb_Button* FFinishButton = nullptr;
  Twb_Editor* FChatEditor = nullptr;
  Twb_Button* FChannelListButton = nullptr;
  Twb_DlgButton* FChannelButton = nullptr;
  TOzm_ChannelPop* FChannelPop = nullptr;
  Twb_Button* FPageLeftButton = nullptr;
  Twb_Button* FPageRightButton = nullptr;
  Twb_Button* FFiveLeftButton = nullptr;
  Twb_Button* FFiveRightButton = nullptr;
  Twb_Button* FFourLeftButton = nullptr;
  Twb_Button* FFourRightButton = nullptr;
  Twb_Button* FStackUpButton = nullptr;
  Twb_Button* FStackDownButton = nullptr;
  std::array<std::unique_ptr<TOzm_TimeBar>, 5> FTimeBars{};
  // A hired builder's full bar stays until the server ends his stage; it is reported
  // once.
  std::array<bool, 5> FBuildDoneSent{};

 private:
  void PartLines(const struct TOzm_BuildPart& Part, std::vector<std::string>& Lines) const;
  void DrawLines(int32_t X, int32_t Y, const std::vector<std::string>& Lines) const;
  int32_t FChatBack = -1, FDiscardHighlight = -1, FHoverFrame = -1, FSelectedFrame = -1;
};

// The model stored a part at slot 2 or more: the stack buttons show.
void BuildStockShowStackButtons();
