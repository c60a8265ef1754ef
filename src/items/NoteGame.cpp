/*
 * Keeps a pointer to the installed side, which it does not own, with a static default behind it.
 */
#include "items/NoteGame.h"

namespace {
INoteGame gNoNoteGame;
INoteGame* gNoteGame = nullptr;
}  // namespace

INoteGame& NoteGame() { return gNoteGame ? *gNoteGame : gNoNoteGame; }

INoteGame* SetNoteGame(INoteGame* game) {
  INoteGame* previous = gNoteGame;
  gNoteGame = game;
  return previous;
}
