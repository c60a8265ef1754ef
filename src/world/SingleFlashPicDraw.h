#pragma once
// One of the three light-overlay places of a character on the map; each character
// creates its three with itself and frees them with itself. A place refers to a strip
// slot of wb_FlashPicManager, draws its frame additively over the figure, steps the
// frame after the record's delay and, for a timed overlay, counts the seconds down
// while it is drawn; when they run out it tells the server.
#include <cstdint>
#include <string>

struct TSingleFlashPicMem;

class TSingleFlashPicDraw {
 public:
  // Starts the key's overlay for Seconds (0 permanent). False when the place holds
  // another key, or the key has no drawable strip.
  bool Start(int32_t Key, uint32_t Seconds);
  void Clear();
  bool CanDraw() const;
  // The referenced record's key, 0 when none.
  int32_t Key() const;
  // The referenced strip slot, -1 when none.
  int32_t GetPicture() const { return FSlot; }
  bool IsEmpty() const { return FSlot < 0; }
  // (CharX, CharY) the character's map pixels, (Ax, Ay) the caller's reference point
  // (the view origin on the tile map).
  void Draw(int32_t CharX, int32_t CharY, int32_t Ax, int32_t Ay);
  void NextFrame();
  // "(1天1时)", "(1分1秒)", "(永久)"; "失效" without a strip.
  std::string RemainingText() const;

  int32_t FSlot = -1;
  int32_t FFrame = 0;
  uint32_t FLastStep = 0;
  uint32_t FRemaining = 0;  // seconds; 0 permanent
  uint32_t FAccumulator = 0;
  bool FActive = false;

 private:
  const TSingleFlashPicMem* Strip() const;
};

// The expiry request of an overlay: 9F 3A 03 and the key.
void SendOverlayExpired(int32_t Key);
