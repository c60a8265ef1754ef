#pragma once
// What the famous-sect war's organiser sells for war gold: the hire window lists the
// twenty fighters on three pages with their cost and shows the chosen one animated;
// the shop sells eight fixed items. Both check the war gold before they send their one
// request, and close once it is sent.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

namespace famous {

struct TFighter {
  const char* Name;
  const char* Art;
  uint32_t Hp;
  uint8_t Cost;
  uint16_t Sprite;
  uint16_t ArtNo;
};
inline constexpr int kFighterCount = 20, kFighterPages = 3, kShopEntries = 8;
const TFighter& Fighter(int32_t Row);  // rows 1..20

struct TShopEntry {
  uint16_t Item;
  uint16_t Price;
};
const TShopEntry& ShopEntry(int32_t Entry);  // entries 1..8

// 31 1C 02 and 57999 + the row; 31 1C 03 and the item.
std::string HireRequest(int32_t Row);
std::string BuyRequest(uint16_t Item);
// The rows of a page: 1..9, 10..18, 19..20.
int32_t FirstRowOfPage(int32_t Page);
int32_t RowsOnPage(int32_t Page);

}  // namespace famous

class Twb_Button;

class Tqor_FamousSelNpc : public Twb_Form {
 public:
  Tqor_FamousSelNpc();
  ~Tqor_FamousSelNpc() override;

  int32_t FPage = 1;
  int32_t FChosen = 1;  // 0 none, 1..20
  int32_t FFrame = 0;
  uint32_t FFrameAt = 0;

  void Activate();
  // The fighter row under the screen point on the shown page, 0 when none.
  int32_t RowAt(int32_t X, int32_t Y) const;
  void HireClick();
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
};

class Tqor_Famous_BuyItem : public Twb_Form {
 public:
  Tqor_Famous_BuyItem();
  ~Tqor_Famous_BuyItem() override;

  int32_t FChosen = -1;  // -1 none, 1..8
  std::array<std::string, famous::kShopEntries> FNames{};

  void Activate();
  // The entry whose name lies under the screen point, 0 when none.
  int32_t EntryAt(int32_t X, int32_t Y) const;
  void BuyClick();
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
};

// The organiser's effect (kind 27, service 37) with its parameter: 1 and 4 send their
// requests, 2 opens the shop, 3 the hire window (an open one stays as it is).
void RunFamousService(int32_t Parameter);
