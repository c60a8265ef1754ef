// textgrounds TABLE.cpp DUMP...
// Turns the dumps the roads write with WB_CONTRAST_DUMP into the demo's table of text
// places (tools/fixtures/demo/TextGroundsTable.cpp): each text a road measured on an
// interface picture of the demo, by picture, box and colour, with the window that
// wrote it; a text on its own back colour (the client paints both) and one on a
// picture the demo does not write are left out, and so are the places the writer's
// rule needs not know (NeededPlaces), judged on the pictures as the writers draw them
// before any ground. So the table comes out the same whether the dumps were taken
// with the grounds painted or not. Exit 0 when written, 1 on an unreadable dump or
// an unwritable table, 2 on bad arguments.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "fixtures/DemoGame.h"
#include "fixtures/demo/TextGrounds.h"

namespace {

using fixtures::TDumpedText;
using fixtures::TTextPlace;

std::string Hex(uint16_t Colour) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04X", Colour);
  return text;
}

// A place as one text: its key, box and colour.
std::string IdOf(const TTextPlace& P) {
  return std::string(P.Key) + "\t" + std::to_string(P.Left) + "," + std::to_string(P.Top) + "," +
         std::to_string(P.Right) + "," + std::to_string(P.Bottom) + "\t" + Hex(P.Colour);
}

auto Order(const TTextPlace& P) { return std::make_tuple(P.Key, P.Top, P.Left, P.Bottom, P.Right, P.Colour); }

std::string Table(const std::vector<TTextPlace>& Places, const std::map<std::string, std::string>& Windows) {
  std::ostringstream out;
  out << "// The places of the texts the demo's roads meet on its interface pictures, where a\n"
         "// ground is painted or might be (demo/TextGrounds.h). Written by tools/textgrounds\n"
         "// from a road dump (docs/development.md): rerun it after a window's layout or a\n"
         "// stand-in picture changes rather than editing these lines.\n"
         "#include \"fixtures/demo/TextGrounds.h\"\n\n"
         "namespace fixtures {\n";
  if (Places.empty()) {
    out << "\nstd::span<const TTextPlace> DemoTextPlaces() { return {}; }\n";
  } else {
    out << "namespace {\n\n// Picture, left, top, right, bottom, colour; up to two places of one picture a\n"
           "// line, the windows that write their texts after them.\n"
           "constexpr TTextPlace kPlaces[] = {\n";
    for (size_t i = 0; i < Places.size();) {
      std::string line = "   ";
      std::set<std::string> windows;
      for (size_t n = 0; n < 2 && i < Places.size() && (n == 0 || Places[i].Key == Places[i - 1].Key); ++n, ++i) {
        const TTextPlace& p = Places[i];
        const auto w = Windows.find(IdOf(p));
        windows.insert(w == Windows.end() ? "?" : w->second);
        line += " {\"" + std::string(p.Key) + "\", " + std::to_string(p.Left) + ", " + std::to_string(p.Top) + ", " +
                std::to_string(p.Right) + ", " + std::to_string(p.Bottom) + ", " + Hex(p.Colour) + "},";
      }
      std::string names;
      for (const std::string& w : windows) names += (names.empty() ? "" : ", ") + w;
      out << line << "  // " << names << "\n";
    }
    out << "};\n\n}  // namespace\n\nstd::span<const TTextPlace> DemoTextPlaces() { return kPlaces; }\n";
  }
  out << "\n}  // namespace fixtures\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: textgrounds TABLE.cpp DUMP...\n");
    return 2;
  }
  std::vector<TDumpedText> texts;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "textgrounds: cannot read %s\n", argv[i]);
      return 1;
    }
    const std::string dump((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (TDumpedText& t : fixtures::ReadTextDump(dump)) texts.push_back(std::move(t));
  }
  std::vector<fixtures::TMrgEntry> menu, menu2;
  std::string why;
  if (!fixtures::DemoInterfaceArt(menu, menu2, why)) {
    std::fprintf(stderr, "textgrounds: %s\n", why.c_str());
    return 1;
  }
  // Each place once, with the first window a dump names for it.
  std::vector<TTextPlace> places;
  std::map<std::string, std::string> windows;
  for (const TDumpedText& t : texts) {
    if (t.BackColour != 0) continue;
    TTextPlace p = t.Place;
    p.Key = t.Key;
    if (windows.emplace(IdOf(p), t.Window).second) places.push_back(p);
  }
  std::vector<TTextPlace> needed;
  for (std::vector<fixtures::TMrgEntry>* archive : {&menu, &menu2})
    for (const TTextPlace& p : fixtures::NeededPlaces(*archive, places)) needed.push_back(p);
  std::sort(needed.begin(), needed.end(), [](const TTextPlace& a, const TTextPlace& b) { return Order(a) < Order(b); });
  needed.erase(std::unique(needed.begin(), needed.end(),
                           [](const TTextPlace& a, const TTextPlace& b) { return Order(a) == Order(b); }),
               needed.end());
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << Table(needed, windows);
  if (!out.flush()) {
    std::fprintf(stderr, "textgrounds: cannot write %s\n", argv[1]);
    return 1;
  }
  std::fprintf(stderr, "textgrounds: %zu texts read, %zu places, %zu kept\n", texts.size(), places.size(),
               needed.size());
  return 0;
}
