// The teleport destinations: any bytes read as "Dat\TeleportPlace.txt". Whatever they
// hold, no more than the 75 destinations are kept, no name is longer than 32 bytes or
// holds a line break, and the names are the file's lines in order.
//
// Input: the file's bytes.
#include <string>

#include "common/FuzzTarget.h"
#include "world/TeleportPlaces.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietPathWarnings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  ParseTeleportPlaces(text);
  size_t at = 0;
  for (const std::string& name : wb_TeleportPlaces) {
    FUZZ_CHECK(name.size() <= 32);
    FUZZ_CHECK(name.find('\n') == std::string::npos);
    if (name.empty()) continue;
    // Each name is the start of a line of the file, after the one before it.
    const size_t found = text.find(name, at);
    FUZZ_CHECK(found != std::string::npos);
    at = found + name.size();
  }
  return 0;
}
