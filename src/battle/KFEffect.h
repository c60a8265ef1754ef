#pragma once
// A martial-art move effect: the pages of pictures it draws around a point, its two
// sounds, how it travels from the attacker to the target, and the playback state of
// one loaded copy. The effect archives "dat\KKF*.dat" hold one record an entry,
// named by the move code; a self-made art's effect is built in memory from its
// pictures instead.
//
// Record layout (little-endian, fields in this order): 3 head bytes, LoopStart,
// Kind, LastPage, then LastPage + 1 pages, then Interval (u16), Sound1 and Sound2
// (length byte + 60 bytes each), Sound1Page and Sound2Page (i16) and 2 spare bytes.
// A page is PicCount (u8), MarkCount (u8), MarkCount marks of 77 bytes and PicCount
// pictures of 75 bytes.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Twb_MrgFile;

// One picture of a page, drawn at the effect point + (DX, DY).
struct TKFPicElem {
  int16_t DX = 0, DY = 0;
  // Set: the element stands for a picture even when its name is empty.
  uint8_t HasPic = 0;
  std::string PicName;  // at most 50 bytes; "160", "990" and "991" are markers
  // The element's entry of the handle's picture list, filled when the effect is
  // prepared (the file's value is not used).
  uint16_t PicSlot = 0;
  uint8_t PicMode = 0;
  std::array<int32_t, 4> Src{};  // left, top, right, bottom inside the picture
};

// A mark of a page: read and kept, not drawn.
struct TKFMarkElem {
  int16_t MarkA = 0, MarkB = 0;
  uint8_t MarkC = 0;
  std::string MarkName;  // at most 60 bytes
  int16_t MarkD = 0;
  uint8_t MarkE = 0;
  int32_t MarkF = 0, MarkG = 0;
};

struct TPageData {
  std::vector<TKFPicElem> Pics;
  std::vector<TKFMarkElem> Marks;
  // The pictures of the page that were prepared.
  int32_t Prepared = 0;
  // The page has pictures and its first one is named Name.
  bool FirstPicIs(std::string_view Name) const { return !Pics.empty() && Pics.front().PicName == Name; }
};

// The effect as an archive holds it.
struct TKFEffectRec {
  std::array<uint8_t, 3> Head{};
  uint8_t LoopStart = 0;
  uint8_t Kind = 0;
  uint8_t LastPage = 0;
  std::vector<TPageData> Pages;
  // The frame time value: 65535 until loaded.
  uint16_t Interval = 0xFFFF;
  std::string Sound1, Sound2;  // at most 60 bytes each; empty: none
  int16_t Sound1Page = -1, Sound2Page = -1;
};

// Reads one effect record from the whole payload of an archive entry. A record cut
// short leaves Out as it was, puts the reason (field and offset) into Why and
// answers false; bytes after the record are ignored.
bool ReadEffectRecord(std::string_view Bytes, TKFEffectRec& Out, std::string& Why);
// The number a picture key names (its decimal digits, at most nine); -1 for any other.
int32_t PictureKeyNumber(const std::string& Key);

// A picture an effect draws: where it lies and how wide it is (Number 0: none).
struct TKFPicRef {
  int32_t Number = 0;
  Twb_MrgFile* Archive = nullptr;
  int32_t Entry = 0;
  int32_t Hint = 0;  // the picture cache's slot hint
  int32_t Width = 0;
};

// One loaded effect and the state of its playback. The same handle plays again from
// the start once it has finished.
struct TSC_KFHandle : TKFEffectRec {
  // The pictures this effect has looked up already: (number, picture index), a ring
  // of 100 that replaces its oldest entry when full.
  static constexpr size_t kNameRing = 100;
  std::array<std::array<int32_t, 2>, kNameRing> PicNames{};
  size_t PicNameNext = 0;
  std::vector<TKFPicRef> Pictures;

  // Playback (see TSC_KFManager::DrawMoveEffect).
  int32_t FrameTime = 15;
  int32_t Page = 0;
  bool Opening = true;
  bool Recompute = true;
  bool IsSpecial = false;
  bool SoundDone = false;
  bool PageSound = false;
  int32_t TotalFrames = 0;
  int32_t OriginX = 0, OriginY = 0;
  // The path relative to the attacker and the step along it.
  std::vector<int32_t> PathX, PathY;
  int32_t PathIndex = 0;
  int32_t CursorX = 0, CursorY = 0;
  int32_t Phase = 0;
  float Distance = 0;
  int32_t StepCount = 0;
  // The page clock: the frame clock's time of the last page step, once taken.
  uint32_t PageClock = 0;
  bool PageClockTaken = false;

  // Back to the first page, the path to be computed anew.
  void ResetPlay();
};
