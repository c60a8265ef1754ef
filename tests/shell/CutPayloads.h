#pragma once
// Server messages cut short, as a broken or hostile server sends them: a cut that
// leaves out a field the handler reads is refused with one error-log line naming the
// message, a cut the handler takes as whole (a text running to the
// end, an optional tail) logs nothing, and the whole message logs nothing. No cut
// writes anything else to the log. The test's own logs are opened for the check.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/ErrorLogCapture.h"

inline int ErrorLogLines() {
  const std::string text = TErrorLogCapture::Text();
  int n = 0;
  for (size_t p = text.find('\n'); p != std::string::npos; p = text.find('\n', p + 1)) ++n;
  return n;
}

inline std::string LastErrorLogLine() {
  const std::string text = TErrorLogCapture::Text();
  const size_t end = text.find_last_not_of("\r\n");
  if (end == std::string::npos) return std::string();
  const size_t start = text.find_last_of('\n', end);
  const size_t from = start == std::string::npos ? 0 : start + 1;
  return text.substr(from, end + 1 - from);
}

// Handle puts one payload of the message Code through the client, as the test's stage
// dispatches it. Returns how many cuts were
// refused, so that a test can tell that its messages were read at all.
inline int ExpectCutsRefusedOrWhole(uint8_t Code, const std::vector<std::string>& Messages,
                                    const std::function<void(const std::string&)>& Handle) {
  TErrorLogCapture logs;
  int refused = 0;
  for (const std::string& m : Messages) {
    const std::string named = "server message " + std::to_string(Code) + ",";
    for (size_t n = 0; n <= m.size(); ++n) {
      SCOPED_TRACE(testing::Message() << "sub-code " << int(static_cast<uint8_t>(m[0])) << " cut at " << n);
      const int before = ErrorLogLines();
      Handle(m.substr(0, n));
      const int lines = ErrorLogLines() - before;
      if (n == m.size()) {
        EXPECT_EQ(lines, 0) << LastErrorLogLine();
      } else if (lines > 0) {
        EXPECT_EQ(lines, 1) << TErrorLogCapture::Text();
        EXPECT_NE(LastErrorLogLine().find(named), std::string::npos) << LastErrorLogLine();
        ++refused;
      }
    }
  }
  return refused;
}
