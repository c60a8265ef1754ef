#pragma once
// The base of every picture held in main memory: size, row pitch, the RGB565 pixels
// and the transparent-colour settings that the draws consult.
//
// Pixels is public so that a picture may also be a view of memory it does not own
// (OwnsPixels false); pixels a picture allocated itself are freed when it is resized,
// reloaded or destroyed.
#include <cstddef>
#include <cstdint>
#include <memory>

class Twb_MemSur {
 public:
  Twb_MemSur() = default;
  virtual ~Twb_MemSur() = default;
  Twb_MemSur(const Twb_MemSur&) = delete;
  Twb_MemSur& operator=(const Twb_MemSur&) = delete;

  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Pitch = 0;  // bytes from one row to the next
  uint16_t* Pixels = nullptr;
  bool OwnsPixels = false;
  // Draw kinds for which KeyColor is transparent: a draw keys when its flags and these
  // share a bit.
  uint8_t KeyFlags = 0;
  uint16_t KeyColor = 0;

  virtual void SetKeyFlags(uint8_t Flags) { KeyFlags = Flags; }
  virtual void SetKeyColor(uint16_t Color) { KeyColor = Color; }
  // True outside the picture; inside, whether the pixel equals Key.
  virtual bool IsTransparentAt(int X, int Y, uint16_t Key) const;
  // True outside the picture and wherever X + Y is even; elsewhere whether the pixel
  // equals Key.
  virtual bool IsDitherTransparentAt(int X, int Y, uint16_t Key) const;

  // Row y and the pixel at (x, y); the caller keeps inside the picture.
  uint16_t* Row(int y) {
    return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(Pixels) +
                                       static_cast<std::ptrdiff_t>(y) * Pitch);
  }
  const uint16_t* Row(int y) const { return const_cast<Twb_MemSur*>(this)->Row(y); }
  uint16_t& At(int x, int y) { return Row(y)[x]; }
  uint16_t At(int x, int y) const { return Row(y)[x]; }

 protected:
  // Replaces the pixels by width x height new ones (content undefined) and sets the
  // size and a pitch of 2 x width. A negative size, or one whose byte count (with 8
  // spare bytes after the last row) passes a signed 32-bit value,
  // is refused with a log line and leaves the picture unchanged.
  bool Allocate(int64_t width, int64_t height);
  void FreePixels();

 private:
  std::unique_ptr<uint16_t[]> FStore;
};
