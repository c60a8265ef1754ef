#pragma once
// The text helpers of the scenario reader (Scenario.cpp and the readers of its
// sections): trimmed lines, numbers in a range, words, the seven attributes, the
// session seed and UTF-8 values to GBK within a byte limit.
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "devserver/Scenario.h"
#include "platform/CodePage.h"

namespace scenario_text {

inline std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

inline bool ParseNumber(const std::string& text, long long lo, long long hi, long long& out) {
  if (text.empty() || text.size() > 12) return false;
  size_t i = 0;
  bool negative = false;
  if (text[0] == '-') {
    negative = true;
    i = 1;
  }
  if (i == text.size()) return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  if (negative) v = -v;
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

inline std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

inline bool ParseAttributes(const std::string& text, TAttributes& out) {
  const std::vector<std::string> w = Words(text);
  if (w.size() != out.size()) return false;
  for (size_t i = 0; i < w.size(); ++i) {
    long long v = 0;
    if (!ParseNumber(w[i], 0, 255, v)) return false;
    out[i] = static_cast<uint8_t>(v);
  }
  return true;
}

inline bool ParseSeed(const std::string& text, std::array<uint8_t, 4>& out) {
  const std::vector<std::string> w = Words(text);
  if (w.size() != out.size()) return false;
  for (size_t i = 0; i < w.size(); ++i) {
    if (w[i].empty() || w[i].size() > 2 || w[i].find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      return false;
    out[i] = static_cast<uint8_t>(std::stoi(w[i], nullptr, 16));
  }
  return true;
}

// A text of the file as the client will get it; false when it has no GBK form or
// does not fit the one-byte lengths of the messages that carry it.
// A refused text leaves out as it was: a line reported as an error changes nothing.
inline bool ToGbk(const std::string& utf8, size_t maxBytes, std::string& out) {
  std::string gbk = Utf8ToGbk(utf8);
  if (GbkToUtf8(gbk) != utf8 || gbk.size() > maxBytes) return false;
  out = std::move(gbk);
  return true;
}
}  // namespace scenario_text

// One key of an [account] or a [walker] section (ScenarioKeys.cpp): false when the key
// is unknown or its value does not fit.
bool ReadScenarioAccountKey(TScenarioAccount& a, const std::string& key, const std::string& value);
bool ReadScenarioWalkerKey(TScenarioWalker& w, const std::string& key, const std::string& value);
