#pragma once
// The pet's errand window: six pages (buy goods, sell, deposit, repair, deliver to a
// friend, find a friend), one for each life skill. The left grid shows what the page
// offers (the goods the pet can buy, or the items it carries), the right grid what was
// chosen; costs and proceeds are counted as the player picks, and send asks the server
// for one errand (97 1E). The friend pop-up puts a name of the friend list into the
// name field. Made by the pet skill window; modal while open.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/pets/PetItemImage.h"
#include "ui/Form.h"
#include "ui/PopForm.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_Editor;
class Twb_ScrollBar;

// One cell of the errand lists; item 0 is empty.
struct TPetErrandEntry {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  uint32_t Price = 0;
};

class Twix_SearchFriPop : public TOzm_PopForm {
 public:
  Twix_SearchFriPop();
  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;
  std::vector<std::string> FNames;
};

class Tqor_PetLifeSkillForm : public Twb_Form, public IPetSlotOwner {
 public:
  static constexpr int32_t kColumns = 3, kPetRowsE = 34, kGoodsRows = 80;
  Tqor_PetLifeSkillForm();
  ~Tqor_PetLifeSkillForm() override;
  // The skill window's opening: the window with the page of the pet's errand flag.
  static Tqor_PetLifeSkillForm& OpenForPet();

  void Open();
  void LoadErrand();
  void LoadPetItems();
  void ClearAll();
  void TurnPage(int32_t Step);
  // A left cell (goods or pet item) and a right cell (chosen), by list index.
  void LeftClicked(int32_t Index);
  void RightClicked(int32_t Index);
  void Send();
  void Close();
  void CancelClicked();
  void OpenFriendList();
  void SetFriendName(int32_t Index);
  // Of the pet's six errand flags at most the first set one (buy, sell, deposit,
  // repair, deliver, find) stays.
  static void NormaliseErrandFlags();
  // Shows or hides the friend-list button.
  void ShowFriendButton(bool Show);

  TPetSlotView SlotView(uint8_t Kind) const override;
  TPetSlotEntry SlotEntry(const TPetSlotRef& Ref) const override;
  bool SlotOfferable(int32_t, int32_t) const override { return false; }
  void SlotSelected(uint8_t, int32_t) override {}
  bool SlotRightClicked(uint8_t, int32_t) override { return false; }

  void Draw(Twb_MenuHandler& handler) override;
  void Paint() override;

  int32_t FPage = 0;
  std::array<uint8_t, 6> FLearned{};
  std::array<TPetErrandEntry, kColumns * kPetRowsE> FPetList{}, FChosen{};
  std::array<TPetErrandEntry, kColumns * kGoodsRows> FGoods{};
  int32_t FPetItemCount = 0, FChosenCount = 0, FPetLoad = 0;
  int64_t FMoney = 0, FTotal = 0;
  int32_t FLeftTop = 0, FRightTop = 0;

  Twb_Editor* FEditor = nullptr;
  Twb_Button *FSend = nullptr, *FCancel = nullptr, *FPrevious = nullptr, *FNext = nullptr, *FFriendButton = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_ScrollBar *FLeftBar = nullptr, *FRightBar = nullptr;
  Twix_SearchFriPop* FFriendPop = nullptr;

 private:
  int32_t LeftMaximum() const;
  void CloseFriendPop();
};

