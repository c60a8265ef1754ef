#pragma once
// The story prologues of the contest challenges (dialogue kinds 17..40): pages read one
// by one with the next button, each spoken by its own speaker, within 180 seconds.
// After the last page the conference's task prompt follows (kind 27 answers the server
// at once instead); when the time runs out the client tells the server with the
// kind's timeout code.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kFirstPrologueKind = 17, kLastPrologueKind = 40;
// The prologue that answers the server itself after its last page.
inline constexpr int kAnsweringPrologue = 27;
inline constexpr uint32_t kPrologueMs = 180000;
// A speaker without face and name.
inline constexpr uint16_t kNoSpeaker = 65535;

struct TPrologue {
  uint8_t Pages;
  // The NPC of each page; an id without an NPC record (0) is the player himself.
  std::array<uint16_t, 11> Speakers;
  // The code byte of the timeout message; 0 sends none.
  uint8_t TimeoutCode;
};

// The prologue of kind 17..40; null for any other kind.
const TPrologue* Prologue(int Kind);
// The page texts of the kind, one per page (empty for a kind without a prologue):
// kinds 39 and 40 read theirs from the event text store.
std::vector<std::string> ProloguePages(int Kind);
