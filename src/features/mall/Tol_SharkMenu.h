#pragma once
// The pet shark's window: its name, picture and values, six actions (train, feed,
// play, distribute points, rename, abandon) and the shark items the player carries,
// used on the shark with a right click. The attribute-reset pill and the shark pill
// open the attribute window instead of being used at once. An item being used is
// reserved in the bag (state 23) until the server's answer, or until the attribute
// window is cancelled.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class TTol_Ani;
class TTol_ItemImage;
class TTol_Scroll;

// A shark item of the bag's third section as the window lists it.
struct TSharkItemEntry {
  uint16_t Item = 0, Value = 0;
  uint8_t Tag = 0;
  uint8_t State = 0;  // 0 normal, 23 in use
  int32_t BagIndex = 0;
  // What the use requests carry: u16 item, u16 value, u8 tag.
  std::string Reference() const;
};

class TTol_SharkMenu : public Twb_Form {
 public:
  static constexpr uint16_t kFirstItem = 54101, kLastItem = 54106, kResetPill = 54102, kSharkPill = 54106;
  static constexpr size_t kMaxItems = 100;
  static constexpr int32_t kSlots = 12;
  static constexpr uint8_t kInUse = 23;
  static constexpr uint32_t kFeedFrameMs = 200;

  TTol_SharkMenu();
  ~TTol_SharkMenu() override;

  // Shown modal with the record's values, picture and the shark items.
  void Open();
  // Stops the feeding, hides the window and ends its modal hold.
  void Close();
  // The value texts after the server changed the record: the four attributes and the
  // points (sub-code 22), training and points (15, 19), satiety (16, 18).
  void ShowStats();
  void ShowTraining();
  void ShowSatiety();
  // The answer to an item's use (sub-code 38, result byte).
  void OnItemResult(uint8_t Result);

  void Train();
  void Play();
  void Feed();
  void OpenPoints();
  void Rename();
  void Abandon();

  void BuildItemList();
  void ShowItems();
  // The right press on picture slot Tag (1..12).
  void UseItem(int32_t Tag);
  // The selected entry and its bag entry are no longer reserved (the attribute window
  // was cancelled); the grid is redrawn.
  void ReleaseSelected();
  bool Feeding() const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  std::vector<TSharkItemEntry> FItems;
  int32_t FSelected = -1;
  std::array<std::string, 7> FValueTexts{};
  int32_t FSharkPicture = -1;
  int32_t FFeedPicture = -1;
  std::unique_ptr<TTol_Ani> FFeeding;
  std::array<TTol_ItemImage*, kSlots> FSlots{};
  std::unique_ptr<TTol_Scroll> FScroll;
  std::array<Twb_Button*, 6> FActions{};
  Twb_Button* FCloseButton = nullptr;

 private:
  void StartGame(uint32_t Game);
  void SetValue(size_t Index, int32_t Value);
};

// The window shown for the own shark (made when there is none).
void OpenSharkMenu();
// The attribute window in a mode with its allowance and item reference (made when
// there is none).
void OpenSharkPoint(uint8_t Mode, uint8_t Allowance, const std::string& ItemReference);
// The lobby made when there is none and shown empty until the server's list.
void OpenSharkRaceLobby();
