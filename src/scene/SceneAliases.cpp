// Maps that share the scene record of another map. The rows held here are the ones
// the client is known to need; every number not in a row maps to itself.
#include "scene/SceneAliases.h"

#include <algorithm>
#include <array>

#include "scene/SC_SceneHandle.h"

namespace {

constexpr auto kAliases = std::to_array<TSceneAliasRange>({
    {67, 69, 15},         {71, 73, 70},         {76, 79, 15},         {80, 82, 5200},
    {83, 83, 5201},       {84, 84, 5200},       {86, 86, 5200},       {88, 88, 15},
    {89, 90, 5201},       {91, 92, 15},         {93, 95, 5201},       {96, 97, 15},
    {99, 99, 15},         {101, 102, 15},       {106, 108, 15},       {110, 110, 15},
    {112, 118, 15},       {120, 120, 15},       {123, 128, 15},       {131, 133, 15},
    {141, 141, 15},       {149, 149, 15},       {2465, 2465, 2410},   {5203, 5206, 5200},
    {5208, 5209, 5200},   {5210, 5210, 15},     {5212, 5217, 5200},   {10648, 10648, 21000},
    {14101, 14101, 1101}, {15951, 15951, 1234}, {17012, 17090, 2410}, {17107, 17107, 168},
    {17134, 17134, 1234}, {17173, 17173, 1234}, {17176, 17195, 17152}, {17196, 17215, 17153},
    {17216, 17235, 17154}, {17236, 17255, 17155}, {17256, 17275, 17156}, {17276, 17295, 17157},
    {17296, 17315, 17158}, {17370, 17379, 2410}, {21001, 21009, 21000}, {22001, 22006, 22000},
});

}  // namespace

std::span<const TSceneAliasRange> SceneAliasTable() { return kAliases; }

void TSC_SceneHandle::ResolveSceneAlias(int32_t& Number) {
  const auto* end = kAliases.data() + kAliases.size();
  const auto* at = std::upper_bound(kAliases.data(), end, Number,
                                    [](int32_t n, const TSceneAliasRange& r) { return n < r.First; });
  if (at == kAliases.data()) return;
  --at;
  if (Number <= at->Last) Number = at->Scene;
}

