#pragma once
// The owner's windows of a house and a plot: the house attributes window (the house's
// facts, the furniture items carried and the buttons of renting, selling,
// authorising, the loan, the signboard and the stalls), the housing input window (a
// name, a price or a sign text by the handle's input mode), the housing confirmation
// window (buying a plot, the loan, a purchase order, taking a stall item back) and the
// offer window (another player's rent or land offer). The housing menu is
// Twix_PickUpForm (StallWindows.h). Each is one instance, made through the game
// session, put on the window stack modal, and gone when it closes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/RestingImage.h"

class Twb_Button;
class Twb_Editor;
class Twix_homeAttForm;

// One of the attributes window's twelve furniture slots (4 columns, 3 rows); the
// item's description shows once the mouse rests on it.
class Twix_FurnitureItemImage : public Twb_RestingImage {
 public:
  Twix_FurnitureItemImage(Twix_homeAttForm& Owner, int32_t Column, int32_t Row);
  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  const int32_t FColumn, FRow;

 private:
  Twix_homeAttForm& FOwner;
};

class Twix_homeAttForm : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 135, kTop = 58;
  struct TFurniture {
    uint16_t Item = 0;
    uint16_t Word = 0;
    uint8_t State = 0;
    uint32_t Value = 0;
  };

  Twix_homeAttForm();
  ~Twix_homeAttForm() override;

  void Open();
  void Close();
  // The furniture items of bag section 3, in order, at most 240; the list's rows.
  void RefreshFurniture();
  // The entry a slot shows: past the items carried, none.
  const TFurniture* SlotEntry(int32_t Column, int32_t Row) const;
  // A slot picked: its item starts furnishing with its kind; the window closes.
  void PickSlot(int32_t Column, int32_t Row);
  void ScrollUp();
  void ScrollDown();
  // The list thumb's top (250..305).
  int32_t ListThumbY() const;
  // The title's left: the own name + "的家" centred over a 168-pixel field.
  static int32_t TitleLeft(int32_t Left, size_t NameBytes);

  void RentClick();
  void SellClick();
  void GrantClick();
  void RevokeClick();
  void LoanClick();
  void SignClick();
  void StallClick(uint8_t Which);

  void Paint() override;

  std::vector<TFurniture> FFurniture;
  int32_t FScrollRow = 0;
  int32_t FRows = 2;
  int32_t FPage = 1;
  // The sign kind (0..5) the sign menu chose last.
  uint8_t FSignKind = 0;
  std::array<Twix_FurnitureItemImage*, 12> FSlots{};
  // Rent, sell, grant, revoke, loan, sign, the two stalls, close.
  std::array<Twb_Button*, 9> FButtons{};
};

class Twix_InPutForm : public Twb_Form {
 public:
  Twix_InPutForm();
  ~Twix_InPutForm() override;

  // The prompt of the handle's input mode (and, for names, of the menu mode).
  static std::string PromptOf(uint8_t InputMode, uint8_t MenuMode, uint8_t FurnitureAuthMode);
  void Open();
  // OK or Enter: the mode's check and request.
  void OkClick();
  // Cancel: an empty sign text still puts up a sign of the kind chosen.
  void Close();
  void Paint() override;

  uint8_t FMode = 0;
  std::string FPrompt;
  Twb_Editor* FEditor = nullptr;
  Twb_Button* FOkButton = nullptr;
  Twb_Button* FCancelButton = nullptr;

 private:
  void Dismiss();
  // Modes 0 and 7: the player named, or a notice.
  bool LookUpName(const std::string& Name, uint32_t& Id);
  void Refuse(const char* Notice);
};

class Twix_OkCancelForm : public Twb_Form {
 public:
  Twix_OkCancelForm();
  ~Twix_OkCancelForm() override;
  void Open();
  void OkClick();
  void Close();
  void Paint() override;
  // The mode it was made in; the layout follows it.
  uint8_t FMode = 0;
  Twb_Button* FOkButton = nullptr;
  Twb_Button* FCancelButton = nullptr;
};

class Twix_TradeAnsForm : public Twb_Form {
 public:
  Twix_TradeAnsForm();
  ~Twix_TradeAnsForm() override;
  // An offer: a rent (the handle's offer kind 0: Map is the house map) or a land sale
  // (1: the plot map and PlotNo). Shown modal.
  void ShowOffer(uint16_t Map, uint32_t OtherId, uint8_t PlotNo, uint32_t Price);
  void AcceptClick();
  void DeclineClick();
  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

  uint8_t FKind = 0;
  uint16_t FMap = 0;
  uint32_t FOtherId = 0;
  uint32_t FPrice = 0;
  uint8_t FPlotNo = 0;
  std::string FOtherName;
  std::string FAddress;
  Twb_Button* FAcceptButton = nullptr;
  Twb_Button* FDeclineButton = nullptr;

 private:
  void Answer(uint8_t Reply);
};

// The command panel's house command, past its checks.
void OpenHomeAttributes();
// Closed when its house is sold or a plot map is entered.
void CloseHomeAttributes();
// The housing menu in Mode (the handle's menu mode is set first).
void OpenHomeMenu(uint8_t Mode);
// The input window in Mode; an open one is closed first.
void OpenHomeInput(uint8_t Mode);
// The confirmation window in Mode; an open one is closed first, so the layout follows.
void OpenHomeConfirm(uint8_t Mode);
// An offer of the server (rent: Kind 0, land: 1); ignored, and an open one closed,
// while a battle runs.
void ShowHouseOffer(uint8_t Kind, uint16_t Map, uint32_t OtherId, uint8_t PlotNo, uint32_t Price);
// Item 63063 used: the own plots are asked for (the server lists them) and the house
// tax is paid with it.
void HouseTaxItemUsed();
// The own plots asked for by the command panel's house-tax command.
void HouseTaxAsked();
