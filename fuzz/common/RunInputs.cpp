// The plain runner a fuzz target becomes outside the fuzz build: it feeds every file
// named on the command line (folders: every file below them, in name order) to the
// target once, so the seed corpus and every input that ever failed run as a regression
// test under the ordinary build's sanitizers. Fails when it found nothing to run: a
// seed writer that stopped writing must not pass unnoticed.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"

extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    std::error_code ec;
    const fs::path p(argv[i]);
    if (fs::is_directory(p, ec)) {
      for (const auto& e : fs::recursive_directory_iterator(p, ec))
        if (e.is_regular_file()) inputs.push_back(e.path());
    } else if (fs::is_regular_file(p, ec)) {
      inputs.push_back(p);
    }
  }
  std::sort(inputs.begin(), inputs.end());
  if (inputs.empty()) {
    std::fprintf(stderr, "no inputs found\n");
    return 1;
  }
  // A target that compiles in one batch with this runner has its definition in sight,
  // and the compiler knows the address is set; the test is for the targets without one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Waddress"
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
#pragma GCC diagnostic pop
  for (const fs::path& p : inputs) {
    std::ifstream in(p, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::fprintf(stderr, "%s (%zu bytes)\n", p.c_str(), bytes.size());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::fprintf(stderr, "%zu inputs ran\n", inputs.size());
  return 0;
}
