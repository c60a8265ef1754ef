#pragma once
// A drop-down list that cannot be typed into: a box showing the chosen entry; a press
// opens the entries below the box (over the controls after it), a press on an entry
// chooses it and fires OnChange, a press elsewhere on the open list closes it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/GrBasic.h"
#include "ui/Notify.h"

class Twb_DropList : public Twb_GrBasic {
 public:
  explicit Twb_DropList(Twb_GrBasic* parent = nullptr);

  static constexpr int32_t kRowHeight = 16;
  std::vector<std::string> Items;
  TNotify OnChange;

  void AddItem(const std::string& text) { Items.push_back(text); }
  // -1 when no entry is chosen.
  int32_t ItemIndex() const { return FIndex; }
  // An index outside the entries leaves none chosen. Does not fire OnChange.
  void SetItemIndex(int32_t index);
  std::string Text() const;
  bool IsOpen() const { return FOpen; }
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;

 private:
  int32_t FIndex = -1;
  bool FOpen = false;
  int32_t FBoxHeight = 18;
  void Close();
};
