/*
 * Cuts names and tags by bytes, the tag taking its share of the limit before the name.
 */
#include "world/ServerTag.h"

#include <algorithm>

#include "net/Commute.h"
#include "world/Editions.h"

std::string CutServerTag(std::string_view Tag) {
  const size_t keep = Editions().A || Editions().B ? 5 : 6;
  return std::string(Tag.substr(0, keep));
}

bool ServerTagsShown() { return wb_Commute && wb_Commute->FUseSecondSocket; }

std::string BattleName(std::string_view Tag, std::string_view Name, size_t Limit) {
  if (!ServerTagsShown()) return std::string(Name.substr(0, Limit));
  std::string tagged = CutServerTag(Tag) + " ";
  tagged.append(Name);
  // The minimum keeps resize from padding a short name with zero bytes. With Limit 20, a 6-byte
  // tag and the blank leave 13 bytes for the name.
  tagged.resize(std::min(tagged.size(), Limit));
  return tagged;
}
