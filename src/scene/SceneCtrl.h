#pragma once
// The scene controller of the game stage: the world managers and the scene's
// per-frame logic.
class Twb_SceneCtrl {
 public:
  void CreateWorld() {}
  void FreeWorld() {}
  void Tick() {}
};

// Created on entering the game stage and freed on leaving it.
inline Twb_SceneCtrl* wb_SceneCtrl = nullptr;
