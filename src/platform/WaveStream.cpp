#include "platform/WaveStream.h"

int TCustomWaveStream2::Read(void* buffer, int count) {
  if (count <= 0) return 0;
  int got = ReadWave(buffer, count);
  if (got < 0) got = 0;
  if (got > count) got = count;  // a subclass reporting more than asked is not believed
  FPosition += got;
  return got;
}
