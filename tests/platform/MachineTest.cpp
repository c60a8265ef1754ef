/*
 * Checks what the platform layer reports about the machine, and that opening a URL is passed on to
 * the installed host. Values that differ between machines are tested by bounds or form, the others
 * by exact value.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/HostNull.h"
#include "platform/Machine.h"
#include "platform/Url.h"

namespace {

TEST(MachineTest, PhysicalMemoryIsReported) {
  EXPECT_GT(PhysicalMemoryBytes(), 16ull * 1024 * 1024);
}

TEST(MachineTest, VideoMemoryIsConfiguredAndOverridable) {
  const char* old = std::getenv("WB_VIDEO_MEMORY_KB");
  // The value is copied because setenv and unsetenv may invalidate the pointer that getenv
  // returned.
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  // The variable counts kilobytes: "2400" gives 2400 * 1024 = 2457600 bytes. "0" is a valid
  // answer, while unset, empty, negative or partly numeric text falls back to 64 MiB.
  struct {
    const char* Value;
    uint64_t Bytes;
  } cases[] = {
      {nullptr, 64ull << 20}, {"2400", 2400ull * 1024}, {"0", 0}, {"6301", 6301ull * 1024},
      {"12abc", 64ull << 20}, {"-5", 64ull << 20},      {"", 64ull << 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Value ? c.Value : "(unset)");
    if (c.Value) setenv("WB_VIDEO_MEMORY_KB", c.Value, 1);
    else unsetenv("WB_VIDEO_MEMORY_KB");
    EXPECT_EQ(FreeVideoMemoryBytes(), c.Bytes);
  }
  if (saved) setenv("WB_VIDEO_MEMORY_KB", saved->c_str(), 1);
  else unsetenv("WB_VIDEO_MEMORY_KB");
}

TEST(MachineTest, LocalAddressesAreDottedQuadsWithLoopbackOnlyAsLastResort) {
  const auto addresses = GetLocalIPv4Addresses();
  ASSERT_FALSE(addresses.empty());  // the loopback interface at least
  for (const auto& a : addresses) {
    unsigned b[4];
    char tail;
    EXPECT_EQ(std::sscanf(a.c_str(), "%u.%u.%u.%u%c", &b[0], &b[1], &b[2], &b[3], &tail), 4) << a;
    if (a.rfind("127.", 0) == 0) {
      EXPECT_EQ(addresses.size(), 1u) << "loopback beside others";
    }
  }
}

TEST(MachineTest, FixedAnswersOfThisPlatform) {
#if defined(__x86_64__)
  EXPECT_TRUE(CpuHasMmx());
#endif
  EXPECT_EQ(PlatformOsKind(), 0);
  EXPECT_EQ(DisplayBitDepth(), 16);
}

TEST(UrlTest, OpenUrlReachesTheHost) {
  THostNull host;
  SetHost(&host);
  OpenURL("http://example.invalid/page?id=1");
  // An empty URL must not reach the host, hence the single entry below.
  OpenURL("");
  SetHost(nullptr);
  ASSERT_EQ(host.OpenedUrls().size(), 1u);
  EXPECT_EQ(host.OpenedUrls()[0], "http://example.invalid/page?id=1");
}

}  // namespace
