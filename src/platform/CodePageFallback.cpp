// TEMPORARY: a stand-in for the code page conversion until the real one lands.
// Delete this file before merging.
#include <iconv.h>

#include "platform/CodePage.h"

std::string ConvertCodePage(std::string_view text, int from, int to) {
  auto name = [](int cp) { return cp == CP_GBK ? "CP936" : cp == CP_BIG5 ? "CP950" : "UTF-8"; };
  iconv_t cd = iconv_open(name(to), name(from));
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  std::string in(text), out(text.size() * 4 + 8, '\0');
  char* ip = in.data();
  char* op = out.data();
  size_t il = in.size(), ol = out.size();
  while (il > 0 && iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) {
    ++ip;
    --il;
  }
  iconv_close(cd);
  out.resize(out.size() - ol);
  return out;
}
