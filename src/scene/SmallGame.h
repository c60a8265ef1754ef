#pragma once
// A small game played in place of the map (scene kind 3). Every game class implements
// this one interface; the scene controller creates the game of a number through the
// installed maker, hands it every frame, drawing and mouse event (in window pixels:
// each game applies its own offsets) and frees it at the end.
#include <cstdint>
#include <memory>

#include "engine/util/NotBuilt.h"

class TDirectDrawSurface;

class ISmallGame {
 public:
  virtual ~ISmallGame() = default;
  virtual void Tick(int32_t /*MouseX*/, int32_t /*MouseY*/) {}
  virtual void Draw() {}
  // What a game draws on the screen surface after the scene's picture was copied to
  // it (the jumping game's strength bar, the jigsaws' grid). The driver asks only the
  // games that draw there, so a game that has not built it says so.
  virtual void DrawOnSurface(TDirectDrawSurface& /*Surface*/) {
    NotBuilt("features/minigames", "a small game's drawing after the copy");
  }
  virtual void MouseDown(int32_t /*Button*/, int32_t /*Shift*/, int32_t /*X*/, int32_t /*Y*/) {}
  virtual void MouseUp(int32_t /*Button*/, int32_t /*Shift*/, int32_t /*X*/, int32_t /*Y*/) {}
  virtual void MouseMove(int32_t /*Shift*/, int32_t /*X*/, int32_t /*Y*/) {}
  // The keys of the games played with the keyboard; a game may change the key.
  virtual void KeyDown(uint16_t& /*Key*/, int32_t /*Shift*/) {}
  virtual void KeyUp(uint16_t /*Key*/, int32_t /*Shift*/) {}
  // The carving game's hidden counter, which a held key combination raises.
  virtual int32_t Counter() const { return 0; }
  virtual void SetCounter(int32_t /*Value*/) {}
  // What the end reads of some games: the fishing game's catch value and count, the
  // fruit game's score, and whether the game was finished (the carving game's finish
  // mark; the magic ball's failure test false).
  virtual int32_t CatchValue() const { return 0; }
  virtual int32_t CatchCount() const { return 0; }
  virtual int32_t Score() const { return 0; }
  virtual bool Finished() const { return false; }
  // Whether the result the game left agrees with the copy of its score it keeps apart
  // (the paper and poison games); a result that does not is not reported.
  virtual bool ResultAgrees(int32_t /*Result*/) const { return true; }
};

