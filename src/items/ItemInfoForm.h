#pragma once
// The item description pop-up: one window that describes an item wherever one is
// shown (bag, equipment and pouch slots, shops, stalls, trade and the other grids).
// Its large picture, name, price, effects, the lines particular items carry in their
// value and tag, weight, uses or condition, the use conditions with a warning when
// the own character cannot use it, and the description text. Created, put on the
// window stack and freed by the stage controller; each showing rebuilds every line.
#include <array>
#include <cstdint>
#include <string>

#include "ui/FixedLabel.h"
#include "ui/PopForm.h"

struct ItemRecord;

class Twb_ItemInfoForm : public Twb_PopForm {
 public:
  Twb_ItemInfoForm();

  int32_t TextLeft = 155;
  int32_t TextTop = 30;
  uint16_t ItemNo = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  std::string Description;
  int32_t Background = -1;

  // The lines, children of the pop-up.
  Twb_FixedLabel* NameLine = nullptr;
  Twb_FixedLabel* PriceLine = nullptr;
  Twb_FixedLabel* EffectLine1 = nullptr;
  Twb_FixedLabel* EffectLine2 = nullptr;
  Twb_FixedLabel* EffectLine3 = nullptr;
  Twb_FixedLabel* BonusLine = nullptr;
  Twb_FixedLabel* ConditionLine1 = nullptr;
  Twb_FixedLabel* ConditionLine2 = nullptr;
  std::array<Twb_FixedLabel*, 3> PoisonLines{};
  Twb_FixedLabel* WeightLine = nullptr;
  Twb_FixedLabel* StateLine = nullptr;
  Twb_FixedLabel* WarningLine1 = nullptr;
  Twb_FixedLabel* WarningLine2 = nullptr;
  std::array<Twb_FixedLabel*, 3> AttrLines{};
  std::array<Twb_FixedLabel*, 8> DetailLines{};  // [0] stays empty
  Twb_FixedLabel* SkillLine = nullptr;

  // Fills every line for the item and shows the pop-up about (X, Y), kept 20 pixels
  // inside the screen. Price -1: no price offered (the item table's price where the
  // item's kind shows one).
  void ShowItem(uint16_t itemNo, uint16_t value, uint8_t tag, int32_t x, int32_t y, int32_t price);
  // The use-condition block under the other lines; ends with the pop-up's full height.
  void ShowUseConditions();
  // The name of an effect code and one blank; empty for codes without a name.
  static std::string EffectName(uint32_t code);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

 private:
  // The two layout cursors of a showing.
  int32_t FLeftCursor = 166;
  int32_t FRightCursor = 140;
  bool FPriceGiven = false;

  void PlaceLeft(Twb_FixedLabel* line, int32_t step = 18);
  void PlaceRight(Twb_FixedLabel* line, int32_t step = 18);
  void ClearLines();
  void ShowEffects(const ItemRecord& r);
  void ShowPrice(const ItemRecord& r, int32_t price);
  void ShowState(const ItemRecord& r);
  // The weapon layout of named and strengthened weapons; it shows the pop-up itself.
  void ShowWeapon(const ItemRecord& r);
  // The lines particular items carry, in their fixed order; some change Value or Tag
  // for what follows.
  void ShowItemLines(const ItemRecord& r);
  void ShowBonusAndPoison(const ItemRecord& r);
  void ShowByNumber(const ItemRecord& r);
  void ShowTicket(const ItemRecord& r);
  void ShowTokensAndTime(const ItemRecord& r);
  void ShowBySpecialKind(const ItemRecord& r);
  void ShowInlays();
  void ShowAppliedPoison(const ItemRecord& r);
  std::string DescriptionOf(const ItemRecord& r) const;
};

// The land-plot name a house deed's value names: map from the value's range and
// hundreds, plot from the rest; empty outside 23001 .. 23999 and 24001 .. 24999.
std::string PlotNameOfDeed(uint16_t value);
// The name of plot Plot of land-plot map Map ("雁阳村3号"); empty for no such plot.
std::string LandPlotName(int map, int plot);
