#pragma once
// Ini files with the rules the game's settings files are written to:
//  - "[name]" starts a section; "key=value" lines belong to the section above them;
//    lines starting with ';' and lines without '=' are no keys.
//  - Sections and keys are found without regard to ASCII case; the first matching
//    section is the only one looked at, and in it the first matching key wins.
//  - Keys and values are trimmed; a value enclosed in a pair of matching quotes
//    ("..." or '...') loses them.
// Every call reads the file afresh; every write goes to the file at once and leaves
// all other lines byte for byte as they were (their line breaks included). A missing
// file reads as empty; the first write creates it.
#include <string>
#include <string_view>

class TStringList;

class TIniFile {
 public:
  explicit TIniFile(std::string fileName) : FFileName(std::move(fileName)) {}
  const std::string& FileName() const { return FFileName; }

  std::string ReadString(std::string_view section, std::string_view ident, std::string_view def) const;
  // Decimal, or hex with "$" or "0x", with an optional sign; anything else (and a
  // missing key) gives def.
  int ReadInteger(std::string_view section, std::string_view ident, int def) const;
  // An integer other than 0 is true.
  bool ReadBool(std::string_view section, std::string_view ident, bool def) const;
  // Clears strings and fills it with "key=value" for each key of the section (each
  // key once, with the value a read would give).
  void ReadSectionValues(std::string_view section, TStringList& strings) const;
  // True when the section holds at least one key.
  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view ident) const;

  // Replace the first matching key's line (the key keeps its spelling in the file,
  // the value is written as given), or add the key after the last non-blank
  // line of the section, or add the section with the key at the end of the file.
  // False when the file cannot be written or a name holds a line break (or '=' in a
  // key, ']' in a section), which would corrupt the file, or when the key starts with
  // ';' or '[' (a comment or a section header, never read back as a key).
  bool WriteString(std::string_view section, std::string_view ident, std::string_view value);
  bool WriteInteger(std::string_view section, std::string_view ident, int value);
  bool WriteBool(std::string_view section, std::string_view ident, bool value);
  // Removes every section of that name with its lines.
  bool EraseSection(std::string_view section);
  // Removes the key's lines from the section a read looks at.
  bool DeleteKey(std::string_view section, std::string_view ident);
  // Writes already went through; kept for the callers that flush.
  void UpdateFile() {}

 private:
  std::string FFileName;
};
