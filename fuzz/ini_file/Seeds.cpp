/*
 * Feeds the ini target a small file and then a chain of steps, each working on what the earlier
 * ones left on disk.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

FUZZ_SEEDS(ini_file) {
  // Mixes CRLF, LF and lone CR breaks and opens [Main] twice, so edits meet a section in two
  // places.
  const std::string file = "[Main]\r\nDec=42\r\nHex=$1F\r\nQ=\"x\"\r\n;c=1\r\n[Other]\nK = 'v' \n[Main]\rLater=1\r\n";
  auto step = [](char op, const std::string& s, const std::string& k, const std::string& v) {
    return std::string(1, op) + fuzz::Part(s) + fuzz::Part(k) + fuzz::Part(v);
  };
  // Operation 1 writes the value's length minus 5, so "abc" stores -2.
  seeds.Add("sections", fuzz::Part(file) + step(0, "Main", "New", " 7 ") + step(1, "other", "k", "abc") +
                            step(4, "MAIN", "", "") + step(2, "Main", "dec", "") + step(5, "Main", "Hex", "") +
                            step(3, "Other", "", "") + step(0, "Fresh", "Key", "\"quoted\""));
  // The last line has no break, so a line added after it must not run into x=1.
  seeds.Add("no_break_at_end", fuzz::Part("[A]\nx=1") + step(0, "A", "y", "2") + step(0, "B", "z", "3"));
  seeds.Add("empty", fuzz::Part("") + step(0, "ChineseTranslate", "ChineseType", "1") + step(5, "ChineseTranslate", "ChineseType", ""));
  seeds.Add("odd_names", fuzz::Part("[ S ]\r\n k =v\r\n") + step(0, " S ", " k ", "w") + step(0, "S", ";k", "1") +
                             step(0, "S", "[k", "1") + step(0, "S]", "k", "1") + step(0, "S", "k=", "1"));
}
