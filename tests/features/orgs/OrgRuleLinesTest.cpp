// The rules window's lines: a long rule splits without cutting a double-byte character.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "features/orgs/OrgRuleLines.h"

namespace {

struct TSplitCase {
  const char* Name;
  std::string Text;  // rule 1's text: its line is "1." + text
  std::vector<std::string> Lines;
};

TEST(OrgRuleLines, LongRulesSplitAfterByte49OrAfterTheDoubleByteCharacterThere) {
  const std::string a47(47, 'a');
  const std::string a46(46, 'a');
  const std::string a45(45, 'a');
  const std::string wide = "\xB9\xE6";  // one double-byte character
  const std::vector<TSplitCase> cases = {
      {"49 bytes stay whole", a47, {"1." + a47}},
      {"50 bytes split after 49", a47 + "b", {"1." + a47, "b"}},
      {"a double-byte character at byte 49 goes whole to the first line", a46 + wide + "d",
       {"1." + a46 + wide, "d"}},
      {"one ending at byte 49 stays there", a45 + wide + "e", {"1." + a45 + wide, "e"}},
      {"the second line holds 50 bytes at most", a47 + std::string(60, 'z'), {"1." + a47, std::string(50, 'z')}},
  };
  for (const TSplitCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::array<std::string, 15> rules;
    rules[0] = c.Text;
    const std::vector<std::string> lines = OrgRuleDisplayLines(rules);
    ASSERT_GE(lines.size(), c.Lines.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.Lines.size()), c.Lines);
    // The other fourteen numbers show without text.
    EXPECT_EQ(lines.size(), c.Lines.size() + 14);
    EXPECT_EQ(lines.back(), "15.");
  }
}

}  // namespace
