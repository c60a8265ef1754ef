/*
 * Keeps a character's sent mails in a file of fixed-size records and reads them back.
 * AppendSavedMail parses the existing file, makes room if needed, adds the new mail and rewrites
 * the whole file; LoadSavedMails parses the same format into two lists. Bodies stay scrambled in
 * TSavedMail and are converted only in those two functions, not in the byte-level reader and
 * writer.
 */
#include "features/trade/SavedMail.h"

#include <algorithm>
#include <cstdio>

#include "engine/util/FileLog.h"
#include "platform/Files.h"

namespace mail {

namespace {

constexpr uint32_t kScrambleFactor = 7, kScrambleModulus = 23;
constexpr size_t kSavedRecordBytes = 2 * kSavedFieldBytes;
constexpr size_t kSavedTextBytes = kSavedFieldBytes - 1;

std::string SavedMailName(const std::string& Folder, uint32_t Id, int Digits) {
  // Zero-padded by the precision: Id 42 gives 0000000042 with ten digits; eleven digits and the
  // terminator still fit.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%.*u", Digits, Id);
  return Folder + "prlfile\\qv" + digits + "_mail.lst";
}

std::string SavedField(std::string_view Text) {
  const size_t n = std::min(Text.size(), kSavedTextBytes);
  std::string field(1, static_cast<char>(n));
  field.append(Text.substr(0, n));
  field.resize(kSavedFieldBytes, '\0');
  return field;
}

std::string SavedFieldText(std::string_view Field) {
  // Read as unsigned, since a length of 200 would be negative in a signed char. Even 255 stays
  // inside the 256-byte field.
  const auto n = static_cast<uint8_t>(Field[0]);
  return std::string(Field.substr(1, n));
}

}  // namespace

std::string ScrambleSavedMailText(std::string_view Text) {
  std::string out(Text);
  for (size_t i = 0; i < out.size(); ++i) {
    // The pattern repeats every 23 bytes: the first byte is xor'd with 7, the fourth with 28 mod
    // 23 = 5, and the 23rd with 0, which leaves it unchanged.
    const auto k = static_cast<uint32_t>((i + 1) % kScrambleModulus);
    out[i] = static_cast<char>(static_cast<uint8_t>(out[i]) ^ static_cast<uint8_t>(k * kScrambleFactor % kScrambleModulus));
  }
  return out;
}

std::string SavedMailFileName(const std::string& Folder, uint32_t Id) { return SavedMailName(Folder, Id, 10); }
std::string OldSavedMailFileName(const std::string& Folder, uint32_t Id) { return SavedMailName(Folder, Id, 11); }

TSavedMailFile ReadSavedMailBytes(std::string_view Bytes) {
  TSavedMailFile file;
  if (Bytes.size() < 2) {
    if (!Bytes.empty()) file.Damage = "the count is cut short";
    return file;
  }
  const size_t count = static_cast<uint8_t>(Bytes[0]) | static_cast<size_t>(static_cast<uint8_t>(Bytes[1])) << 8;
  const size_t whole = (Bytes.size() - 2) / kSavedRecordBytes;
  if (count > kSavedMailLimit) file.Damage = "a count of " + std::to_string(count) + " is above ten";
  else if (whole < count) file.Damage = "a count of " + std::to_string(count) + " with " + std::to_string(whole) + " whole records";
  // A count of 3 in 1126 bytes leaves 1124 / 512 = 2 whole records, so Damage is set and two mails
  // are kept.
  const size_t kept = std::min({count, whole, kSavedMailLimit});
  for (size_t i = 0; i < kept; ++i) {
    const std::string_view record = Bytes.substr(2 + i * kSavedRecordBytes, kSavedRecordBytes);
    file.Mails.push_back({SavedFieldText(record.substr(0, kSavedFieldBytes)), SavedFieldText(record.substr(kSavedFieldBytes))});
  }
  return file;
}

std::string SavedMailBytes(const std::vector<TSavedMail>& Mails) {
  const size_t count = std::min(Mails.size(), kSavedMailLimit);
  std::string bytes{static_cast<char>(count & 0xFF), static_cast<char>(count >> 8)};
  for (size_t i = 0; i < count; ++i) bytes += SavedField(Mails[i].Title) + SavedField(Mails[i].Body);
  return bytes;
}

bool AppendSavedMail(const std::string& Folder, uint32_t Id, const std::string& Title, const std::string& Body) {
  const std::string old = OldSavedMailFileName(Folder, Id);
  if (FileExists(old)) DeleteFile(old);
  const std::string name = SavedMailFileName(Folder, Id);
  std::vector<TSavedMail> mails;
  if (FileExists(name)) {
    std::string bytes;
    // Stopping before the write keeps the existing file; going on with an empty list would replace
    // its mails with the new one alone.
    if (!ReadWholeFile(name, bytes)) {
      WriteErrorLog("saved mail: cannot read " + name + "; the mail is not sent");
      return false;
    }
    TSavedMailFile file = ReadSavedMailBytes(bytes);
    // A damaged file costs what cannot be read, not the letter.
    if (!file.Damage.empty()) WriteErrorLog("saved mail: " + name + ": " + file.Damage + "; its whole records are kept");
    mails = std::move(file.Mails);
  }
  // Leaves at most nine, so the new mail becomes the tenth.
  if (mails.size() >= kSavedMailLimit) mails.erase(mails.begin(), mails.end() - (kSavedMailLimit - 1));
  // Scrambling before the cut gives the same bytes as after it, as each byte's key depends only on
  // its position. The added space counts towards the 255 bytes.
  mails.push_back({Title.substr(0, std::min(Title.size(), kSavedTextBytes)),
                   ScrambleSavedMailText(Body + " ").substr(0, std::min(Body.size() + 1, kSavedTextBytes))});
  if (!WriteWholeFile(name, SavedMailBytes(mails))) {
    WriteErrorLog("saved mail: cannot write " + name + "; the mail is not sent");
    return false;
  }
  return true;
}

bool LoadSavedMails(const std::string& Folder, uint32_t Id, std::vector<std::string>& Titles,
                    std::vector<std::string>& Bodies) {
  const std::string name = SavedMailFileName(Folder, Id);
  if (!FileExists(name)) return true;
  std::string bytes;
  if (!ReadWholeFile(name, bytes)) {
    WriteErrorLog("saved mail: cannot read " + name);
    return false;
  }
  const TSavedMailFile file = ReadSavedMailBytes(bytes);
  if (!file.Damage.empty()) WriteErrorLog("saved mail: " + name + ": " + file.Damage + "; its whole records are shown");
  // Cleared only after a successful read, so a failure leaves the caller's lists alone. Equal
  // indexes in both belong to one mail.
  Titles.clear();
  Bodies.clear();
  for (const TSavedMail& m : file.Mails) {
    Titles.push_back(m.Title);
    Bodies.push_back(ScrambleSavedMailText(m.Body));
  }
  return true;
}

}  // namespace mail
