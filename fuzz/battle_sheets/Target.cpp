// The battle scene's picture sheets and random table: an archive in the place of the
// first battle archive (the named pictures found in it, the others empty sheets), a
// random table file, then a script of cell draws and life bars onto the screen
// picture. The table keeps every byte beyond the file's whole 256-byte records, and no
// draw writes outside its cell's box on the screen.
//
// Input: the archive (a part), the table (a part), then the draws.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "battle/DZ.h"
#include "battle/MyImage.h"
#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  fuzz::ScratchIsDataFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 140000) return 0;
  fuzz::TInput in(data, size);
  const fuzz::TScratch& scratch = fuzz::TScratch::Get();
  scratch.Put("FightPic/FightPic.mrg", in.Part());
  const std::string table = in.Part();
  scratch.Put("FightDat/RandomTab.Dat", table);

  TDZ scene;
  scene.FDataDir = scratch.Client() + "\\";
  std::fill(scene.FRandomTable.begin(), scene.FRandomTable.end(), uint8_t{0x5A});
  FUZZ_CHECK(scene.LoadRandomTable());
  const size_t whole = std::min(table.size(), scene.FRandomTable.size()) / 256 * 256;
  FUZZ_CHECK(std::memcmp(scene.FRandomTable.data(), table.data(), whole) == 0);
  FUZZ_CHECK(std::all_of(scene.FRandomTable.begin() + static_cast<std::ptrdiff_t>(whole), scene.FRandomTable.end(),
                         [](uint8_t b) { return b == 0x5A; }));

  scene.LoadBattlePictures();
  scene.LoadMonsterPictures();
  Twb_PlainPic screen;
  FUZZ_CHECK(screen.SetSize(120, 90));
  Twb_PlainPic* const saved = wb_ScreenPic;
  wb_ScreenPic = &screen;
  std::vector<uint16_t> before(static_cast<size_t>(120 * 90));
  for (int step = 0; step < 24 && !in.Empty(); ++step) {
    for (int y = 0; y < 90; ++y)
      for (int x = 0; x < 120; ++x) screen.Row(y)[x] = before[static_cast<size_t>(y * 120 + x)] = static_cast<uint16_t>(x + 131 * y);
    if (in.Byte() % 4 == 0) {
      const int32_t maximum = static_cast<int32_t>(in.U32()), value = static_cast<int32_t>(in.U32());
      const int32_t length = TDZ::LifeBarLength(maximum, value);
      FUZZ_CHECK(length >= 0 && length <= 35);
      scene.DrawLifeBar(maximum, in.Byte() % 4, value, in.Between(-200, 400), in.Between(-200, 400));
      continue;
    }
    TMyImage* sheet = scene.Picture(static_cast<int>(in.Below(TDZ::kPictureSlots)));
    const int32_t row = in.Between(-3, 60), column = in.Between(-3, 60), kind = in.Between(-2, 14);
    const uint8_t flags = in.Byte();
    const int32_t y = in.Between(-150, 150), x = in.Between(-150, 150);
    const int32_t h = in.Between(-5, 200), w = in.Between(-5, 200);
    const int32_t oy = static_cast<int32_t>(in.U32()), ox = static_cast<int32_t>(in.U32());
    if (!sheet) continue;
    sheet->DrawCell(row, column, kind, flags, y, x, h, w, oy, ox);
    for (int py = 0; py < 90; ++py)
      for (int px = 0; px < 120; ++px) {
        const bool inside = px >= x && px < x + w && py >= y && py < y + h;
        FUZZ_CHECK(inside || screen.Row(py)[px] == before[static_cast<size_t>(py * 120 + px)]);
      }
  }
  wb_ScreenPic = saved;
  scene.FreeBattlePictures();
  return 0;
}
