#pragma once
// The list window of three per-character lists: mode 1 the refuse-to-listen list
// ("拒听名单", the ".stp" file and the settings' ids), mode 2 the friend list ("好友名单",
// the ".frd" file and the settings' three friend lists) and mode 3 the refuse-to-
// receive list that the server keeps ("拒收名单": the window only shows it and asks the
// server to add and remove). Lists 1 and 2 reach their files and the settings when
// the window closes; list 3 changes only by the server's answers. One window at a
// time, modal while open.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Form.h"
#include "world/CharacterLists.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollButton;

class TOzm_StopListen : public Twb_Form {
 public:
  static constexpr int32_t kRowsShown = 12;
  // The server keeps at most this many refused senders.
  static constexpr size_t kRefuseReceiveLimit = 30;

  TOzm_StopListen();
  ~TOzm_StopListen() override;

  // Mode 1 and 2 read their file (or its old text form), mode 3 takes Text as the
  // server's list; then the window takes the focus and is modal.
  void OpenList(uint8_t Mode, std::string_view Text);
  // The server's answer to an add or remove request (the payload after the sub-code):
  // byte 0 is 1 for add or 2 for remove, byte 1 is 1 for success.
  void HandleServerReply(std::string_view Payload);
  // The click action of the pick button's cursor: the character under the mouse.
  void AddPickedCharacter();
  // The close button: lists 1 and 2 are written to the settings and their files; the
  // window leaves the stack and is freed.
  void CloseAndSave();

  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void UpdateThumb();
  void ResetScroll();
  void ScrollToEnd();

  // The answers of the shared prompt and of the removal question.
  void NameTyped(bool Ok, const std::string& Text);
  void RemoveAnswered(bool Ok);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  int32_t Count() const;
  const std::string& NameAt(int32_t Entry) const;
  int32_t FirstRow() const { return FFirstRow; }
  int32_t VisibleRows() const { return FVisibleRows; }

  uint8_t FMode = 1;
  // Lists 1 and 3 (list 3 without ids), and list 2.
  std::vector<TRefuseListenEntry> FEntries;
  std::vector<TFriendListEntry> FFriends;
  int32_t FSelected = -1;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button* FUpButton = nullptr;
  Twb_Button* FDownButton = nullptr;
  Twb_ScrollButton* FThumb = nullptr;

 private:
  // The visible rows after a change of the count or the first row, and the thumb.
  void Recount();
  // Adds a known player to list 1 or 2 (mode 2: only above the service ids); false
  // when the name is there already ("已经设定过").
  bool AddKnown(const std::string& Name, int32_t Id);
  bool Listed(const std::string& Name) const;
  // Mode 3: the add request for the name, while the list has room.
  void RequestAdd(const std::string& Name);
  void MakeModal();

  int32_t FFirstRow = 0;
  int32_t FVisibleRows = 0;
  int32_t FMouseX = -1, FMouseY = -1;
  bool FClosed = false;
};

// Creates the window, puts it on the window stack and opens it in Mode (1 or 2: the
// command panel's commands 1007 and 1008; 3: the server's list, Text).
TOzm_StopListen* OpenStopListen(uint8_t Mode, std::string_view Text = {});

