#pragma once
// The alias table of the scene records: ranges of map numbers that share the record of
// another scene, ascending and without overlaps. TSC_SceneHandle.ResolveSceneAlias
// reads it; every number outside the ranges is its own scene.
#include <cstdint>
#include <span>

struct TSceneAliasRange {
  int32_t First;
  int32_t Last;
  int32_t Scene;
};

std::span<const TSceneAliasRange> SceneAliasTable();
