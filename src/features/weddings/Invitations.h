#pragma once
// The invitation cards: the window that sends them (a name typed or picked from the
// friend list, or the whole friend list at once) with its friend drop-down, the list
// of names the cards went to with their results, and the card as a guest reads it.
#include <cstdint>
#include <string>
#include <vector>

#include "features/weddings/WeddingRules.h"
#include "ui/Form.h"
#include "ui/PopForm.h"

class Twb_Button;
class Twb_Editor;
class Twb_ScrollButton;
class TOzm_SendInvitation;

// The friend list under the name field: eight rows a page.
class TOzm_InvitPop : public TOzm_PopForm {
 public:
  explicit TOzm_InvitPop(TOzm_SendInvitation* Owner);
  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;

 private:
  TOzm_SendInvitation* FOwner;
};

class TOzm_SendInvitation : public Twb_Form {
 public:
  TOzm_SendInvitation();
  ~TOzm_SendInvitation() override;

  // The editor takes the focus; the window is modal.
  void Open();
  // Sends a card to the name typed.
  void SendOne();
  // Sends cards to the friend list.
  void SendToFriends();
  void PickFriend(int32_t Row);
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  bool OnFriendLink(int x, int y) const;

  std::vector<std::string> FFriends;
  Twb_Editor* FEditor = nullptr;
  Twb_Button* FListButton = nullptr;
  Twb_Button* FOkButton = nullptr;
  Twb_Button* FCancelButton = nullptr;
  TOzm_InvitPop* FPop = nullptr;
};

// The names the cards went to, each with "成功" or "失败".
class TOzm_RcvInvit : public Twb_Form {
 public:
  static constexpr int32_t kRows = 12;
  TOzm_RcvInvit();
  ~TOzm_RcvInvit() override;

  // Replaces the list with the names sent to; focus and modal.
  void OpenSent(const std::vector<std::string>& Names);
  void AddFailed(const std::vector<std::string>& Names);
  void ScrollBy(int32_t Rows);
  void Close();
  int32_t ShownRows() const;
  // The first row the thumb's place stands for while it is dragged; the thumb put
  // where the first row places it.
  void ThumbMoved();
  void UpdateThumb();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  std::vector<std::string> FNames, FResults;
  int32_t FFirstRow = 0;
  int32_t FSelected = -1;
  Twb_Button* FCloseButton = nullptr;
  Twb_Button* FUpButton = nullptr;
  Twb_Button* FDownButton = nullptr;
  Twb_ScrollButton* FThumb = nullptr;
};

// The card: host, date, slot, place and the lottery prizes. Any click closes it.
class TOzm_ReadInvit : public Twb_Form {
 public:
  TOzm_ReadInvit();
  ~TOzm_ReadInvit() override;

  // Reads the record (what is missing of 36 bytes counts as zero); a card of time 0
  // without a host is over: the notice, and the card closes at once.
  void Open(const std::string& Payload);
  void Close();

  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;

  weddings::TWeddingRecord FRecord;
  std::string FMonth, FDay, FFirstPeriod, FLastPeriod;
  std::vector<std::string> FGiftNames;
  int32_t FNameOffset = 0;
};

// Command 8014 of the command panel, once the card is found in the bag: the send
// window, made by the game session when absent.
void OpenInvitationSender();
