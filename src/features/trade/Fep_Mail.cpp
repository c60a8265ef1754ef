/*
 * Cuts mail entries from a received payload, adding each to the list only after all its fields
 * have been read.
 */
#include "features/trade/Fep_Mail.h"

#include "net/PayloadReader.h"

std::string MailSubjectText(const std::string& Bytes) {
  const size_t end = Bytes.find('\0');
  return end == std::string::npos ? Bytes : Bytes.substr(0, end);
}

const TMailEntry& TFep_Mail::AddListEntry(TPayloadReader& R) {
  TMailEntry e;
  e.Sender = R.Text8("the sender");
  e.Read = R.U8("the read flag");
  e.Subject = MailSubjectText(R.Bytes(kSubjectBytes, "the subject"));
  FEntries.push_back(std::move(e));
  return FEntries.back();
}

bool TFep_Mail::AddReadEntry(TPayloadReader& R) {
  TMailEntry e;
  e.Sender = R.Text8("the sender");
  const uint8_t length = R.U8("the mail length");
  // The length counts subject and body together: 45 leaves a body of 15 bytes, and 30 an empty
  // one. The check also keeps the subtraction below from wrapping.
  if (length < kSubjectBytes) return false;
  e.Subject = MailSubjectText(R.Bytes(kSubjectBytes, "the subject"));
  e.Body = R.Bytes(length - kSubjectBytes, "the body");
  FEntries.push_back(std::move(e));
  return true;
}
