/*
 * Runs command lines through TakeRunOptions, which edits the argument vector in place and returns
 * the parsed options. One test walks a table of accepted and refused lines; the other checks the
 * error's wording.
 */
#include "shell/RunOptions.h"

#include <gtest/gtest.h>

namespace {

struct TOptionsCase {
  std::vector<std::string> Args;
  bool Ok;
  bool Headless;
  // The table holds both edges of the accepted range: 1000000000 passes, while 0 and 1000000001
  // are refused.
  uint64_t Frames;
  std::vector<std::string> Rest;  // what the launcher's parser gets
};

TEST(RunOptionsTest, TakesOurOptionsAndRefusesBadValues) {
  const std::vector<TOptionsCase> cases = {
      {{"client", "--headless", "--frames", "50", "-r", "x"}, true, true, 50, {"client", "-r", "x"}},
      {{"client", "-gwsip", "1.2.3.4", "--frames=7"}, true, false, 7, {"client", "-gwsip", "1.2.3.4"}},
      {{"client", "--frames", "1000000000"}, true, false, 1000000000, {"client"}},
      {{"client", "--frames", "abc"}, false, false, 0, {"client"}},
      {{"client", "--frames", "12abc"}, false, false, 0, {"client"}},
      {{"client", "--frames", "-5"}, false, false, 0, {"client"}},
      {{"client", "--frames", "0"}, false, false, 0, {"client"}},
      {{"client", "--frames", "1000000001"}, false, false, 0, {"client"}},
      {{"client", "--frames", "99999999999999999999999"}, false, false, 0, {"client"}},
      {{"client", "--frames="}, false, false, 0, {"client"}},
      {{"client", "--frames"}, false, false, 0, {"client"}},
      {{"client", "--headles"}, false, false, 0, {"client"}},
  };
  for (const TOptionsCase& c : cases) {
    // A fresh copy, since the call strips what it recognises: "client --headless --frames 50 -r x"
    // leaves "client -r x" to compare with Rest.
    std::vector<std::string> args = c.Args;
    const TRunOptions o = TakeRunOptions(args);
    const std::string what = c.Args.size() > 1 ? c.Args[1] + " " + c.Args.back() : "";
    EXPECT_EQ(o.Ok(), c.Ok) << what << ": " << o.Error;
    if (!c.Ok) {
      EXPECT_FALSE(o.Error.empty()) << what;
      // A refused row is checked only for its error text, so its Headless, Frames and Rest values
      // are fillers.
      continue;
    }
    EXPECT_EQ(o.Headless, c.Headless) << what;
    EXPECT_EQ(o.Frames, c.Frames) << what;
    EXPECT_EQ(args, c.Rest) << what;
  }
}

TEST(RunOptionsTest, TheRefusalNamesTheBadValue) {
  std::vector<std::string> args = {"client", "--frames", "abc"};
  const TRunOptions o = TakeRunOptions(args);
  // The search includes the quotation marks, so an unquoted abc in the message would fail.
  EXPECT_NE(o.Error.find("\"abc\""), std::string::npos) << o.Error;
}

}  // namespace
