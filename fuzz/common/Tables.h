#pragma once
// What the table targets share: files as parts of the input, written into the data
// folder or left missing, and a headless host whose message boxes each run starts
// without.
#include <memory>
#include <string>

#include "common/FuzzTarget.h"
#include "platform/HostNull.h"

namespace fuzz {

// Writes rel (POSIX) from the next part of the input, or removes it when `present` is
// false; the bytes written.
inline std::string FileFromInput(TInput& in, const std::string& rel, bool present) {
  const std::string bytes = in.Part();
  if (present) TScratch::Get().Put(rel, bytes);
  else TScratch::Get().Remove(rel);
  return present ? bytes : std::string();
}

// A fresh headless host for one run (its message-box record would grow for ever).
class TRunHost {
 public:
  TRunHost() : FHost(std::make_unique<THostNull>()) { SetHost(FHost.get()); }
  ~TRunHost() { SetHost(nullptr); }
  THostNull& Host() { return *FHost; }

 private:
  std::unique_ptr<THostNull> FHost;
};

}  // namespace fuzz
