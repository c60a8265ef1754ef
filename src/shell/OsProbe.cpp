#include "shell/OsProbe.h"

#include "platform/Machine.h"

uint8_t OsKindOf(const TOsVersion& v) {
  if (!v.Known) return 0;
  if (v.Major == 5 && v.Minor == 0) return v.Workstation ? 4 : 5;
  if (v.Major == 5 && v.Minor == 1) return 6;
  if (v.Major == 6) {
    switch (v.Minor) {
      case 0: return v.Workstation ? 11 : 12;
      case 1: return v.Workstation ? 14 : 13;
      case 2: return v.Workstation ? 15 : 16;
      case 3: return v.Workstation ? 17 : 0;
      default: break;
    }
  }
  return 0;
}

uint8_t GetOsKind() {
  // The platform reports no version of that family: kind 0, like every system the
  // start-up does not treat specially.
  return ::PlatformOsKind();
}
