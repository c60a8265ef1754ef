#pragma once
// The window in which a player creates a martial art of his own, alone (a general
// art) or with a partner (a combo art). One window class runs four modes, each a
// fresh window: 1 the choice of general or combo, 2 the weapon kind with the
// equipment and level checks, 3 a general art's reference art and name, 4 a combo
// art's reference arts of both partners and its name. Modes 3 and 4 hand over to the
// light-effect choice. The server decides everything; the window checks what the
// client can see and sends message 0x96 with its sub-codes.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_Editor;
class TOzm_WugonPop;

class TOzm_MainWugon : public Twb_Form {
 public:
  // Mode 2: Arg > 0 is the kind (1 general, 2 combo); mode 3: the category; mode 4:
  // Role 1 the initiator, 2 the partner. Builds the layout, the pop-up list (on the
  // window stack) and the texts; modes 3 and 4 list the eligible arts.
  TOzm_MainWugon(uint8_t Mode, int32_t Arg, uint8_t Role = 1);
  ~TOzm_MainWugon() override;

  // Makes the window of a mode, stores it as the one window, stacks it and opens it.
  // A window still there is closed first (a hidden mode-2 window of a partner pick
  // included).
  static TOzm_MainWugon* Start(uint8_t Mode, int32_t Arg, uint8_t Role = 1, const std::string& Data = {});

  // Mode 4 with Data: the initiator's and the partner's ids (u32 each), their names
  // when they are on the map. Then focused and modal.
  void Open(const std::string& Data);
  // The own self-challenge was won: a general art goes on to mode 3, a combo art to
  // the partner pick.
  void OnChallengeWon();
  // The other side's reference art (u16) and, when more follows, the art's name.
  // False (nothing changed) when the data is too short.
  bool SetPartnerChoice(const std::string& Data);
  // Sends the cancel (sub-code 10) unless handed over, for a mode-3 window and an
  // initiator's mode-4 window; then frees the window and its list.
  void Close();
  // Hidden while the self-challenge runs (mode 2, after the question).
  bool WaitsForChallenge() const { return FMode == 2 && FAskedChallenge; }

  void OkClick();
  void CancelClick() { Close(); }
  void ShowList();
  void CompleteClick();
  void SelectRow(int32_t Row);
  void OnInviteConfirm(bool Ok);
  void OnReferenceConfirm(bool Ok);
  void OnPartnerPicked();
  // Asks "请邀请合体技对象" again (also after a refusal while the invitation waits).
  void AskForPartner();

  // Check: whether an eligible art of level 60 or more exists; otherwise fills the
  // list's rows, ids and levels with every eligible art.
  bool CollectArts(bool Check, uint8_t Category);
  // Forbidden bytes, or a dirty word outside the server groups 3 and 4.
  static bool IsBadName(const std::string& Name);

  void Paint() override;

  uint8_t FMode = 1;
  uint8_t FCategory = 0;
  int32_t FFramePic = -1, FPartnerPic = -1, FEditPic = -1;
  Twb_Editor* FNameEditor = nullptr;
  std::string FTitle, FCaptionRef, FCaptionName;
  TOzm_WugonPop* FList = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button *FOkButton = nullptr, *FCancelButton = nullptr, *FArrowButton = nullptr, *FCompleteButton = nullptr;
  std::vector<uint16_t> FArtIds, FArtLevels;
  std::string FChoiceText;
  uint8_t FChoice = 0;
  int8_t FKind = 0;
  uint16_t FRefArt = 0, FRefLevel = 0;
  uint8_t FRole = 1;
  std::string FInitiatorName, FPartnerName;
  uint32_t FInitiatorId = 0, FPartnerId = 0;
  bool FConfirmed = false;
  uint16_t FPartnerArt = 0;
  std::string FPartnerArtText;
  std::string FArtName;
  bool FHandedOver = false;

 private:
  void BuildLayout();
  void FillTexts();
  void HandOver(uint8_t Kind, uint8_t Category, uint16_t PartnerArt);
  bool IsInitiator() const;
  bool FAskedChallenge = false;
};

// A battle begins: a creation window closes, unless it waits hidden for the
// self-challenge that this battle is; a light-effect choice is cancelled.
void EndSelfMadeArtForBattle();

// A martial-art request (sub-code and body) through the request sender; nothing outside a session.
void SendWugon(int sub, const std::string& data = std::string());
