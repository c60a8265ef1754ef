#pragma once
// What a test's requests put on the connection, and bytes written as hex.
#include <sstream>
#include <string>
#include <vector>

#include "net/Commute.h"

namespace sender_test {

// "07 01 'abc 00": hex bytes, and words after a quote as their ASCII text.
inline std::string Hex(const std::string& text) {
  std::istringstream in(text);
  std::string out, token;
  while (in >> token) {
    if (token[0] == '\'') out += token.substr(1);
    else out.push_back(static_cast<char>(std::stoi(token, nullptr, 16)));
  }
  return out;
}

inline std::string ToHex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  for (unsigned char c : bytes) {
    if (!s.empty()) s += ' ';
    s += digits[c >> 4];
    s += digits[c & 15];
  }
  return s;
}

// Everything queued on the connection since the last call, priority messages first.
inline std::vector<std::string> TakeQueued(Twb_Commute& commute) {
  std::vector<std::string> out(commute.FPriorityQueue.begin(), commute.FPriorityQueue.end());
  out.insert(out.end(), commute.FNormalQueue.begin(), commute.FNormalQueue.end());
  commute.FPriorityQueue.clear();
  commute.FNormalQueue.clear();
  return out;
}

}  // namespace sender_test
