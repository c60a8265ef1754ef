#pragma once
// The link from the scene to the feature families, as the client installs it at
// start-up (it reads the live globals), for as long as the guard lives; the one
// installed before comes back after. The game tier's tests only.
#include "scene/SceneFeatureLink.h"
#include "shell/stage/GameSeams.h"

class TClientFeatureLinks {
 public:
  TClientFeatureLinks() : FScene(SceneFeatureLink()) { InstallSceneFeatureLink(); }
  ~TClientFeatureLinks() { SetSceneFeatureLink(FScene); }
  TClientFeatureLinks(const TClientFeatureLinks&) = delete;
  TClientFeatureLinks& operator=(const TClientFeatureLinks&) = delete;

 private:
  TSceneFeatureLink FScene;
};
