// The server list: its lines, the names of addresses by field and by position, and
// lists damaged in every way a text file can be.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/ServerList.h"
#include "support/Mutations.h"
#include "support/TempFolder.h"

namespace {

using TLines = std::vector<std::string>;

TEST(ServerList, ReadsItsLinesUpToTheLimit) {
  TTempFolder folder;
  EXPECT_TRUE(ReadServerList(folder.Client("server.ini")).empty());  // no list: no lines
  folder.Put("server.ini", "a*1\r\nb*2\rc*3\n\nd*4");
  ClearPathCache();  // written behind the resolver's back
  EXPECT_EQ(ReadServerList(folder.Client("SERVER.INI")), (TLines{"a*1", "b*2", "c*3", "", "d*4"}));

  std::string many;
  for (int i = 0; i < 10'005; ++i) many += "s" + std::to_string(i) + "*10.0.0." + std::to_string(i) + "\r\n";
  folder.Put("big.ini", many);
  ClearPathCache();
  const TLines lines = ReadServerList(folder.Client("big.ini"));
  ASSERT_EQ(lines.size(), kServerListMaxLines);
  EXPECT_EQ(lines.back(), "s10000*10.0.0.10000");
  EXPECT_EQ(ServerNameOfAddress(lines, "10.0.0.10001"), "");  // past the limit: unknown
}

TEST(ServerList, NamesByField) {
  const TLines lines = {"东区*10.0.0.1*x", "西区*10.0.0.2", "重复*10.0.0.2", "10.0.0.3", "*10.0.0.4"};
  EXPECT_EQ(ServerNameOfAddress(lines, "10.0.0.1"), "东区");
  EXPECT_EQ(ServerNameOfAddress(lines, "10.0.0.2"), "西区");  // the first line wins
  EXPECT_EQ(ServerNameOfAddress(lines, "10.0.0.3"), "");      // a line without "*" has no name
  EXPECT_EQ(ServerNameOfAddress(lines, "10.0.0.4"), "");
  EXPECT_EQ(ServerNameOfAddress(lines, "10.0.0"), "");        // the whole field must match
  EXPECT_EQ(ServerNameOfAddress({}, "10.0.0.1"), "");
}

TEST(ServerList, NamesByPosition) {
  struct TCase {
    TLines lines;
    const char* address;
    const char* name;
  };
  const TCase cases[] = {
      {{"东区*10.0.0.1*x"}, "10.0.0.1", "东区"},
      {{"a#10.0.0.1"}, "10.0.0.1", "a"},                  // any separator byte
      {{"*10.0.0.1"}, "10.0.0.1", ""},                    // at position 2: no name
      {{"10.0.0.1*x", "b*10.0.0.1"}, "10.0.0.1", ""},     // at position 1 of the first line containing it
      {{"a*10.0.0.9", "b*10.0.0.1"}, "10.0.0.1", "b"},
      {{"a*10.0.0.9"}, "10.0.0.1", ""},                   // not in the list
      {{"a*10.0.0.1"}, "", ""},                           // no address
      {{}, "10.0.0.1", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(ServerNameBeforeAddress(c.lines, c.address), c.name) << c.address;
}

TEST(HostileInputTest, ServerList) {
  TTempFolder folder;
  const std::string valid = "东区*10.0.0.1*x\r\n西区*10.0.0.2\r\n10.0.0.3\r\n**\r\n*10.0.0.4*\r\n";
  const mutations::TPlan plan;
  mutations::ForEachMutant(valid, {}, plan, [&](const std::string& bytes, const std::string& what) {
    folder.Put("server.ini", bytes);
    ClearPathCache();
    const TLines lines = ReadServerList(folder.Client("server.ini"));
    ASSERT_LE(lines.size(), kServerListMaxLines) << what;
    for (const std::string& line : lines) ASSERT_EQ(line.find_first_of("\r\n"), std::string::npos) << what;
    for (const char* address : {"10.0.0.1", "10.0.0.2", "10.0.0.4", "*", ""}) {
      // A name is always the front of some line, and the field rule's never holds "*".
      const std::string byField = ServerNameOfAddress(lines, address);
      const std::string byPosition = ServerNameBeforeAddress(lines, address);
      EXPECT_EQ(byField.find('*'), std::string::npos) << what;
      bool fronts = byPosition.empty();
      for (const std::string& line : lines) fronts = fronts || line.rfind(byPosition, 0) == 0;
      EXPECT_TRUE(fronts) << what;
    }
  });
  // Lines of bare breaks, zero bytes and one very long line.
  folder.Put("server.ini", std::string(30'000, '\n') + std::string(5, '\0') + "*" + std::string(1 << 20, 'x'));
  EXPECT_EQ(ReadServerList(folder.Client("server.ini")).size(), kServerListMaxLines);
  folder.Put("server.ini", std::string(3, '\0') + "*" + std::string(1 << 20, 'x') + "\r");
  const TLines longLine = ReadServerList(folder.Client("server.ini"));
  ASSERT_EQ(longLine.size(), 1u);
  EXPECT_EQ(ServerNameBeforeAddress(longLine, "xx"), std::string(3, '\0'));
}

}  // namespace
