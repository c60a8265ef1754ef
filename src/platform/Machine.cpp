/*
 * Answers questions about the machine from Linux system calls, one environment variable and fixed
 * values. The functions are independent of each other, except that SetAvailableMemoryProbe
 * replaces the source AvailableMemoryBytes reads from.
 */
#include "platform/Machine.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/sysinfo.h>

#include <cstdlib>

#if defined(__i386__)
#include <cpuid.h>
#endif

namespace {
constexpr uint64_t kDefaultVideoMemoryKb = 64 * 1024;
TMemoryProbe gMemoryProbe = nullptr;
}  // namespace

uint64_t PhysicalMemoryBytes() {
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  // totalram counts units of mem_unit bytes. It is widened before the multiplication so that the
  // product is formed in 64 bits.
  return static_cast<uint64_t>(info.totalram) * (info.mem_unit ? info.mem_unit : 1);
}

uint64_t AvailableMemoryBytes() {
  if (gMemoryProbe) return gMemoryProbe();
  struct sysinfo info {};
  if (sysinfo(&info) != 0) return 0;
  const uint64_t unit = info.mem_unit ? info.mem_unit : 1;
  // Memory used for buffers counts as available too.
  return (static_cast<uint64_t>(info.freeram) + info.bufferram + info.freeswap) * unit;
}

void SetAvailableMemoryProbe(TMemoryProbe Probe) { gMemoryProbe = Probe; }

uint64_t FreeVideoMemoryBytes() {
  uint64_t kb = kDefaultVideoMemoryKb;
  if (const char* env = std::getenv("WB_VIDEO_MEMORY_KB"); env && *env) {
    char* end = nullptr;
    // strtoull would also accept leading blanks and a sign, hence the test of the first character.
    // "12k" fails because end stops at 'k', and the upper limit keeps kb * 1024 from overflowing.
    const unsigned long long value = std::strtoull(env, &end, 10);
    // Only a plain decimal number counts; anything else keeps the default.
    if (*end == '\0' && env[0] >= '0' && env[0] <= '9' && value <= UINT64_MAX / 1024) kb = value;
  }
  return kb * 1024;
}

bool CpuHasMmx() {
#if defined(__x86_64__)
  return true;
#elif defined(__i386__)
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
  return (edx & bit_MMX) != 0;
#else
  return true;
#endif
}

uint8_t PlatformOsKind() { return 0; }

std::vector<std::string> GetLocalIPv4Addresses() {
  std::vector<std::string> addresses, loopback;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return addresses;
  for (const ifaddrs* it = list; it; it = it->ifa_next) {
    // An interface without an address has a null ifa_addr, so that is tested before the family is
    // read.
    if (!it->ifa_addr || it->ifa_addr->sa_family != AF_INET || !(it->ifa_flags & IFF_UP)) continue;
    const auto* in = reinterpret_cast<const sockaddr_in*>(it->ifa_addr);
    char text[INET_ADDRSTRLEN] = {};
    if (!inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) continue;
    ((it->ifa_flags & IFF_LOOPBACK) ? loopback : addresses).emplace_back(text);
  }
  freeifaddrs(list);
  return addresses.empty() ? loopback : addresses;
}

int DisplayBitDepth() { return 16; }
