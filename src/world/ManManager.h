#pragma once
// The characters on the current map. Only the own figure so far.
class Twb_Man;

class Twb_ManManager {
 public:
  // The own character's figure, one of the manager's characters; null before the
  // world is entered and between a map change's clearing and placing.
  Twb_Man* FOwnMan = nullptr;
};

// Created and freed with the world by the scene controller; null outside the game.
extern Twb_ManManager* wb_ManManager;
