#pragma once
// The sky-lantern window, opened by using a lantern item (40497..40499): a subject of
// at most 8 bytes typed or picked from the stock subjects, a wish typed into the memo
// or picked from the stock wishes, and the recipient clicked on the map or typed into
// the name prompt. The send asks the server to release the lantern, posts the wish on
// the lantern channel and echoes it into the own chat log.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class Twb_Editor;
class Twb_FixedLabel;
class Twb_ScrollButton;
class Tcs_AirLightList;
class Tcs_AirLightMemo;
class Twb_WrapMemo;

class Tcs_AirLightForm : public Twb_Form {
 public:
  static constexpr int32_t kSubjectBytes = 8;
  static constexpr size_t kWishShown = 56;

  Tcs_AirLightForm();
  ~Tcs_AirLightForm() override;

  std::string ReceiverName;
  std::string Subject;
  std::string Wish;
  uint16_t ItemNumber = 0;

  Twb_Button* TypeNameButton = nullptr;
  Twb_Button* PickOnMapButton = nullptr;
  Twb_Button* CloseButton = nullptr;
  Twb_Button* SubjectArrow = nullptr;
  Twb_Button* WishArrow = nullptr;
  Twb_Editor* SubjectEditor = nullptr;
  Tcs_AirLightMemo* WishMemo = nullptr;
  Twb_FixedLabel* SubjectLabel = nullptr;
  Twb_FixedLabel* WishLabel = nullptr;
  std::unique_ptr<Tcs_AirLightList> SubjectList;
  std::unique_ptr<Tcs_AirLightList> WishList;
  bool SubjectListOpen = false;
  bool WishListOpen = false;

  // Opened by a lantern item: cleared, the item kept, shown and modal.
  void OpenForItem(uint16_t Item);
  void ClearInput();
  void OpenMode(uint8_t Mode);
  void ToggleSubjectList();
  void ToggleWishList();
  void PickSubject(int32_t Row);
  void PickWish(int32_t Row);
  void PickReceiverOnMap();
  void OnMapPick();
  void AskReceiverName();
  void OnNameEntered(bool Ok, const std::string& Name);
  // Frees both lists and lets the window's modal state go.
  void CloseLists();
  // Queued to be hidden (a map change, a battle's entry, the close button).
  void HideWindow();

  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

 private:
  void Send(int32_t ReceiverId);
};

// The memo's lines as the player sees them, without their terminators.
std::vector<std::string> MemoLines(const Twb_WrapMemo& Memo);

