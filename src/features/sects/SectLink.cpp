/*
 * Keeps a non-owning pointer; while it is null, callers share one static default.
 */
#include "features/sects/SectLink.h"

namespace {
TSectGameLink* g_GameLink = nullptr;
}  // namespace

TSectGameLink& SectGameLink() {
  static TSectGameLink unbuilt;
  return g_GameLink ? *g_GameLink : unbuilt;
}
void SetSectGameLink(TSectGameLink* Link) { g_GameLink = Link; }
