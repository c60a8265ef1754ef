#pragma once
// A list of mail: the list the mail window shows (sender, subject, read flag) or the
// mail opened for reading (sender, subject, body). Two instances for the game stage.
#include <cstdint>
#include <string>
#include <vector>

class TPayloadReader;

struct TMailEntry {
  std::string Sender;
  std::string Subject;
  std::string Body;
  uint8_t Read = 0;  // 0 unread
};

class TFep_Mail {
 public:
  static constexpr size_t kSubjectBytes = 30;

  void Clear() { FEntries.clear(); }
  // The entry goes and the later ones move down; an index outside changes nothing.
  void Delete(int32_t Index) {
    if (Index >= 0 && Index < Count()) FEntries.erase(FEntries.begin() + Index);
  }
  int32_t Count() const { return static_cast<int32_t>(FEntries.size()); }
  // Cuts one list entry from the reader: u8 n, n bytes sender, u8 read flag, 30 bytes
  // subject. A cut entry is a payload error and adds nothing.
  const TMailEntry& AddListEntry(TPayloadReader& R);
  // Cuts one opened mail: u8 n, n bytes sender, u8 L, 30 bytes subject, L - 30 bytes
  // body. False, with nothing added, when L is below 30 (no mail is that short); a
  // cut mail is a payload error and adds nothing.
  bool AddReadEntry(TPayloadReader& R);

  std::vector<TMailEntry> FEntries;
};

// The subject as shown: the 30 bytes up to the first zero byte.
std::string MailSubjectText(const std::string& Bytes);

// The list of the mail window and the opened mail; owned by the game stage's trade
// objects.
inline TFep_Mail* wb_MailList = nullptr;
inline TFep_Mail* wb_MailRead = nullptr;
