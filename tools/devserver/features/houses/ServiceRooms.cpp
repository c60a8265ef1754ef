// The house service rooms of the demo: an account with "rooms = yes" carries the
// alchemy and crystal furnaces, alchemy materials, two crystals, four jewels, three
// bullets, a large storage box (大型置物箱: its 存入 opens the porter's chest) and the
// jewel box (聚宝盒), whose use (0B) the server answers by opening the
// box (188/79) with the three jewels it holds; the box stays in the bag.
// An alchemy request (A0 1D + recipe) is answered by the product's start (189/35) and
// the product (189/36: the recipe's treasure), a keep-going request (A0 1E) is logged;
// a porter's store (31 79), a jewel put in or taken out (9E 41, 9E 42 with the box's
// result 188/80 or 188/81), the crystal furnace's ingredients (9E 4E) and a bullet
// loaded or unloaded (A3 07, A3 08, answered by 190/9 or 190/10) change the bag.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/houses/ServiceRooms.h"
#include "fixtures/RecipeFileWriter.h"
#include "fixtures/RoleBlockWriter.h"

namespace {

constexpr uint16_t kRoomsJewel = 59201;
constexpr uint16_t kRoomsJewelBox = 33250;
constexpr uint8_t kJewelsInTheBox = 3;
constexpr uint16_t kRoomsBullet = 58214;
// The large storage box: its use opens its choice list, whose 存入 opens the porter's
// chest.
constexpr uint16_t kRoomsStorageBox = 37123;

std::string RoomsItem(uint16_t item, uint16_t value, uint8_t tag) {
  return WordToBytes(item) + WordToBytes(value) + std::string(1, static_cast<char>(tag));
}

// The treasure the demo's recipe number makes; 0 for none.
uint16_t RoomsTreasure(uint16_t recipe) {
  const std::vector<fixtures::TRecipeSpec> recipes = fixtures::DemoRecipes();
  return recipe >= 1 && recipe <= recipes.size() ? recipes[recipe - 1u].Result : 0;
}

}  // namespace

void TDevServiceRooms::AddServiceRoomItems(const TScenarioAccount& a, TEnterWorldSpec& spec) {
  if (!a.Rooms) return;
  spec.Bag.insert(spec.Bag.end(), {{58256, 0, 1}, {45032, 0, 1}, {36031, 0, 1}, {36051, 0, 1}});
  for (int i = 0; i < 6; ++i) spec.Bag.push_back({44151, 0, 1});
  for (int i = 0; i < 8; ++i) spec.Bag.push_back({44001, 0, 1});
  for (int i = 0; i < 4; ++i) spec.Bag.push_back({kRoomsJewel, 0, 1});
  for (int i = 0; i < 3; ++i) spec.Bag.push_back({kRoomsBullet, 0, 200});
  spec.Bag.push_back({kRoomsJewelBox, 0, 1});
  spec.Bag.push_back({kRoomsStorageBox, 0, 1});
}

bool TDevServiceRooms::OnJewelBoxUse(const std::string& m) {
  // Code, item, value, tag, amount, serial, check byte, target.
  if (!FServiceRooms || !InWorld() || m.size() != 16 || devbytes::Le16At(m, 1) != kRoomsJewelBox) return false;
  Send(188, std::string(1, 79) + WordToBytes(kRoomsJewel) + std::string(1, static_cast<char>(kJewelsInTheBox)));
  Log("   the jewel box opens with " + std::to_string(kJewelsInTheBox) + " of item " + std::to_string(kRoomsJewel));
  return true;
}

void TDevServiceRooms::SendServiceRooms(const TScenarioAccount& a) {
  FServiceRooms = a.Rooms;
  if (FServiceRooms) Log("   the house service rooms' account");
}

bool TDevServiceRooms::OnServiceRoomRequest(const std::string& m) {
  if (m.size() < 2 || !InWorld() || !FServiceRooms) return false;
  const auto code = static_cast<uint8_t>(m[0]);
  const auto sub = static_cast<uint8_t>(m[1]);
  if (code == 0xA0 && sub == 0x1D && m.size() == 4) {
    const uint16_t recipe = devbytes::Le16At(m, 2);
    const uint16_t treasure = RoomsTreasure(recipe);
    Send(189, std::string(1, 35));
    Send(189, std::string(1, 36) + WordToBytes(treasure) + WordToBytes(0) + std::string(1, 0) +
                  std::string(1, treasure != 0 ? 1 : 0));
    Log("   alchemy of recipe " + std::to_string(recipe) + ": item " + std::to_string(treasure));
    return true;
  }
  if (code == 0xA0 && sub == 0x1E) {
    Log("   the furnace goes on");
    return true;
  }
  if (code == 0x31 && sub == 0x79 && m.size() == 10) {
    const uint16_t item = devbytes::Le16At(m, 3), value = devbytes::Le16At(m, 5), amount = devbytes::Le16At(m, 8);
    Send(11, RoomsItem(item, value, static_cast<uint8_t>(m[7])) + std::string(1, static_cast<char>(amount)));
    Log("   the porter stores " + std::to_string(amount) + " of item " + std::to_string(item));
    return true;
  }
  if (code == 0x9E && (sub == 0x41 || sub == 0x42) && m.size() == 5) {
    const uint16_t item = devbytes::Le16At(m, 2);
    const auto amount = static_cast<uint8_t>(m[4]);
    if (sub == 0x41) Send(11, RoomsItem(item, 0, 1) + std::string(1, static_cast<char>(amount)));
    Send(188, std::string(1, sub == 0x41 ? 80 : 81) + WordToBytes(item) + std::string(1, static_cast<char>(amount)));
    Log(std::string("   the jewel box ") + (sub == 0x41 ? "takes " : "gives back ") + std::to_string(amount));
    return true;
  }
  if (code == 0x9E && sub == 0x4D) {
    Log("   the crystal furnace is lit");
    return true;
  }
  if (code == 0x9E && sub == 0x4E && m.size() == 8) {
    for (size_t at = 2; at < 8; at += 2)
      if (const uint16_t item = devbytes::Le16At(m, at); item != 0) Send(11, RoomsItem(item, 0, 1) + std::string(1, 1));
    Log("   the crystal furnace refines " + std::to_string(devbytes::Le16At(m, 2)) + " and " +
        std::to_string(devbytes::Le16At(m, 4)));
    return true;
  }
  if (code == 0xA3 && (sub == 7 || sub == 8) && m.size() == 7) {
    Send(190, std::string(1, sub == 7 ? 9 : 10) + m.substr(2, 5));
    Log(std::string("   a bullet ") + (sub == 7 ? "loaded" : "unloaded"));
    return true;
  }
  return false;
}
