/*
 * Keeps the installed game as a plain pointer it never frees; while that is null, calls reach a
 * static default.
 */
#include "items/BagWindowGame.h"

namespace {
IBagWindowGame gDefault;
IBagWindowGame* gBagGame = nullptr;
}  // namespace

IBagWindowGame& BagWindowGame() { return gBagGame ? *gBagGame : gDefault; }

IBagWindowGame* SetBagWindowGame(IBagWindowGame* game) {
  IBagWindowGame* before = gBagGame;
  gBagGame = game;
  return before;
}
