#pragma once
// Windows cursor files read into 32-bit ARGB frames for the host's colour cursors:
// still cursors (.cur: an icon directory whose images are device-independent
// bitmaps followed by an AND mask) and animated cursors (.ani: a RIFF "ACON" file
// holding one .cur per frame, an optional step sequence and per-step rates). Every
// count, size and offset is checked against the bytes that are there.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Host.h"

enum class TCursorFileResult : uint8_t {
  Ok,
  Truncated,    // a size or offset points past the end of the data
  BadFormat,    // not a cursor file, or inconsistent fields
  Unsupported,  // a valid file in a form we do not draw (PNG images, compressed bitmaps)
};

class TCursorFile {
 public:
  // Parses a .cur or .ani file, told apart by its first bytes. On failure the frames
  // are empty and Error() says why.
  TCursorFileResult Load(const uint8_t* data, size_t size);
  TCursorFileResult Load(const std::vector<uint8_t>& bytes) { return Load(bytes.data(), bytes.size()); }

  // One frame for a still cursor; an animation lists its frames in showing order, a
  // frame repeated where its step lasts longer than the others.
  const std::vector<TCursorImage>& Frames() const { return FFrames; }
  // Time each frame is shown; 0 for a still cursor.
  uint32_t FrameMs() const { return FFrameMs; }
  const std::string& Error() const { return FError; }

  // Largest picture side we accept (the directory's own limit).
  static constexpr int MaxSide = 256;
  // Most frames an animation may expand to.
  static constexpr size_t MaxFrames = 256;

 private:
  TCursorFileResult Fail(TCursorFileResult result, std::string why);
  TCursorFileResult LoadStill(const uint8_t* data, size_t size);
  TCursorFileResult LoadAnimated(const uint8_t* data, size_t size);

  std::vector<TCursorImage> FFrames;
  uint32_t FFrameMs = 0;
  std::string FError;
};
