// fontgen FOLDER [FONT.ttf [LATIN.ttf]]: writes the client's four bitmap font files
// under FOLDER, rendered from free outline fonts (see fixtures/OutlineFonts.h); the
// demo folder's writer (demogame) does the same with the default fonts.
#include <cstdio>
#include <string>

#include "fixtures/OutlineFonts.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: fontgen FOLDER [FONT.ttf [LATIN.ttf]]\n");
    return 2;
  }
  std::string why;
  if (!fixtures::WriteOutlineFonts(argv[1], argc >= 3 ? argv[2] : fixtures::kDefaultCjkOutlineFont,
                                   argc >= 4 ? argv[3] : fixtures::kDefaultLatinOutlineFont, why)) {
    std::fprintf(stderr, "fontgen: %s\n", why.c_str());
    return 1;
  }
  return 0;
}
