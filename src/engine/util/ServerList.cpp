/*
 * Reads the server list into lines and answers name lookups on them. Each lookup works only on the
 * lines it is given: nothing is cached, so one read can serve several lookups, and a changed file
 * shows only after another ReadServerList. One lookup compares whole address fields, the other
 * searches for the address as a substring.
 */
#include "engine/util/ServerList.h"

#include <algorithm>

#include "engine/Folders.h"
#include "platform/Streams.h"
#include "platform/TextFile.h"

std::string ServerListFileName() { return wb_ProgramFolder + "server.ini"; }

std::vector<std::string> ReadServerList(const std::string& fileName) {
  std::vector<std::string> lines;
  try {
    TTextFileReader file(fileName);
    std::string line;
    while (lines.size() < kServerListMaxLines && file.ReadLine(line)) lines.push_back(line);
  } catch (const EStreamError&) {
    // No list: no server has a name.
    lines.clear();
  }
  return lines;
}

std::string ServerNameOfAddress(const std::vector<std::string>& lines, std::string_view address) {
  for (const std::string& text : lines) {
    const std::string_view line(text);
    const size_t star = line.find('*');
    const std::string_view name = star == std::string_view::npos ? std::string_view() : line.substr(0, star);
    std::string_view rest = star == std::string_view::npos ? line : line.substr(star + 1);
    // Without a second star find gives npos and substr keeps the rest whole; "Abc*host*7" leaves
    // "host".
    rest = rest.substr(0, rest.find('*'));
    if (rest == address) return std::string(name);
  }
  return std::string();
}

std::string ServerNameBeforeAddress(const std::vector<std::string>& lines, std::string_view address) {
  if (address.empty()) return std::string();
  for (const std::string& line : lines) {
    // For "Abc*host" and the address "host", at is 4 and the name is the first 3 bytes, "Abc".
    const size_t at = line.find(address);
    if (at == std::string::npos) continue;
    // The name ends one byte before the address: that byte is the separator.
    return at >= 2 ? line.substr(0, at - 1) : std::string();
  }
  return std::string();
}

std::vector<std::string> ServerTagsOf(const std::vector<std::string>& lines) {
  constexpr size_t kTagBytes = 5;
  std::vector<std::string> tags;
  tags.reserve(lines.size());
  for (const std::string& line : lines) {
    const size_t star = line.find('*');
    // A line without a star still pushes an entry, so a tag's index is its line's index.
    tags.push_back(star == std::string::npos ? std::string() : line.substr(0, std::min(star, kTagBytes)));
  }
  return tags;
}
