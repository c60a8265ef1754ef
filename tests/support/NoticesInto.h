#pragma once
// For the life of a test fixture: the game's one-line notices go into the given message
// log, as the game's own sink hands them over, and the sink before it comes back at the
// end.
#include <cstdint>
#include <string>

#include "engine/util/GameNotice.h"
#include "hud/NoteForm.h"

class TNoticesInto {
 public:
  explicit TNoticesInto(Twb_NoteForm& Log)
      : FSaved(SetNoticeSink(
            {[&Log](const std::string& text, int colour) { Log.AddMessage(text, static_cast<uint8_t>(colour)); }, {}})) {}
  ~TNoticesInto() { SetNoticeSink(FSaved); }
  TNoticesInto(const TNoticesInto&) = delete;
  TNoticesInto& operator=(const TNoticesInto&) = delete;

 private:
  TNoticeSink FSaved;
};
