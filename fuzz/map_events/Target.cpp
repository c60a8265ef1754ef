// The events of a map's event entry and a text table: any bytes read into the event,
// condition and effect tables, or into a text table. Whatever the bytes hold, the
// tables stay within their sizes, every condition's lists fit the bytes, every effect
// knows its own position, and every text handed out lies within its table and is the
// one the walk through the index finds.
//
// Input: a selector byte (even: an event entry, odd: a text table), then the bytes.
#include <string>
#include <string_view>

#include "common/FuzzTarget.h"
#include "scene/Fep_EventPack.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietPathWarnings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 200000) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  TFep_EventPack pack;
  if (data[0] % 2 == 0) {
    pack.ReadMapEvents(bytes);
    FUZZ_CHECK(pack.FEvents.size() <= static_cast<size_t>(TFep_EventPack::kEventLimit));
    FUZZ_CHECK(pack.FConditions.size() <= static_cast<size_t>(TFep_EventPack::kConditionLimit));
    FUZZ_CHECK(pack.FEffectTable.size() <= static_cast<size_t>(TFep_EventPack::kEffectLimit));
    for (const TFep_Condition& c : pack.FConditions)
      FUZZ_CHECK((c.Items.size() + c.Attributes.size()) * 6 + c.Skills.size() * 10 <= bytes.size());
    for (size_t i = 0; i < pack.FEvents.size(); ++i) pack.GetTeleportTarget(static_cast<int32_t>(i));
    for (size_t i = 0; i < pack.FEffectTable.size(); ++i) {
      const TFep_Effect& e = pack.FEffectTable[i];
      pack.EffectCheckValue(static_cast<int32_t>(i));
      FUZZ_CHECK(e.FId == static_cast<int32_t>(i));
      FUZZ_CHECK(e.FLines.size() * 4 <= bytes.size());
      FUZZ_CHECK(e.FWar.Npcs.size() * 26 <= bytes.size());
    }
  } else if (pack.ReadTexts(0, bytes)) {
    for (int32_t id = -1; id < 64; ++id) {
      const std::string text = pack.GetText(id);
      FUZZ_CHECK(text.size() <= 65535);
      FUZZ_CHECK(text == pack.GetTextBySearch(id));
    }
  }
  return 0;
}
