/*
 * Two unowned pointers are consulted on every call, so clearing the installed set uncovers the
 * built set again.
 */
#include "features/sects/SectWindows.h"

namespace {
TSectWindows& Unbuilt() {
  static TSectWindows windows;
  return windows;
}
TSectWindows* g_Windows = nullptr;
TSectWindows* g_Built = nullptr;
}  // namespace

TSectWindows& SectWindows() { return g_Windows ? *g_Windows : g_Built ? *g_Built : Unbuilt(); }
void SetBuiltSectWindows(TSectWindows* Windows) { g_Built = Windows; }
void SetSectWindows(TSectWindows* Windows) { g_Windows = Windows; }
