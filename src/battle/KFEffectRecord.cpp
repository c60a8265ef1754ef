// The effect record of the move-effect archives, read field by field through the
// bounded payload reader: a record cut short names the field it missed.
#include <algorithm>
#include <cstring>
#include <string>

#include "battle/KFEffect.h"
#include "net/PayloadReader.h"

namespace {

constexpr size_t kSoundText = 60, kPicText = 50, kMarkText = 60;

// The 16 bits are reinterpreted as signed, so an offset can point left or up, and a stored 0xFFFF
// sound page becomes -1.
int16_t I16(TPayloadReader& r, const char* Field) { return static_cast<int16_t>(r.U16(Field)); }

TKFMarkElem ReadMark(TPayloadReader& r) {
  TKFMarkElem m;
  m.MarkA = I16(r, "a mark's first value");
  m.MarkB = I16(r, "a mark's second value");
  m.MarkC = r.U8("a mark's third value");
  m.MarkName = r.ShortText(kMarkText, "a mark's name");
  m.MarkD = I16(r, "a mark's fourth value");
  m.MarkE = r.U8("a mark's fifth value");
  m.MarkF = r.I32("a mark's sixth value");
  m.MarkG = r.I32("a mark's seventh value");
  return m;
}

TKFPicElem ReadPicture(TPayloadReader& r) {
  TKFPicElem p;
  p.DX = I16(r, "a picture's x offset");
  p.DY = I16(r, "a picture's y offset");
  p.HasPic = r.U8("a picture's flag");
  p.PicName = r.ShortText(kPicText, "a picture's key");
  // The two slot bytes are stepped over but must still be consumed, or the mode and the rectangle
  // would be read two bytes early.
  r.Skip(2, "a picture's slot");
  p.PicMode = r.U8("a picture's mode");
  for (int32_t& v : p.Src) v = r.I32("a picture's source rectangle");
  return p;
}

}  // namespace

// Everything is read into a local record that moves into Out only after the last field, so a throw
// halfway through a page cannot leave Out half filled.
bool ReadEffectRecord(std::string_view Bytes, TKFEffectRec& Out, std::string& Why) {
  TPayloadReader r(Bytes, 0);
  try {
    TKFEffectRec e;
    for (uint8_t& b : e.Head) b = r.U8("the head");
    e.LoopStart = r.U8("the opening's last page");
    e.Kind = r.U8("the kind");
    e.LastPage = r.U8("the last page");
    // LastPage is an index, not a count: 0 still means one page and 255 means 256.
    e.Pages.resize(size_t{e.LastPage} + 1);
    for (TPageData& page : e.Pages) {
      // Both counts precede the lists, and the marks come before the pictures, the reverse of the
      // member order in TPageData.
      const uint8_t pics = r.U8("a page's picture count");
      const uint8_t marks = r.U8("a page's mark count");
      page.Marks.reserve(marks);
      for (uint8_t i = 0; i < marks; ++i) page.Marks.push_back(ReadMark(r));
      page.Pics.reserve(pics);
      for (uint8_t i = 0; i < pics; ++i) page.Pics.push_back(ReadPicture(r));
    }
    e.Interval = r.U16("the interval");
    e.Sound1 = r.ShortText(kSoundText, "the first sound");
    e.Sound2 = r.ShortText(kSoundText, "the second sound");
    e.Sound1Page = I16(r, "the first sound's page");
    e.Sound2Page = I16(r, "the second sound's page");
    r.Skip(2, "the spare bytes");
    Out = std::move(e);
    return true;
  } catch (const TPayloadError& e) {
    Why = e.what();
    return false;
  }
}

int32_t PictureKeyNumber(const std::string& Key) {
  // Nine digits at most keep the value (up to 999999999) within int, so stoi cannot throw. Signs
  // and spaces are refused, while leading zeros pass: "007" gives 7.
  if (Key.empty() || Key.size() > 9 || !std::all_of(Key.begin(), Key.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return -1;
  return std::stoi(Key);
}

// The frame time, the sound flags, the origin and the page clock keep their values.
void TSC_KFHandle::ResetPlay() {
  Page = 0;
  PathIndex = 0;
  CursorX = CursorY = 0;
  Distance = 0;
  StepCount = 0;
  Phase = 0;
  Recompute = true;
  Opening = true;
  PathX.clear();
  PathY.clear();
}
