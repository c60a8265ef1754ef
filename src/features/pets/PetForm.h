#pragma once
// The status window of the pet that is out ("Q宝"): its animated figure, its name and
// values (copied from the own role every frame: the window holds no authority over
// the pet), the fodder of the bag in a 4 x 3 grid that feeds on a right click, and the
// care actions, each a request whose answer the message-183 handlers show. One window,
// made by the command panel's pet command; modal while open. Skills, storage and the
// away request release it (the next opening makes a new one) together with its
// growth-point window.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/pets/PetItemImage.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollButton;
class Tcs_PetPointForm;

// The window's copy of the pet that is out.
struct TPetStatusCopy {
  int32_t Kind = 0;
  std::string Name;  // at most 10 bytes
  uint8_t Learning = 0, Stamina = 0, Strength = 0, Speed = 0, Tameness = 0;
  int32_t Growth = 0;
  uint8_t Satiety = 0, Fatigue = 0, Mood = 0, Emotion = 0, Sick = 0, GrowthPoints = 0;
  int32_t Exp = 0;
  std::array<int32_t, 6> SkillExp{};
};

class Tcs_PetForm : public Twb_Form, public IPetSlotOwner {
 public:
  static constexpr size_t kMaxFodder = 350;
  static constexpr int32_t kThumbTop = 250, kThumbTravel = 58;
  static constexpr int32_t kPageThumbLeft = 293, kPageThumbTravel = 155;

  Tcs_PetForm();
  ~Tcs_PetForm() override;

  void ResetState();
  // Copies the pet, refills the fodder, takes the focus modal; a pet in a bad mood
  // (below 50) says it will not try hard.
  void Open();
  void Close();
  // The fodder of bag section 3 in bag order, at most 350 entries; the rows follow.
  void RefillFodder();
  // The feeding rules applied to fodder entry Index (past the list: nothing).
  void FeedFromSlot(int32_t Index);
  // The copy of the pet that is out; nothing while the own character has no pet on
  // the map.
  void RefreshPet();

  // ---- The care actions ----
  void Scold();
  void Punish();
  void Discard();
  void Rename();
  void Skills();
  void GrowthPoints();
  void PetStorage();
  void AwayRequest();

  // ---- The fodder grid and the page selector ----
  void FodderUp();
  void FodderDown();
  void FodderThumbMoved();
  void PlaceFodderThumb();
  void PageLeft();
  void PageRight();
  void PageThumbMoved();
  void PlacePageThumb();

  void Paint() override;

  // ---- The fodder slots' owner ----
  TPetSlotView SlotView(uint8_t Kind) const override;
  TPetSlotEntry SlotEntry(const TPetSlotRef& Ref) const override;
  bool SlotOfferable(int32_t, int32_t) const override { return false; }
  void SlotSelected(uint8_t, int32_t) override {}
  bool SlotRightClicked(uint8_t Kind, int32_t Index) override;

  // Off the window stack, hidden and freed with the next frame, with the growth-point
  // window; the global is cleared at once.
  void Release();

  // Figure animation.
  int32_t FFigure = 0;
  uint8_t FFrame = 0;
  uint16_t FInterval = 150;
  uint32_t FLastFrame = 0;
  uint8_t FFacing = 5;
  TPetStatusCopy FPet;
  uint8_t FPage = 1, FPages = 1;
  int32_t FTopRow = 0, FTotalRows = 0;
  uint8_t FVisibleRows = 3;
  std::vector<TPetSlotEntry> FFodder;
  Tcs_PetPointForm* FPointForm = nullptr;

  std::array<Tcs_PetItemImage*, 12> FSlots{};
  Twb_Button *FScold = nullptr, *FPunish = nullptr, *FDiscard = nullptr, *FRename = nullptr;
  Twb_Button *FSkills = nullptr, *FGrowthPoints = nullptr, *FStorage = nullptr, *FAway = nullptr;
  Twb_Button *FFodderUp = nullptr, *FFodderDown = nullptr, *FPageLeft = nullptr, *FPageRight = nullptr;
  Twb_ScrollButton *FFodderThumb = nullptr, *FPageThumb = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;

 private:
  void AnimateFigure();
  void DrawStatus();
};

// The command panel's pet command past its own checks and its pet-data request (97
// 19): the window made when absent (put on the window stack) and opened.
void OpenPetStatusWindow();
// The bag's items were used up: the window's fodder follows (nothing without it).
void RefillPetFodder();
