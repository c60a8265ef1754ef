// Item pictures: icons ("bm"), worn pictures (the record's key) and 120 x 120 pictures
// ("jg") of three items, from the main item archive and the "add" archive (which wins),
// through rings of two slots so that slots change hands. An icon or worn picture holds
// its entry's pixels when the entry is a raw 36 x 36 picture, and nothing (colour 0)
// otherwise, never the previous item's.
//
// Input: per item three parts (icon, worn, large) and a flag byte (which archive), then
// a script of draws.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "engine/Folders.h"
#include "engine/pictures/DXSurItemDB.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/pictures/SharedSurfaces.h"
#include "engine/tables/ItemTable.h"
#include "fixtures/MrgWriter.h"
#include "platform/Surface.h"

namespace {

constexpr int kItems = 3;

// The 36 x 36 pixels a square entry must give: its words, or all 0.
std::vector<uint16_t> Square(const std::string& b) {
  std::vector<uint16_t> px(36 * 36, 0);
  auto le32 = [&](size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
    return v;
  };
  if (b.size() < 8 + 36 * 36 * 2 || le32(0) != 36 || le32(4) != 36) return px;
  for (size_t i = 0; i < px.size(); ++i)
    px[i] = static_cast<uint16_t>(static_cast<uint8_t>(b[8 + 2 * i]) | static_cast<uint8_t>(b[9 + 2 * i]) << 8);
  return px;
}

void CheckSquare(const Twb_PlainPic* pic, const std::vector<uint16_t>& want, int size) {
  FUZZ_CHECK(pic != nullptr && pic->Width == size && pic->Height == size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The 27 x 27 picture keeps three of every four rows and columns.
      const int sx = size == 36 ? x : x + x / 3, sy = size == 36 ? y : y + y / 3;
      FUZZ_CHECK_MSG(pic->At(x, y) == want[static_cast<size_t>(sy) * 36 + sx],
                     "pixel " + std::to_string(x) + "," + std::to_string(y) + " of " + std::to_string(size));
    }
}

TDirectDrawSurface* gBack = nullptr;
TDirectDrawSurface* gShared = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  fuzz::ScratchIsDataFolder();
  gBack = new TDirectDrawSurface(800, 600);
  gShared = new TDirectDrawSurface(72, 36);
  wb_SharedIconSurface = gShared;
  wb_IconSlotCount = 2;
  wb_EquipSlotCount = 2;
  CreateScreenPictures();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 150000) return 0;
  fuzz::TInput in(data, size);
  std::vector<fixtures::TMrgEntry> main, add;
  std::vector<std::vector<uint16_t>> icons, worn;
  std::memset(ItemTable.data(), 0, sizeof(ItemRecord) * (kItems + 1));
  ItemCount = kItems;
  for (int i = 1; i <= kItems; ++i) {
    ItemRecord& r = ItemTable[static_cast<size_t>(i)];
    r.Number = static_cast<uint16_t>(100 + i);
    r.PictureNo = static_cast<uint16_t>(i);
    const std::string wn = "wn00" + std::to_string(i);
    SetShortStr(r.EquipPictureKey, wn);
    const std::string icon = in.Part(), wear = in.Part(), large = in.Part();
    const uint8_t where = in.Byte();
    icons.push_back(Square(icon));
    worn.push_back(Square(wear));
    (where & 1 ? add : main).push_back({"bm0000" + std::to_string(i), icon});
    (where & 2 ? add : main).push_back({wn, wear});
    (where & 4 ? add : main).push_back({"jg0000" + std::to_string(i), large});
    // A stale entry of the same key in the main archive is never read while "add" has it.
    if (where & 8 && where & 1) main.push_back({"bm0000" + std::to_string(i), std::string(20, '\x7F')});
  }
  BuildItemIndex();
  const fuzz::TScratch& scratch = fuzz::TScratch::Get();
  scratch.Put("pic/items.mrg", fixtures::BuildMrg(main));
  scratch.Put("pic/add.mrg", fixtures::BuildMrg(add));

  auto db = std::make_unique<Twb_DXSurItemDB>(in.Bool(), gBack);
  db->OpenArchives(wb_DataFolder + "pic\\items.mrg");
  Twb_PlainPic pic;
  pic.SetSize(120, 120);
  for (int step = 0; step < 24 && !in.Empty(); ++step) {
    const int k = static_cast<int>(in.Below(kItems + 1));  // 0: an item number no record has
    const uint16_t item = static_cast<uint16_t>(k == 0 ? 7 : 100 + k);
    const int x = in.Between(-40, 800), y = in.Between(-40, 600);
    switch (in.Byte() % 7) {
      case 0: db->DrawItemIcon(x, y, item, true); break;
      case 1: db->CopyItemIconToShared(item); break;
      case 2: db->DrawEquipPicturePick(x, y, x - 3, y - 2, item); break;
      case 3: db->DrawEquipPictureSmallPick(x, y, x, y, item); break;
      case 4: db->DrawEquipShadow(x, y, item, 1 + static_cast<int>(in.Below(2))); break;
      case 5: db->DrawItemPicture(x, y, item); break;
      default: db->LoadItemPicture(item, pic); break;
    }
    if (k == 0) continue;
    for (int s = 0; s < 2; ++s) {
      if (db->SlotItem(s) == item) CheckSquare(db->IconPicture(s), icons[static_cast<size_t>(k - 1)], 36);
      if (db->EquipSlotItem(s) == item) {
        CheckSquare(db->EquipPicture36(s), worn[static_cast<size_t>(k - 1)], 36);
        CheckSquare(db->EquipPicture27(s), worn[static_cast<size_t>(k - 1)], 27);
      }
    }
  }
  db.reset();
  return 0;
}
