#pragma once
// The links from the world and the scene to the control panel and the feature
// families, as the client installs them at start-up (each reads the live globals),
// for as long as the guard lives; the ones installed before come back after. The
// game tier's tests only.
#include "scene/SceneFeatureLink.h"
#include "shell/stage/GameSeams.h"
#include "world/PanelLink.h"

class TClientFeatureLinks {
 public:
  TClientFeatureLinks() : FPanel(PanelLink()), FScene(SceneFeatureLink()) {
    InstallPanelLink();
    InstallSceneFeatureLink();
  }
  ~TClientFeatureLinks() {
    SetPanelLink(FPanel);
    SetSceneFeatureLink(FScene);
  }
  TClientFeatureLinks(const TClientFeatureLinks&) = delete;
  TClientFeatureLinks& operator=(const TClientFeatureLinks&) = delete;

 private:
  TPanelLink FPanel;
  TSceneFeatureLink FScene;
};
