#pragma once
// Classifies the running system into the small number the start-up uses to tell a
// few systems apart in full-screen mode. On this platform there is no such system,
// so the live answer is 0; the table stays for versions given by hand.
#include <cstdint>

struct TOsVersion {
  bool Known = false;        // the version could be read
  int Major = 0;
  int Minor = 0;
  bool Workstation = false;  // product type 1
};

uint8_t OsKindOf(const TOsVersion& version);
uint8_t GetOsKind();
