#pragma once
// What the local game server plays: one small text file (UTF-8, "key = value" lines
// under [sections], '#' starts a comment) with the accounts it knows and their
// characters, the attribute rolls of character creation, and the map and walkers a
// character meets in the world. Tests and the demo share the file. Texts go out as
// GBK.
//
//   [server]   seed = 4 hex bytes (random per login when absent), kind = 1..4,
//              unknown_accounts = new | refuse, taken_names = a, b, ...,
//              checksum_request = 0..255 (after an accepted login, ask for the
//              data-file checksums of that kind; not asked when absent)
//   [creation] base = 7 numbers, roll = 7 numbers (one line per roll, used in turn)
//   [account NAME]  password, character, id, attributes = 7 numbers, text,
//              figure = the character's figure code (1 when absent)
//   [map]      number, x, y
//   [scene]    number, x, y: the element scene that a map change (code 8) moves the
//              character to, and where
//   [walker]   name, id, x, y, say, figure (1 when absent)
//
// An account without a password sets its passwords first; one without a character
// creates one; one with both enters the world.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using TAttributes = std::array<uint8_t, 7>;

struct TScenarioAccount {
  std::string Name;       // as the login normalises it: no spaces, lower case
  std::string Password;   // the same; empty while the account has none
  std::string SecondPassword;
  std::string Character;  // GBK; empty: no character yet
  std::string Text;       // GBK; the second text of the login answer
  TAttributes Attributes{};
  uint32_t Id = 0;
  uint8_t Figure = 1;     // the body figure code (bit 7 female)
  bool HasPassword() const { return !Password.empty(); }
  bool HasCharacter() const { return !Character.empty(); }
};

struct TScenarioWalker {
  std::string Name;  // GBK
  uint32_t Id = 0;
  int X = 0;
  int Y = 0;
  std::string Say;   // GBK
  uint8_t Figure = 1;
};

struct TScenario {
  std::optional<std::array<uint8_t, 4>> Seed;
  int Kind = 1;
  bool CreateUnknownAccounts = true;
  std::vector<std::string> TakenNames;  // GBK
  std::optional<uint8_t> ChecksumKind;
  TAttributes Base{5, 5, 5, 5, 5, 5, 5};
  std::vector<TAttributes> Rolls;
  std::vector<TScenarioAccount> Accounts;
  int Map = 1305;
  int MapX = 0;
  int MapY = 0;
  int Scene = 0;  // 0: none
  int SceneX = 0;
  int SceneY = 0;
  std::vector<TScenarioWalker> Walkers;

  // The account of a login name (normalised as the client does), or null.
  TScenarioAccount* FindAccount(const std::string& name);
  // Whether a character name is taken: listed as taken or some account's character.
  bool NameTaken(const std::string& gbkName) const;
  // An id no account or walker uses.
  uint32_t FreeId() const;
};

// The client's normalisation of account texts: spaces removed, ASCII letters lower-cased.
std::string NormalizeLoginText(const std::string& text);

// Reads a scenario; every line that cannot be used adds an error ("line N: why") and
// is skipped, so a caller can refuse a scenario with errors.
TScenario ReadScenario(const std::string& utf8Text, std::vector<std::string>& errors);
// Reads the file; an unreadable file is one error.
TScenario ReadScenarioFile(const std::string& path, std::vector<std::string>& errors);
