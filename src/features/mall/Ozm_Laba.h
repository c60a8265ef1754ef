#pragma once
// The event slot machine: three reels over the nine prizes of the machine, a 3 x 3
// grid of those prizes below and a lever at the right edge. Variants 1..9 are fixed
// machines (title, ticket and prizes); variant 10 is defined by its ticket item's
// record. The lever starts a spin (a request or the ticket's use); the server answers
// with the won item, and the reels stop on a line of it, or on three different prizes
// for a prize that is not on the line.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/mall/LabaReels.h"
#include "ui/Form.h"

class Twb_CloseButton;
class Twb_PlainPic;

class TOzm_Laba : public Twb_Form {
 public:
  static constexpr int32_t kWidth = 622, kHeight = 450;
  struct TCell {
    uint16_t Item = 0;
    uint8_t State = 0;  // the record's byte that the bag and the item popup take
    std::string Name;
  };

  TOzm_Laba();
  ~TOzm_Laba() override;

  // Made once (on the window stack) and set to a variant 1..9 or to an item-defined
  // machine (any other value, the ticket item), then shown modal.
  static void Open(int32_t VariantOrItem);
  void OpenVariant(int32_t VariantOrItem);
  void SetupVariant(uint16_t Item);
  void LoadPrizes();
  // New reel orders, the cells' pictures decoded once, the reels at rest.
  void Shuffle();
  bool IsNonLinePrize(uint16_t Item) const;
  // 1..9: the position of Item on reel R (0..2) plus one; 255 when it is on none.
  uint8_t FindPosition(int R, uint16_t Item);
  void ShowResult(uint16_t Item);
  void SetPendingResult(uint16_t Item) { FPending = Item; }
  void AfterSpin();
  // Settles a pending result (or, before its announcement, the kept one) and closes.
  void Close();

  void MouseDown(TShiftState Shift, int X, int Y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // The lever's strip just outside the right edge.
  TRect LeverRect() const;

  int32_t FVariant = 0;
  uint16_t FTicket = 0;
  std::string FTitle, FStatus;
  std::array<TCell, 9> FCells{};
  uint16_t FNonLine = 0;
  uint16_t FPick = 0;  // variant 5's translated item
  uint16_t FPending = 0;
  uint16_t FKept = 0;
  std::string FWonName;
  bool FSpinning = false, FIdle = true, FAnnounced = false;
  std::array<TLabaReel, 3> FReels{};
  TLabaLever FLever;
  int32_t FHovered = -1;
  Twb_CloseButton* FCloseButton = nullptr;

 private:
  void StepReels(uint32_t Now);
  void DrawReels();
  void Announce();
  void UseTicket();
  void SetPictures(bool Night);
  std::array<std::unique_ptr<Twb_PlainPic>, 9> FPictures;
  int FBackground = -1, FLeverPic = -1;
};

