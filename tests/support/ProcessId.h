#pragma once
// The id of this test process, for the names of what it keeps apart from the test
// processes that run beside it ("0" where it cannot be read).
#include <filesystem>
#include <string>
#include <system_error>

inline std::string ProcessId() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self", ec);
  return ec ? std::string("0") : self.filename().string();
}
