// The four name tables the world map's labels read. The client carries only a few of
// their texts so far; every other entry is a placeholder row naming its table and
// index, so that a label without its text still shows where it stands.
#include <cstdio>

#include "hud/MapFormRules.h"

namespace worldmap {

namespace {
struct TKnownName {
  TNameTable Table;
  int16_t Index;
  const char* Text;
};
constexpr TKnownName kKnown[] = {
    {TNameTable::Villages, 13, "码头"},
    {TNameTable::Scenes, 423, "娱乐市集"},
};
// Entries per table; an index past the end has no text.
constexpr int32_t kSizes[] = {51, 16, 424, 9};
}  // namespace

std::string NameText(TNameTable Table, int32_t Index) {
  if (Index < 0 || Index >= kSizes[static_cast<int>(Table)]) return {};
  for (const TKnownName& k : kKnown)
    if (k.Table == Table && k.Index == Index) return k.Text;
  static const char* const kPrefix[] = {"地名", "村镇", "场景", "洞窟"};
  char text[24];
  std::snprintf(text, sizeof text, "%s%d", kPrefix[static_cast<int>(Table)], Index);
  return text;
}

}  // namespace worldmap
