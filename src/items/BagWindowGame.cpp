#include "items/BagWindowGame.h"

namespace {
IBagWindowGame gDefault;
IBagWindowGame* gGame = nullptr;
}  // namespace

IBagWindowGame& BagWindowGame() { return gGame ? *gGame : gDefault; }

IBagWindowGame* SetBagWindowGame(IBagWindowGame* game) {
  IBagWindowGame* before = gGame;
  gGame = game;
  return before;
}
