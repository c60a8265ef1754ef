#pragma once
// The proficiency allotment window: eleven manuals and pills give a budget of points
// that the player spreads over his own martial arts, one typed number per picked art,
// and sends in one request. Kind 0 gives skill value, the others proficiency. The
// server tells how far each art may rise in a cap table (message 50/23) that the
// window keeps; until it has come every pick is refused. One window, modal while shown.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

// A role fainter than this does not practise.
inline constexpr int16_t kPracticeFaintLimit = 30;

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollButton;

// The 68 arts a self-castrated character may not practise.
bool IsCastrationBarredArt(uint16_t Art);

class Tqor_DrillWugon : public Twb_Form {
 public:
  static constexpr int32_t kRows = 9;
  static constexpr size_t kSlots = 50;
  static constexpr uint8_t kKinds = 11;
  struct TCap {
    uint16_t LevelCap = 0;
    uint32_t ValueCap = 0;
    uint16_t Art = 0;  // 0 empty
  };
  struct TAllot {
    uint16_t Art = 0;  // 0 nothing allotted
    int32_t Points = 0;
  };
  struct TKindRow {
    uint16_t Item;
    const char* Title;
    int32_t Budget;
    uint8_t Head;  // the byte after 0x31
    int32_t PromptLength;
    const char* Notice;
  };
  static const std::array<TKindRow, kKinds> kKindRows;
  // The kind (0..10) of an allotment item; -1 for other items.
  static int32_t KindOfItem(uint16_t Item);

  Tqor_DrillWugon();
  ~Tqor_DrillWugon() override;

  // The item use: the window made (when none exists) and stacked, the kind set and
  // the list filled.
  static Tqor_DrillWugon* Open(uint8_t Kind);
  // Kinds 0..10: the budget, the cap table request 31 10 and the kind; others nothing.
  void SetKind(uint8_t Kind);
  void Fill();
  void Close();
  // The first cap entry of the art: its value cap while the level is below its level
  // cap (LastLevel when one level is left), else -1.
  int32_t LookupCap(uint16_t Art, uint16_t Level, bool& LastLevel) const;
  // The server's cap table: whole 8-byte records from entry 0 on (at most 50).
  void SetCaps(const std::vector<TCap>& Caps);

  void MouseDown(TShiftState Shift, int X, int Y) override;
  void OnNumberEntered(bool Ok, int32_t Number);
  void OkClick();
  void OnConfirm(bool Ok, const std::string& Request);
  void ScrollUp();
  void ScrollDown();
  void PlaceThumb();
  void ThumbMoved();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  int32_t FTrackPicture = -1;
  int32_t FCount = 0;
  int32_t FSelected = -1;
  int32_t FMaxInput = 0;
  int32_t FVisibleRows = 0;
  int32_t FOffset = 0;
  std::vector<std::string> FNames;
  std::vector<uint16_t> FArts;
  std::vector<uint16_t> FLevels;
  std::vector<uint32_t> FValues;
  int32_t FRemaining = 0;
  uint8_t FKind = 0;
  Twb_ScrollButton* FThumb = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button *FUpButton = nullptr, *FDownButton = nullptr, *FOkButton = nullptr;
  std::array<TCap, kSlots> FCaps{};
  std::array<TAllot, kSlots> FAllot{};

 private:
  void UndoAllot(int32_t Row);
  int32_t FMouseX = -1, FMouseY = -1;
};

