#pragma once
// A byte string written as numbers: ByteString({0x07, 0x01, 100, 0}).
#include <initializer_list>
#include <string>

inline std::string ByteString(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}
