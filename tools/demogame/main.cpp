// demogame FOLDER [--patterned-fonts]: writes a small game folder the client can start
// from, made only of the project's own fixture data, with fonts rendered from the
// system's free outline fonts so that Chinese reads properly, and the placeholder
// pictures' words drawn from them. Without those fonts (or with --patterned-fonts) the
// folder keeps fonts that draw every glyph as a pattern.
#include <cstdio>
#include <cstring>
#include <string>

#include "fixtures/DemoGame.h"
#include "fixtures/DemoLabels.h"
#include "fixtures/OutlineFonts.h"

int main(int argc, char** argv) {
  const bool patterned = argc == 3 && std::strcmp(argv[2], "--patterned-fonts") == 0;
  // An option in the folder's place (--help, a typo) would otherwise become a folder of
  // that name, written wherever the command was run.
  if ((argc != 2 && !patterned) || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: demogame FOLDER [--patterned-fonts]\n");
    return 2;
  }
  std::string why;
  // The placeholders' words come from the same fonts as the demo's texts.
  fixtures::UseOutlineFontsForLabels(!patterned);
  if (!fixtures::WriteDemoGame(argv[1], why)) {
    std::fprintf(stderr, "demogame: %s\n", why.c_str());
    return 1;
  }
  if (!patterned &&
      !fixtures::WriteOutlineFonts(argv[1], fixtures::kDefaultCjkOutlineFont, fixtures::kDefaultLatinOutlineFont, why))
    std::fprintf(stderr, "demogame: %s; the demo's texts show as patterns (scripts/install-deps installs them)\n",
                 why.c_str());
  return 0;
}
