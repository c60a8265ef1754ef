// Widget stream records: a window with its child widgets saved and loaded again, then
// records of any bytes. A record either loads or is refused with EReadError and
// nothing else; nothing read is larger than the record, the stream never stands past
// its end, and what loads saves and loads again to the same bytes.
//
// Input: the record (read as a window's and as the second message log's).
#include <string>

#include "common/FuzzTarget.h"
#include "hud/NoteForm2.h"
#include "platform/Streams.h"
#include "ui/Form.h"
#include "ui/StreamRecord.h"

namespace {

std::string Saved(Twb_Form& form) {
  TMemoryStream s;
  form.SaveToStream(s);
  return std::string(reinterpret_cast<const char*>(s.Memory()), static_cast<size_t>(s.Size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 60000) return 0;
  TMemoryStream s;
  if (size > 0) s.WriteBuffer(data, static_cast<int64_t>(size));
  // The second message log's record is its height alone: it loads from four bytes or
  // more, within the heights its top edge gives, and saves four.
  s.SetPosition(0);
  {
    Twb_NoteForm2 log;
    try {
      log.LoadFromStream(s);
      FUZZ_CHECK(size >= 4 && s.Position() == 4);
      FUZZ_CHECK(log.Height >= 108 && log.Height <= 198);
      FUZZ_CHECK(log.VisibleLines() >= 4 && log.VisibleLines() <= 9);
      TMemoryStream saved;
      log.SaveToStream(saved);
      FUZZ_CHECK(saved.Size() == 4);
    } catch (const EReadError&) {
      FUZZ_CHECK(size < 4);
    }
  }
  s.SetPosition(0);
  Twb_Form form;
  try {
    form.LoadFromStream(s);
  } catch (const EReadError&) {
    FUZZ_CHECK(s.Position() <= s.Size());
    return 0;
  }
  FUZZ_CHECK(s.Position() <= s.Size());
  FUZZ_CHECK(form.Caption.size() + form.Hint.size() <= size);
  FUZZ_CHECK(static_cast<size_t>(form.ChildCount) <= size);
  // What loaded saves to a record that loads to the same again.
  const std::string once = Saved(form);
  TMemoryStream again;
  if (!once.empty()) again.WriteBuffer(once.data(), static_cast<int64_t>(once.size()));
  again.SetPosition(0);
  Twb_Form copy;
  copy.LoadFromStream(again);
  FUZZ_CHECK_MSG(Saved(copy) == once, "a saved window does not load back the same");
  return 0;
}
