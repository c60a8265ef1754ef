#include "features/sects/SectWindows.h"

namespace {
TSectWindows& Unbuilt() {
  static TSectWindows windows;
  return windows;
}
TSectWindows* g_Windows = nullptr;
}  // namespace

TSectWindows& SectWindows() { return g_Windows ? *g_Windows : Unbuilt(); }
void SetSectWindows(TSectWindows* Windows) { g_Windows = Windows; }
