#pragma once
// The saved-mail file: the last ten mails the player sent, kept per character so that
// their text can be taken up again in a new letter. "prlfile\qv" + the character id in
// ten digits + "_mail.lst" in the data folder: a u16 count, then per mail a 256-byte
// title field and a 256-byte body field, each a length byte and its text. The body's
// bytes are scrambled on disk; the title's are not.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mail {

inline constexpr size_t kSavedMailLimit = 10;
inline constexpr size_t kSavedFieldBytes = 256;

// One saved mail as stored: the title unchanged, the body still scrambled.
struct TSavedMail {
  std::string Title, Body;
  bool operator==(const TSavedMail&) const = default;
};

struct TSavedMailFile {
  std::vector<TSavedMail> Mails;  // oldest first, at most ten
  // Why the file could not be taken as it says (a count above ten, a record cut
  // short); empty for a sound file.
  std::string Damage;
};

// Byte k of the text (from 1) exclusive-or'd with (k x 7) mod 23: the same call
// scrambles and unscrambles.
std::string ScrambleSavedMailText(std::string_view Text);

// The file's names for a character, under Folder (the data folder, with its "\"):
// the ten-digit name and the eleven-digit name of older clients.
std::string SavedMailFileName(const std::string& Folder, uint32_t Id);
std::string OldSavedMailFileName(const std::string& Folder, uint32_t Id);

// The whole records of the file's bytes, at most ten; a damaged file keeps what can be
// read and says why.
TSavedMailFile ReadSavedMailBytes(std::string_view Bytes);
// The bytes of a file holding these mails (fields padded with zeros).
std::string SavedMailBytes(const std::vector<TSavedMail>& Mails);

// Appends a sent mail: Title as sent (30 bytes), Body without its line markers. The
// eleven-digit file goes; the eleventh mail pushes out the oldest. False, with a line
// in the error log, when the file cannot be read or written: the send then stops.
bool AppendSavedMail(const std::string& Folder, uint32_t Id, const std::string& Title, const std::string& Body);

// The saved mails with their bodies unscrambled (each still ending in the space that
// saving added). A missing file leaves Titles and Bodies as they were and is no
// failure; a file that cannot be read is (false).
bool LoadSavedMails(const std::string& Folder, uint32_t Id, std::vector<std::string>& Titles,
                    std::vector<std::string>& Bodies);

}  // namespace mail
