// The scenario's files: the demo's and the feature families' it includes.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "devserver/Scenario.h"

namespace {

// A line of a scenario file and where it was written.
struct TScenarioLine {
  std::string Text;
  std::string File;
  int Line = 0;
};

constexpr int kMostIncludeDepth = 4;
constexpr std::streamsize kLargestScenarioFile = 1 << 20;

// The lines of the file at path, an "include FILE" line replaced by that file's lines
// (FILE relative to the including file's folder, inside it). False, with the error,
// when a file cannot be read or an include is refused.
bool ReadScenarioLines(const std::string& path, int depth, std::vector<TScenarioLine>& out,
                       std::vector<std::string>& errors) {
  std::ifstream f(path, std::ios::binary);
  std::string text;
  if (f) {
    text.resize(static_cast<size_t>(kLargestScenarioFile) + 1);
    f.read(text.data(), kLargestScenarioFile + 1);
    text.resize(static_cast<size_t>(f.gcount()));
  }
  if (!f && !f.eof()) {
    errors.push_back("cannot read " + path);
    return false;
  }
  if (text.size() > static_cast<size_t>(kLargestScenarioFile)) {
    errors.push_back(path + " is larger than a scenario file may be");
    return false;
  }
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // "include FILE": the first two words of the line before any comment.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string first, name, more;
    words >> first >> name >> more;
    if (first != "include") {
      out.push_back({line, path, lineNo});
      continue;
    }
    const std::string where = path + " line " + std::to_string(lineNo) + ": ";
    if (name.empty() || !more.empty() || name.front() == '/' || name.find("..") != std::string::npos) {
      errors.push_back(where + "an include names one file beside or below the scenario");
      return false;
    }
    if (depth >= kMostIncludeDepth) {
      errors.push_back(where + "includes nested too deep");
      return false;
    }
    if (!ReadScenarioLines(folder + name, depth + 1, out, errors)) return false;
  }
  return true;
}

}  // namespace

TScenario ReadScenarioFile(const std::string& path, std::vector<std::string>& errors) {
  std::vector<TScenarioLine> lines;
  if (!ReadScenarioLines(path, 0, lines, errors)) return {};
  std::string text;
  for (const TScenarioLine& l : lines) text += l.Text + "\n";
  std::vector<std::string> found;
  TScenario s = ReadScenario(text, found);
  // The errors name the file and line the text was written on.
  for (std::string& e : found) {
    size_t n = 0;
    if (e.rfind("line ", 0) == 0) n = static_cast<size_t>(std::strtoul(e.c_str() + 5, nullptr, 10));
    if (n >= 1 && n <= lines.size()) {
      const std::string rest = e.substr(e.find(':'));
      e = lines[n - 1].File + " line " + std::to_string(lines[n - 1].Line) + rest;
    }
    errors.push_back(e);
  }
  return s;
}
