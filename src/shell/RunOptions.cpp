#include "shell/RunOptions.h"

namespace {

// The largest frame count taken: about 230 days of 20 ms frames, far beyond any run
// and far from every overflow.
constexpr uint64_t kMaxFrames = 1'000'000'000ull;

bool ParseFrames(const std::string& text, uint64_t& frames) {
  if (text.empty() || text.size() > 10) return false;
  uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  if (v == 0 || v > kMaxFrames) return false;
  frames = v;
  return true;
}

}  // namespace

TRunOptions TakeRunOptions(std::vector<std::string>& args) {
  TRunOptions opts;
  std::vector<std::string> rest;
  if (!args.empty()) rest.push_back(args[0]);
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      opts.Headless = true;
    } else if (a == "--frames" || a.rfind("--frames=", 0) == 0) {
      std::string value;
      if (a == "--frames") {
        if (i + 1 >= args.size()) {
          if (opts.Ok()) opts.Error = "--frames needs a number of frames (1 to 1000000000)";
          continue;
        }
        value = args[++i];
      } else {
        value = a.substr(9);
      }
      if (!ParseFrames(value, opts.Frames) && opts.Ok())
        opts.Error = "--frames takes a whole number of frames from 1 to 1000000000, not \"" + value + "\"";
    } else if (a.rfind("--", 0) == 0) {
      // The launcher's options have one dash; two dashes are ours, and a misspelt one
      // would otherwise be dropped without a word.
      if (opts.Ok()) opts.Error = "unknown option " + a + " (the client takes --headless and --frames N)";
    } else {
      rest.push_back(a);
    }
  }
  args = std::move(rest);
  return opts;
}
