// demogame FOLDER: writes a small game folder the client can start from, made only of
// our own fixture data (no original game data exists in this project).
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "fixtures/DemoGame.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: demogame FOLDER\n");
    return 2;
  }
  std::string why;
  if (!fixtures::WriteDemoGame(argv[1], why)) {
    std::fprintf(stderr, "demogame: %s\n", why.c_str());
    return 1;
  }
  return 0;
}
