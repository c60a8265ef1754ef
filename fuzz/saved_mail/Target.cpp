// The saved-mail file: a u16 count and pairs of 256-byte fields. Whatever it holds,
// the reading keeps to its whole records, never more than ten nor more than the count
// says; each text is a piece of its field; a file that is not what its count says is
// named as damaged, and writing what was read gives the same texts back.
//
// Input: the file's bytes as they are.
#include <algorithm>
#include <string>
#include <string_view>

#include "common/FuzzTarget.h"
#include "features/trade/SavedMail.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const mail::TSavedMailFile file = mail::ReadSavedMailBytes(bytes);
  const size_t whole = size < 2 ? 0 : (size - 2) / 512;
  const size_t count = size < 2 ? 0 : static_cast<uint8_t>(bytes[0]) | static_cast<size_t>(static_cast<uint8_t>(bytes[1])) << 8;
  FUZZ_CHECK(file.Mails.size() == std::min({count, whole, mail::kSavedMailLimit}));
  FUZZ_CHECK(file.Damage.empty() == (size == 0 || (size >= 2 && count <= mail::kSavedMailLimit && whole >= count)));
  for (size_t i = 0; i < file.Mails.size(); ++i) {
    const std::string_view record = bytes.substr(2 + 512 * i, 512);
    FUZZ_CHECK(file.Mails[i].Title == record.substr(1, file.Mails[i].Title.size()));
    FUZZ_CHECK(file.Mails[i].Title.size() == static_cast<uint8_t>(record[0]));
    FUZZ_CHECK(file.Mails[i].Body.size() == static_cast<uint8_t>(record[256]));
  }
  const mail::TSavedMailFile again = mail::ReadSavedMailBytes(mail::SavedMailBytes(file.Mails));
  FUZZ_CHECK(again.Mails == file.Mails);
  FUZZ_CHECK(again.Damage.empty());
  for (const mail::TSavedMail& m : file.Mails)
    FUZZ_CHECK(mail::ScrambleSavedMailText(mail::ScrambleSavedMailText(m.Body)) == m.Body);
  return 0;
}
