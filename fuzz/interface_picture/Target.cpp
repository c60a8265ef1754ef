// Interface pictures through the picture cache: raw entries of "pic\menu.mrg", 8-bit
// entries of "pic\KComMrg.mrg" and full-screen JPEGs of "pic\newinfo.mrg", loaded,
// drawn, aged and evicted in the order the input says, with a small pool so that
// compaction runs. A raw picture in memory always holds its entry's words, and an 8-bit
// one what the 8-bit decoder makes of its entry, however often the pool moved it.
//
// Input: pool size (byte), entry count (byte, up to 6), per entry a kind byte and the
// entry as a part; then a script of draws.
#include <memory>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "engine/Folders.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "fixtures/MrgWriter.h"
#include "platform/Paths.h"
#include "platform/Surface.h"

namespace {

struct TEntry {
  int Kind;  // 0 raw, 1 8-bit, 2 JPEG
  std::string Name, Bytes;
  std::vector<uint16_t> Expect;  // the pixels a loaded picture must hold
  int W = 0, H = 0;
  bool Known = false;
};

uint32_t Le32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
  return v;
}

void Expectation(TEntry& e) {
  if (e.Kind == 0 && e.Bytes.size() >= 12) {
    const uint64_t w = Le32(e.Bytes, 0), h = Le32(e.Bytes, 4), s = Le32(e.Bytes, 8);
    if (s != w * h * 2 || s > e.Bytes.size() - 12) return;
    e.Known = true;
    e.W = s == 0 ? 0 : static_cast<int>(w);
    e.H = s == 0 ? 0 : static_cast<int>(h);
    for (uint64_t i = 0; i < w * h && s > 0; ++i)
      e.Expect.push_back(static_cast<uint16_t>(static_cast<uint8_t>(e.Bytes[12 + 2 * i]) |
                                               static_cast<uint8_t>(e.Bytes[13 + 2 * i]) << 8));
  } else if (e.Kind == 1) {
    Twb_Mem8bit pic;
    if (!pic.LoadFromBytes(e.Bytes)) return;
    e.Known = true;
    const bool none = int64_t{pic.Width} * pic.Height == 0;
    e.W = none ? 0 : pic.Width;
    e.H = none ? 0 : pic.Height;
    for (int y = 0; y < e.H; ++y)
      for (int x = 0; x < e.W; ++x) e.Expect.push_back(pic.At(x, y));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  fuzz::ScratchIsDataFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 200000) return 0;
  fuzz::TInput in(data, size);
  wb_PicPoolPixels = 64 * (1 + in.Byte());
  std::vector<TEntry> entries(1 + in.Below(6));
  std::vector<fixtures::TMrgEntry> archives[3];
  for (size_t i = 0; i < entries.size(); ++i) {
    TEntry& e = entries[i];
    e.Kind = static_cast<int>(in.Below(3));
    e.Name = "p" + std::to_string(i);
    e.Bytes = in.Part();
    Expectation(e);
    archives[e.Kind].push_back({e.Name, e.Bytes});
  }
  const fuzz::TScratch& scratch = fuzz::TScratch::Get();
  scratch.Put("pic/menu.mrg", fixtures::BuildMrg(archives[0]));
  scratch.Put("pic/KComMrg.mrg", fixtures::BuildMrg(archives[1]));
  scratch.Put("pic/newinfo.mrg", fixtures::BuildMrg(archives[2]));

  Twb_CachePicDB db(wb_DataFolder + "pic\\menu.mrg");
  db.SetSurfaceBudget(static_cast<int32_t>(in.Below(3) * 4096));
  db.SetMemDrawWhenFull(in.Bool());
  TDirectDrawSurface screen(64, 48);
  Twb_PlainPic dest;
  dest.SetSize(32, 24);
  std::vector<int> numbers;
  for (const TEntry& e : entries) {
    const int no = e.Kind == 2 ? db.GetNewinfoNo(e.Name) : db.GetPictureNo(e.Name);
    FUZZ_CHECK(no >= 0);
    numbers.push_back(no);
  }
  for (int step = 0; step < 48 && !in.Empty(); ++step) {
    const size_t k = in.Below(static_cast<uint32_t>(entries.size()));
    const TEntry& e = entries[k];
    const int no = numbers[k];
    const uint8_t op = in.Byte();
    const int x = in.Between(-70, 70), y = in.Between(-50, 50);
    const TRect r{in.Between(-5, 40), in.Between(-5, 40), in.Between(-5, 80), in.Between(-5, 80)};
    if (e.Kind == 2) {
      db.DrawNewinfo(no, screen);
      continue;
    }
    switch (op % 8) {
      case 0: db.LoadPicture(no); break;
      case 1: db.DrawPicture(no, screen, x, y, op & 8); break;
      case 2: db.DrawPictureRect(no, screen, x, y, r, op & 8); break;
      case 3: db.DrawPictureStretched(no, screen, TRect{x, y, x + r.Right, y + r.Bottom}, r, op & 8); break;
      case 4: db.DrawToPlainPic(no, dest, x, y, op & 8); break;
      case 5: db.DrawToPlainPicRect(no, dest, x, y, r, op & 8); break;
      case 6: db.AgeUseCounts(); break;
      default: db.ReleaseIdleSurfaces(); break;
    }
    FUZZ_CHECK(db.PoolUsed() >= 0 && db.PoolUsed() <= db.PoolCapacity());
    // Whatever the pool did, a picture in memory holds its own pixels.
    for (size_t j = 0; j < entries.size(); ++j) {
      const TEntry& c = entries[j];
      if (c.Kind == 2 || !db.InMemory(numbers[j])) continue;
      FUZZ_CHECK_MSG(c.Known, "a damaged entry is in memory");
      for (int py = -1; py <= c.H; ++py)
        for (int px = -1; px <= c.W; px += (c.W > 8 ? 3 : 1)) {
          const bool inside = px >= 0 && py >= 0 && px < c.W && py < c.H;
          const uint16_t want = inside ? c.Expect[static_cast<size_t>(py) * c.W + px] : 0;
          FUZZ_CHECK_MSG(db.GetPixel(numbers[j], px, py) == want,
                         "picture " + c.Name + " pixel " + std::to_string(px) + "," + std::to_string(py));
        }
    }
  }
  return 0;
}
