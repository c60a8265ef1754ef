#pragma once
// The rules of the housing windows that need no window: the furniture items and their
// kinds, the attributes window's list geometry, the housing menus' texts, the house
// tax class, the furniture grant's name list, the checks of typed prices and of the
// house tax, and the room a stall item taken back needs.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace housing_rules {

// Furniture items are 49501..49522.
constexpr uint16_t kFirstFurniture = 49501, kLastFurniture = 49522;
constexpr size_t kFurnitureLimit = 240;
constexpr int32_t kFurnitureColumns = 4, kFurnitureVisibleRows = 3;
constexpr uint16_t kHouseTaxItem = 63063, kHouseDeed = 40840;
// The selling stall's rows and the dearest price one row may ask.
constexpr int32_t kStallRows = 30;
constexpr uint32_t kStallPriceLimit = 6'000'000;
// A sign text holds 8 Chinese characters.
constexpr size_t kSignLimit = 16;
constexpr int32_t kHeldLimit = 300;

bool IsFurnitureItem(uint16_t Item);
// The furniture kind of the house view for a furniture item; 0 for any other item.
uint8_t FurnitureKindOf(uint16_t Item);
// The list's rows for Count furniture items: two more than the full rows of four, and
// one for a part row.
int32_t FurnitureRows(int32_t Count);

// The house tax request's class byte for a house style.
uint8_t HouseTaxClass(uint8_t HouseKind);

// A housing menu: its title and its numbered lines; none for an unknown mode.
struct THomeMenu {
  const char* Title = "";
  std::vector<std::string> Lines;
  int32_t LineStep = 25;
};
THomeMenu HomeMenuOf(uint8_t Mode);

// The furniture grant (Sub 0x0B) or revoke (0x0C) of the pieces at Slot for the
// names typed, separated by ','; an empty piece is a name too. Empty when the text
// is empty.
std::string FurnitureNamesPayload(uint8_t Sub, uint8_t Slot, std::string_view Text);

// A typed amount: digits only, 0..2,147,483,647. False otherwise.
bool ParseAmount(const std::string& Text, uint32_t& Value);

// What the house-tax menu does with a house: the item (63063) was used for the
// command (TaxItem) and is found in the bag (ItemHeld); the deed of the house is held.
enum class TTaxStep { Send, UseItemAndSend, NoMoney, NoDeed };
TTaxStep HouseTaxStep(uint32_t Tax, uint32_t Money, bool TaxItem, bool ItemHeld, bool DeedHeld);

// What the stall price input does: refuse the text, refuse a full stall, refuse a
// price over the limit, or send.
enum class TStallPrice { BadNumber, Full, TooDear, Send };
TStallPrice StallPriceStep(const std::string& Text, int32_t StallCount, uint32_t& Price);

// An item of Weight taken back from the stall fits: the load stays below the
// capacity and fewer than 300 entries are held.
bool TakeBackFits(int32_t Weight, int32_t Load, int32_t MaxLoad, int32_t Held);

// The plot and its number a house deed's second word names (either floor of a house
// map); false for a word that names no house.
bool DeedPlot(uint16_t Word, uint16_t& PlotMap, uint8_t& PlotNo);

}  // namespace housing_rules
