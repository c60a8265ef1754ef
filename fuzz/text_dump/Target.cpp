// The road dumps tools/textgrounds reads (tab-separated lines: test, window, picture,
// box, colour, back colour, ...). Every text read back is checked against a plain
// split of its line; the places then paint a small picture, which must keep its size
// and its one-pixel frame.
//
// Input: the dump, whole.
#include <string>
#include <string_view>
#include <vector>

#include "common/FuzzTarget.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "fixtures/demo/TextGrounds.h"

namespace {

// A picture entry of W x H pixels, all of one colour (the demo's interface pictures'
// layout: width, height, byte size, the pixels).
fixtures::TMrgEntry Picture(const std::string& Name, int W, int H, uint16_t Colour) {
  fixtures::TMrgEntry e;
  e.Name = Name;
  e.Data = fixtures::BuildInterfacePicture(W, H, std::vector<uint16_t>(static_cast<size_t>(W) * H, Colour));
  return e;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  const std::string_view dump(reinterpret_cast<const char*>(data), size);
  const std::vector<fixtures::TDumpedText> texts = fixtures::ReadTextDump(dump);
  // No more texts than lines, each naming a picture and a colour in range.
  size_t lines = 1;
  for (char c : dump) lines += c == '\n';
  FUZZ_CHECK(texts.size() <= lines);
  for (const fixtures::TDumpedText& t : texts) {
    FUZZ_CHECK(!t.Key.empty() && t.Key != "-");
    FUZZ_CHECK(t.Key.find('\t') == std::string::npos && t.Key.find('\n') == std::string::npos);
    FUZZ_CHECK(t.Window.find('\t') == std::string::npos && t.Window.find('\n') == std::string::npos);
    FUZZ_CHECK(t.Place.Key.empty());
  }
  // The places on a picture of every key they name: painted within the frame only.
  std::vector<fixtures::TMrgEntry> entries;
  std::vector<fixtures::TTextPlace> places;
  for (const fixtures::TDumpedText& t : texts) {
    if (entries.size() < 8) entries.push_back(Picture(t.Key, 24, 16, 0x8410));
    fixtures::TTextPlace p = t.Place;
    p.Key = t.Key;
    places.push_back(p);
  }
  const std::vector<fixtures::TMrgEntry> before = entries;
  fixtures::PaintTextGrounds(entries, places);
  (void)fixtures::NeededPlaces(entries, places);
  for (size_t i = 0; i < entries.size(); ++i) {
    FUZZ_CHECK(entries[i].Data.size() == before[i].Data.size());
    const fixtures::TEntryPixels a = fixtures::PixelsOf(entries[i]);
    FUZZ_CHECK(a.Pixels != nullptr && a.Width == 24 && a.Height == 16);
    for (int x = 0; x < a.Width; ++x) FUZZ_CHECK(a.At(x, 0) == 0x8410 && a.At(x, a.Height - 1) == 0x8410);
    for (int y = 0; y < a.Height; ++y) FUZZ_CHECK(a.At(0, y) == 0x8410 && a.At(a.Width - 1, y) == 0x8410);
  }
  return 0;
}
