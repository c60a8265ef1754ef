/*
 * Keeps a table of 256 server message codes, filled by the registration calls and read for each
 * message that arrives. A code's record is created by its first registration and then either holds
 * one whole-code entry or branches on the first payload byte; asking for both throws. The
 * registrations end in Put, which refuses a slot already taken. Dispatch, HandlerName and
 * EntryName share Resolve, so the names reported are those of the entry a message would really
 * reach. Registration has to come before dispatching, since a message that finds no entry is
 * dropped and logged once.
 */
#include "world/session/Dispatch.h"

#include <cstring>
#include <stdexcept>

#include "engine/util/FileLog.h"
#include "engine/util/NotBuilt.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"

namespace {
// Compares the text, not the pointers, so equal literals from different registrations still match.
// Entries without an Area never match.
bool SamePlace(const TDispatch::TEntry& a, const TDispatch::TEntry& b) {
  return a.Area && b.Area && std::strcmp(a.Area, b.Area) == 0 && std::strcmp(a.Name, b.Name) == 0;
}
}  // namespace

TDispatch::TDispatch() = default;
TDispatch::~TDispatch() = default;

// Marks the code as branching for good, even when the caller adds no entry afterwards, as Name
// does. From then on a whole-code registration of it throws.
TDispatch::TCode& TDispatch::Branching(uint8_t Code) {
  if (!FCodes[Code]) FCodes[Code] = std::make_unique<TCode>();
  TCode& c = *FCodes[Code];
  if (c.Whole.Used())
    throw std::logic_error(Format("server message %d: %s takes the whole code, it has no sub-codes", Code, c.Whole.Name));
  c.Branches = true;
  return c;
}

// The slot keeps the Name and Area pointers, not copies, so the strings must outlive the dispatch.
// A negative Sub means the whole code or the rest entry, and the fault text then shows the code
// alone.
void TDispatch::Put(TEntry& Slot, TEntry Entry, uint8_t Code, int Sub) {
  // Used() tests the name, so a nameless entry would look like a free slot and never be resolved.
  if (!Entry.Name) throw std::logic_error(Format("server message %d: a handler without a name", Code));
  if (Slot.Used()) {
    const std::string where = Sub < 0 ? Format("%d", Code) : Format("%d/%d", Code, Sub);
    throw std::logic_error("server message " + where + " registered twice: " + Slot.Name + " and " + Entry.Name);
  }
  Slot = Entry;
}

void TDispatch::AddBound(uint8_t Code, const char* Name, TBoundHandler Handler) {
  if (!FCodes[Code]) FCodes[Code] = std::make_unique<TCode>();
  TCode& c = *FCodes[Code];
  if (c.Branches) throw std::logic_error(Format("server message %d: %s takes the whole code, it has sub-codes", Code, Name));
  Put(c.Whole, {Name, Handler, nullptr}, Code, -1);
}

void TDispatch::AddSubBound(uint8_t Code, uint8_t Sub, const char* Name, TBoundHandler Handler) {
  Put(Branching(Code).Subs[Sub], {Name, Handler, nullptr}, Code, Sub);
}

void TDispatch::AddRestBound(uint8_t Code, const char* Name, TBoundHandler Handler) {
  Put(Branching(Code).Rest, {Name, Handler, nullptr}, Code, -1);
}

void TDispatch::NotBuilt(uint8_t Code, const char* Name, const char* Area) {
  if (!FCodes[Code]) FCodes[Code] = std::make_unique<TCode>();
  TCode& c = *FCodes[Code];
  if (c.Branches) throw std::logic_error(Format("server message %d: %s takes the whole code, it has sub-codes", Code, Name));
  Put(c.Whole, {Name, TBoundHandler{}, Area}, Code, -1);
}

void TDispatch::NotBuiltSubs(uint8_t Code, uint8_t First, uint8_t Last, const char* Name, const char* Area) {
  // The counter is an int so that a Last of 255 ends the loop; a uint8_t would wrap to 0 and run
  // on.
  for (int s = First; s <= Last; ++s) Put(Branching(Code).Subs[s], {Name, TBoundHandler{}, Area}, Code, s);
}

void TDispatch::RestNotBuilt(uint8_t Code, const char* Name, const char* Area) {
  Put(Branching(Code).Rest, {Name, TBoundHandler{}, Area}, Code, -1);
}

void TDispatch::Name(uint8_t Code, const char* Name) {
  TCode& c = Branching(Code);
  if (c.Name) throw std::logic_error(Format("server message %d named twice: %s and %s", Code, c.Name, Name));
  c.Name = Name;
}

const TDispatch::TEntry* TDispatch::Resolve(uint8_t Code, const std::string& Payload) const {
  const TCode* c = FCodes[Code].get();
  if (!c) return nullptr;
  if (!c->Branches) return c->Whole.Used() ? &c->Whole : nullptr;
  // Without the sub-code byte there is nothing to branch on: the message is dropped
  // rather than read past its end.
  if (Payload.empty()) return nullptr;
  // The cast matters where char is signed: byte 200 would otherwise index at -56.
  const TEntry& sub = c->Subs[static_cast<uint8_t>(Payload[0])];
  if (sub.Used()) return &sub;
  return c->Rest.Used() ? &c->Rest : nullptr;
}

