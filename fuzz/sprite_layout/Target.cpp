// The sprite composer over any layout entries and palette files: a creature sprite and
// a figure body from the input's ".cp" entries, the three palette files from its
// ".pal" bytes, every frame of each direction decoded and the figure drawn with its
// looks at full and three-quarter size. Whatever the entries hold, a slot stays within
// its frame count and every frame within the slot's pixel block; nothing reads or
// writes outside a picture (the sanitizers watch), and a required palette file that
// cannot be read is the one error the composer may throw.
//
// Input: the sprite entry, the body entry and the three palette files as parts, then
// the draws: action, direction, frame and place bytes.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/Tables.h"
#include "engine/pictures/PlainPic.h"
#include "engine/tables/ItemTable.h"
#include "fixtures/ItemTableWriter.h"
#include "fixtures/MrgWriter.h"
#include "platform/Streams.h"
#include "world/MainRole.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  fuzz::ScratchIsDataFolder();
  std::vector<fixtures::TItemSpec> items(3);
  for (uint16_t i = 0; i < 3; ++i) {
    items[i].Name = "item" + std::to_string(i);
    items[i].Number = i;
  }
  items[1].MalePartKey = "MA0101";
  items[1].FemalePartKey = "FA0102";
  items[2].MalePartKey = "MB0203";
  fuzz::TScratch::Get().Put("Dat/Item3.dat", fixtures::BuildItemFile(items, true));
  LoadItemTableFrom(wb_DataFolder);
  BuildItemIndex();
  return 0;
}

namespace {

template <class Slot>
void CheckSlot(const Slot& s, int Most) {
  FUZZ_CHECK(s.FrameCount >= 0 && s.FrameCount <= Most);
  for (int f = 0; f < s.FrameCount; ++f)
    FUZZ_CHECK_MSG(s.Starts[f] + int64_t{s.Frames[f].Width} * s.Frames[f].Height <= s.BlockSize, "frame " + std::to_string(f));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 300000) return 0;
  fuzz::TInput in(data, size);
  fuzz::TRunHost host;
  const fuzz::TScratch& s = fuzz::TScratch::Get();
  s.Put("role/npc11.mrg", fixtures::BuildMrg({{"role\\1000.cp", in.Part()}}));
  s.Put("role/boy01.mrg", fixtures::BuildMrg({{"role\\m10000.cp1", in.Part()}}));
  for (const char* pal : {"role/girl.pal", "role/boy01.pal", "role/boy02.pal"}) s.Put(pal, in.Part());

  std::unique_ptr<Tmainrole> role;
  try {
    role = std::make_unique<Tmainrole>();
  } catch (const EStreamError&) {
    return 0;
  }
  role->FBodyBudget = role->FPartBudget = role->FSpriteBudget = 1 << 22;
  FUZZ_CHECK(role->PaletteCount() >= 0 && role->PaletteCount() <= Tmainrole::kPaletteRecords);
  for (int d = 0; d < 8; ++d) {
    int slot = -1;
    role->GetSpriteLayout(1000, 1, d, slot);
    if (slot >= 0) CheckSlot(role->SpriteSlot(slot), 20);
    role->GetBodyLayout(1, 1, d, false, slot);
    if (slot >= 0) CheckSlot(role->BodySlot(slot), 15);
  }
  Twb_PlainPic pic;
  FUZZ_CHECK(pic.SetSize(96, 96));
  for (int n = 0; n < 24 && !in.Empty(); ++n) {
    const int action = in.Between(0, 7), dir = in.Between(-1, 8), frame = in.Between(-1, 21);
    const int x = in.Between(-100, 200), y = in.Between(-100, 200), effect = in.Between(0, 20);
    const uint16_t looks[3] = {static_cast<uint16_t>(in.Below(3)), static_cast<uint16_t>(in.Below(3)), in.Bool() ? uint16_t{65534} : uint16_t{0}};
    switch (in.Byte() % 4) {
      case 0: role->DrawSpriteFrame(x, y, nullptr, 1000, action, dir, frame, pic, effect, in.Bool()); break;
      case 1: role->DrawSpriteFrameReduced(x, y, nullptr, 1000, action, dir, frame, pic, effect, in.Bool()); break;
      case 2: role->DrawRole(x, y, nullptr, 1, action, dir, frame, looks, pic, effect, false, in.Byte() % 2, true, in.Byte() % 6, in.Between(0, 30)); break;
      default: role->DrawRoleReduced(x, y, nullptr, 1, action, dir, frame, looks, pic, effect, false, in.Byte() % 2, true, in.Byte() % 5, in.Between(0, 30)); break;
    }
  }
  return 0;
}
