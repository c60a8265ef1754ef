#pragma once
// The windows of an organisation's members: the members on line (92), nine to a page,
// whose click makes a member the private-talk target; the member list (173/16), the
// list pop-up with a title of its own; and the expel window of the officers, which
// checks the name against the player directory and the organisation's positions
// before it sends, and whose link asks for the whole member list to pick from.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/lanterns/cs_AirLightList.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_Editor;

class Twb_OrgManOnLine : public Twb_Form {
 public:
  static constexpr int32_t kPageRows = 9;
  // At (230, 65), 469 x 370, on "add025s" (simplified) or "org031".
  Twb_OrgManOnLine();
  ~Twb_OrgManOnLine() override;

  // Records (name, rank byte, title) until the payload ends; a record cut short ends
  // the list there. First page, focused and modal.
  void Open(std::string_view Payload);
  void PreviousPage();
  void NextPage();
  // The member of row 0..8 under a screen point; -1 none.
  int32_t RowAt(int32_t X, int32_t Y) const;
  // A member other than the player, found in the player directory, becomes the talk
  // target, and the window closes.
  void PickRow(int32_t Row);
  void CloseWindow();

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  std::vector<std::string> Names, Ranks, Titles;
  int32_t FirstRow = 0, LastRow = -1, PageCount = 0, Page = 0;
  Twb_Button* FPrevious = nullptr;
  Twb_Button* FNext = nullptr;
  Twb_Button* FClose = nullptr;

 private:
  void ShowPageRows();
  int32_t FMouseX = -1, FMouseY = -1;
};

// The member list pop-up ("alf001", members mode) under its title.
class Tcs_OrgMemberForm : public Tcs_AirLightList {
 public:
  static constexpr int32_t kRows = 13;
  Tcs_OrgMemberForm();
  ~Tcs_OrgMemberForm() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void Paint() override;
};

class TQor_ExpelGang : public Twb_Form {
 public:
  // At (300, 200), 238 x 200, on "add003"; clears the expel-list flag.
  TQor_ExpelGang();
  ~TQor_ExpelGang() override;

  void Open();
  // The checks in order: empty name closes; a name missing from the player directory
  // is sent by name; another organisation's member or a position holder is refused;
  // else his id is sent.
  void Confirm();
  void CloseWindow();
  // Asks for the member list to pick from, marked for the expel list.
  void AskMemberList();
  static bool InLink(int32_t X, int32_t Y);

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  Twb_Editor* FName = nullptr;
  Twb_Button* FConfirm = nullptr;
  Twb_Button* FCancel = nullptr;

 private:
  int32_t FMouseX = -1, FMouseY = -1;
};

// 92: the members on line; ignored while the window is open.
void OpenOrgOnlineList(std::string_view Payload);
// 173/16's lines (sorted by rank) in the member list pop-up.
void ShowOrgMemberList(const std::vector<std::string>& Lines);
// The expel window made when absent and opened.
void OpenExpelWindow();
