#pragma once
// The prison list: the inmates of one sect town's jail with their release times, ten
// rows with up and down buttons and a thumb. In rescue mode a click on a name offers
// to buy that inmate free for 100,000 taels; in view mode the own entry is marked and
// clicks only select. One window of the stay in the world, made on first need and kept;
// modal while open.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollButton;

struct Tcs_Prisoner {
  int32_t Id = 0;
  std::string Name;  // at most 16 bytes
  uint32_t Release = 0;  // game quarters
};

class Tcs_PureListForm : public Twb_Form {
 public:
  static constexpr uint8_t kRescue = 0, kView = 2;
  static constexpr int32_t kVisibleRows = 10, kThumbMin = 78, kThumbMax = 250;
  Tcs_PureListForm();
  ~Tcs_PureListForm() override;
  // The session's window, made when absent; std::logic_error outside the world.
  static Tcs_PureListForm& Ensure();

  // The warden's effect: 32 rescue, 34 view (others keep the mode). A warden of a sect
  // town with a jail asks for its list; any other sect asks nothing and keeps the jail.
  void StartFromWarden(int32_t Effect, bool HasWarden, int32_t WardenSect);
  // The list message's inmates: the rows, kept scrolled as far as they allow, shown
  // modal.
  void Open(std::vector<Tcs_Prisoner> Prisoners);
  void CloseList();
  void RowsUp();
  void RowsDown();
  // Row r (0..9) of the window was clicked.
  void RowClicked(int32_t Row);
  // The row at screen point (X, Y), -1 for none.
  int32_t RowAt(int X, int Y) const;

  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;

  uint8_t FListMode = kRescue;
  int32_t FRowCount = 0, FItemCount = 0, FSelected = -1, FTopIndex = 0;
  std::vector<Tcs_Prisoner> FPrisoners;
  std::vector<std::string> FNames, FReleaseTexts;
  std::string FTitle = "狱中玩家名单";
  std::string FRescuedName;
  int32_t FJailMap = 0;
  int32_t FHoverRow = -1;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button *FUp = nullptr, *FDown = nullptr;
  Twb_ScrollButton* FThumb = nullptr;

 private:
  void PlaceThumb();
};

