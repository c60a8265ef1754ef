// psfdump FILE.psf
// Prints what a screenshot's side file records: the shot's time, the server and local
// addresses, the own map and place, and every figure on the screen (id, screen place,
// name). Exit 0 when the file reads, 1 when it does not, 2 on a wrong call. Texts are
// printed as the file holds them (GBK).
#include <cstdio>
#include <string>

#include "fixtures/PsfRead.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: psfdump FILE.psf\n");
    return 2;
  }
  const std::string bytes = fixtures::ReadWholeFile(argv[1]);
  fixtures::TPsfRead f;
  std::string why;
  if (!fixtures::ReadPsf(bytes, f, why)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], why.c_str());
    return 1;
  }
  std::printf("time %s, mode %u, language %u\n", f.Time.c_str(), f.Mode, f.Language);
  std::printf("server %s, local %s, server time %s\n", f.ServerAddress.c_str(), f.LocalAddress.c_str(),
              f.ServerTime.c_str());
  std::printf("map %u at (%d, %d)\n", f.MapNo, f.OwnX, f.OwnY);
  std::printf("own %d at (%d, %d) %s\n", f.Own.Id, f.Own.X, f.Own.Y, f.Own.Name.c_str());
  for (const fixtures::TPsfFigure& g : f.Figures)
    std::printf("figure %d at (%d, %d) %s\n", g.Id, g.X, g.Y, g.Name.c_str());
  return 0;
}
