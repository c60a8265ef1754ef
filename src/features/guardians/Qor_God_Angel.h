#pragma once
// The guardian gods. A character keeps up to two, one in each guardian slot; the
// guardian window shows the god of the current slot (figure, name, level, six
// effects, experience, piety) and asks the server for its seven actions: offer an
// item or flowers, let the god follow or send it off, call its power into the
// character or end that, and spread its free points in the point window. The client
// changes no guardian data itself: new records come from the server. Both windows
// are modal, one of each at a time.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_AddButton;
class Twb_Button;
class Twb_CloseButton;
struct TUiGuardianSlot;

namespace guardian {
constexpr size_t kEffects = 6;
// The items 37186..37191 call the god of kind item - 37185.
constexpr uint16_t kItemBase = 37185;
// An effect may hold this many points at most.
constexpr int32_t kPointCeiling = 69;
// The god's name ("二郎神" ...) and figure sprite of kinds 1..6; empty and 0 otherwise.
std::string KindName(uint8_t Kind);
uint32_t KindSprite(uint8_t Kind);
// The name of effect 1..6 and the value its points give, as the windows show it:
// plain for the attack and defence, a percentage with one decimal for the others
// ("2.0%"; 0 shows "0%").
std::string EffectName(size_t Effect);
std::string EffectValue(size_t Effect, int32_t Points);
// The current slot (1, 2) and its record when a god can be shown: a slot of 253 or
// 254, any other slot, a kind outside 1..6 or a record the stage lacks give false.
bool CurrentGuardian(int& Slot, TUiGuardianSlot& Record);
// The two god windows' gold and their large font.
constexpr uint16_t kGold = 0xFE04;
constexpr int kLarge = 2;
// One line of a god window's text, 18 pixels high, wrapped at 250; a back of 0 leaves
// the back clear.
void Line(int32_t x, int32_t y, const std::string& text, uint16_t fore, uint16_t back, int font = 0);
}  // namespace guardian

class TQor_God_Angel : public Twb_Form {
 public:
  TQor_God_Angel();
  ~TQor_God_Angel() override;

  // The guardian item's use: the window made when none is open, stacked and shown.
  static TQor_God_Angel* Open();

  void OfferItem();
  void OfferFlowers();
  void Summon();
  void Dismiss();
  void Possess();
  void Release();
  void OpenPoints();
  void Show();
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The experience bar's width in pixels for an experience of 0..100.
  static int32_t ExperienceBarWidth(uint8_t Experience);

  Twb_CloseButton* FCloseButton = nullptr;
  std::array<Twb_Button*, 7> FActionButtons{};
  int32_t FFrame = 0;  // the figure's animation step, 0..6
  uint32_t FFrameTime = 0;
  int32_t FBarPicture = -1;  // "Life07"

 private:
  // The slot byte of the requests when the god's buttons may act; false otherwise.
  bool ActionSlot(int& Slot, TUiGuardianSlot& Record) const;
  void Send(const std::string& Request);
};

class TQor_God_Angel_Point : public Twb_Form {
 public:
  TQor_God_Angel_Point();
  ~TQor_God_Angel_Point() override;

  static TQor_God_Angel_Point* Open();

  void PlusPoint(size_t Effect);
  void MinusPoint(size_t Effect);
  void OkClick();
  void OnConfirm(bool Ok, const std::string& Request);
  void Show();
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button* FOkButton = nullptr;
  std::array<int32_t, guardian::kEffects> FPending{};
  int32_t FFreePoints = 0;
  int32_t FBarPicture = -1;  // "Life07"
  std::array<Twb_AddButton*, guardian::kEffects> FPlusButtons{};
  std::array<Twb_AddButton*, guardian::kEffects> FMinusButtons{};
};