const char* TDispatch::HandlerName(uint8_t Code, const std::string& Payload) const {
  const TEntry* e = Resolve(Code, Payload);
  if (!e) return nullptr;
  // A resolved entry guarantees that the code's record exists.
  const TCode& c = *FCodes[Code];
  return c.Branches && c.Name ? c.Name : e->Name;
}

const char* TDispatch::EntryName(uint8_t Code, const std::string& Payload) const {
  const TEntry* e = Resolve(Code, Payload);
  return e ? e->Name : nullptr;
}

int TDispatch::HandledCodes() const {
  int n = 0;
  for (const auto& c : FCodes) {
    if (!c) continue;
    // A code that was only given a name has a record but no used entry, so it is not counted.
    bool any = c->Whole.Used() || c->Rest.Used();
    for (const TEntry& e : c->Subs) any = any || e.Used();
    if (any) ++n;
  }
  return n;
}

std::vector<TDispatch::TNotBuiltEntry> TDispatch::NotBuiltEntries() const {
  std::vector<TNotBuiltEntry> out;
  for (int code = 0; code < 256; ++code) {
    const TCode* c = FCodes[code].get();
    if (!c) continue;
    if (c->Whole.Area) out.push_back({c->Whole.Area, Format("server message %d (%s)", code, c->Whole.Name)});
    // Runs of sub-codes that wait for the same place are one entry.
    for (int sub = 0; sub < 256;) {
      // With the same name and area on sub-codes 1 to 10, last moves from 1 to 10, one entry
      // reading 1-10 is added and the scan goes on at 11. A slot without an Area just advances by
      // one.
      const TEntry& e = c->Subs[sub];
      int last = sub;
      while (last + 1 < 256 && e.Area && SamePlace(c->Subs[last + 1], e)) ++last;
      if (e.Area) {
        const std::string subs = last == sub ? Format("%d", sub) : Format("%d-%d", sub, last);
        out.push_back({e.Area, Format("server message %d/%s (%s)", code, subs.c_str(), e.Name)});
      }
      sub = last + 1;
    }
    if (c->Rest.Area) out.push_back({c->Rest.Area, Format("server message %d/other sub-codes (%s)", code, c->Rest.Name)});
  }
  return out;
}

// A message no handler takes is dropped, with one line in the general log the first
// time its code (and sub-code) comes, so that what the server says and the client
// ignores can be found.
void TDispatch::NoteDropped(uint8_t Code, const std::string& Payload) const {
  const TCode* c = FCodes[Code].get();
  const bool branches = c && c->Branches && !Payload.empty();
  const uint8_t sub = branches ? static_cast<uint8_t>(Payload[0]) : 0;
  // Code 9 with sub-code 3 gives 9 * 256 + 3 = 2307; the highest key, 65535, is the last element
  // of FDroppedSeen.
  const size_t key = static_cast<size_t>(Code) * 256 + sub;
  if (FDroppedSeen[key]) return;
  FDroppedSeen[key] = true;
  if (branches) WriteLog(Format("server message %d/%d has no handler: dropped", Code, sub));
  else if (c && c->Branches) WriteLog(Format("server message %d without its sub-code: dropped", Code));
  else WriteLog(Format("server message %d has no handler: dropped", Code));
}

void TDispatch::Dispatch(TSessionContext& Session, uint8_t Code, const std::string& Payload) const {
  const TEntry* e = Resolve(Code, Payload);
  if (!e) return NoteDropped(Code, Payload);
  // Set before the handler runs, and only for a message that resolved: a dropped one leaves the
  // earlier value.
  Session.FDispatchCode = Code;
  TPayloadReader r(Payload, Code);
  try {
    // Moves the reader past the byte Resolve branched on. Resolve returns no entry for a branching
    // code with an empty payload, so the byte is there, also for the Payload[0] below.
    if (FCodes[Code]->Branches) r.SubCode();
    // Such an entry has an empty Handler, so this must return before the call through
    // Handler.Call. The leading :: below picks the free function, which the member NotBuilt would
    // otherwise hide.
    if (e->Area) {
      const std::string what = FCodes[Code]->Branches
                                   ? Format("server message %d/%d (%s)", Code, static_cast<uint8_t>(Payload[0]), e->Name)
                                   : Format("server message %d (%s)", Code, e->Name);
      ::NotBuilt(e->Area, what);
      return;
    }
    e->Handler.Call(e->Handler.Fn, Session, r);
  } catch (const TPayloadError& err) {
    // A field the payload does not hold: the message ends here, with the one line
    // that names the code, the sub-code, the offset and the field.
    WriteErrorLog(err.what());
  }
}
