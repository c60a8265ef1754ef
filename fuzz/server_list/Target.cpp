// The server list: a file of any bytes read into its lines (never more than the
// list's limit, each as the plain line split gives it), then both name look-ups of
// an address taken from the input, against plain walks of their rules.
//
// Input: the address as a part, then the file's text.
#include <algorithm>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "engine/util/ServerList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietPathWarnings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  fuzz::TInput in(data, size);
  const std::string address = in.Part();
  const std::string text = in.Rest();
  fuzz::TScratch::Get().Put("server.ini", text);
  const std::vector<std::string> lines = ReadServerList(fuzz::TScratch::Get().ClientName("server.ini"));
  std::vector<std::string> plain = fuzz::Lines(text);
  if (plain.size() > kServerListMaxLines) plain.resize(kServerListMaxLines);
  FUZZ_CHECK(lines == plain);

  // By fields: the name of the first line whose address field is exactly the address.
  std::string field;
  for (const std::string& l : lines) {
    const size_t star = l.find('*');
    std::string rest = star == std::string::npos ? l : l.substr(star + 1);
    const size_t next = rest.find('*');
    if (next != std::string::npos) rest.resize(next);
    if (rest == address) {
      field = star == std::string::npos ? std::string() : l.substr(0, star);
      break;
    }
  }
  FUZZ_CHECK(ServerNameOfAddress(lines, address) == field);
  // By position: in the first line holding the address, what stands before the byte
  // in front of it (nothing at the start of the line or right behind one byte).
  std::string position;
  if (!address.empty())
    for (const std::string& l : lines) {
      const size_t at = l.find(address);
      if (at == std::string::npos) continue;
      if (at >= 2) position = l.substr(0, at - 1);
      break;
    }
  FUZZ_CHECK(ServerNameBeforeAddress(lines, address) == position);
  // The ranking's server rows: one a line, the name before the first "*" cut to 5 bytes.
  const std::vector<std::string> tags = ServerTagsOf(lines);
  FUZZ_CHECK(tags.size() == lines.size());
  for (size_t k = 0; k < tags.size(); ++k) {
    const size_t star = lines[k].find('*');
    FUZZ_CHECK(tags[k] == (star == std::string::npos ? std::string() : lines[k].substr(0, std::min<size_t>(star, 5))));
  }
  return 0;
}
