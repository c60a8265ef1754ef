// The game master's answers: any bytes read as the lock list (156), the lock list
// with the server's reason texts (154/4) or the combat experience (140/5). Whatever
// the bytes hold, nothing is read past them, a row comes from whole entries only, the
// reason table keeps to 41 texts and the experience to its eight rows.
//
// Input: a byte choosing the reader (0, 1, 2 by its value modulo 3), then the bytes.
#include <string_view>

#include "common/FuzzTarget.h"
#include "features/gm/GMResultForms.h"
#include "net/PayloadReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietPathWarnings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 100000) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (data[0] % 3) {
      case 0: {
        TPayloadReader r(bytes, 156);
        FUZZ_CHECK(ReadLockedPlayers(r).size() == bytes.size() / 7);
        break;
      }
      case 1: {
        TPayloadReader r(bytes, 154);
        const std::vector<std::string> rows = ReadLockReasonList(r);
        FUZZ_CHECK(rows.size() * 9 < bytes.size());
        for (const std::string& row : rows) FUZZ_CHECK(row.size() <= 10 + 1 + 255 + 1 + 5);
        break;
      }
      default: {
        TPayloadReader r(bytes, 140);
        FUZZ_CHECK(ReadCombatExperience(r).size() == 8);
        break;
      }
    }
  } catch (const TPayloadError&) {
    // A record cut short drops the message whole.
  }
  return 0;
}
