#include "items/NoteGame.h"

namespace {
INoteGame gNoGame;
INoteGame* gGame = nullptr;
}  // namespace

INoteGame& NoteGame() { return gGame ? *gGame : gNoGame; }

INoteGame* SetNoteGame(INoteGame* game) {
  INoteGame* previous = gGame;
  gGame = game;
  return previous;
}
