#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {
// A counted text in a field of Width bytes.
std::string Field(const std::string& Text, size_t Width, int Count = -1) {
  std::string f(1, static_cast<char>(Count < 0 ? static_cast<int>(Text.size()) : Count));
  f += Text;
  f.resize(Width, '\0');
  return f;
}
}  // namespace

FUZZ_SEEDS(org_invitation) {
  // A whole record; the same cut inside the position names and after the id alone;
  // length bytes past their fields; the record with bytes after it.
  const std::string id("\x21\x4E\x00\x00", 4);
  std::string record = Field("Heaven and Earth", 21);
  for (int i = 0; i < 15; ++i) record += Field("rank" + std::to_string(i), 17);
  record += std::string("\x02\x00\x00\x00\x03\x00\x00\x00\x40\x42\x0F\x00\x00\x00\x00\x00", 16);
  for (int i = 0; i < 15; ++i) record += Field(i == 1 ? "help each other" : "", 101);
  seeds.Add("whole", id + record);
  seeds.Add("cut", id + record.substr(0, 100));
  seeds.Add("id_only", id);
  std::string lying = Field(std::string(20, 'n'), 21, 255);
  for (int i = 0; i < 15; ++i) lying += Field(std::string(16, 'p'), 17, 200);
  lying += std::string(16, '\x7F');
  for (int i = 0; i < 15; ++i) lying += Field(std::string(100, 'r'), 101, 255);
  seeds.Add("long_counts", id + lying);
  seeds.Add("tail", id + record + "more");
}
