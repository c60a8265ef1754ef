#pragma once
// The dispatch of server messages. Each code has one handler, or branches on its
// first payload byte (the sub-code) with one handler per sub-code and one for the
// sub-codes no other handler takes. The handler families of the shell and the feature
// modules register their codes and sub-codes at start-up; a code or sub-code
// registered twice is a fault of the build and stops the start. A code nobody
// registered is ignored.
//
// A handler takes the session context (or a context derived from it, such as the
// stage's, which the dispatch is then always called with) and a reader of the payload:
// for a whole code the reader stands at the first payload byte, for a sub-code just
// after it (its Whole() still holds the sub-code). A field the payload does not hold
// loses that message, with one error-log line; a place that waits for a feature not
// built yet names itself once per run (engine/util/NotBuilt.h).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "world/session/SessionContext.h"

class TPayloadReader;

using TServerHandlerFn = void (*)(TSessionContext& Session, TPayloadReader& r);

// A handler bound to the context type it was written for: the shell's handlers take
// the stage context, the modules' the session context. Call casts the context back
// (the dispatch is called with the context of the handlers it holds).
struct TBoundHandler {
  using TAnyFn = void (*)();
  TAnyFn Fn = nullptr;
  void (*Call)(TAnyFn Fn, TSessionContext& Session, TPayloadReader& r) = nullptr;
  explicit operator bool() const { return Fn != nullptr; }

  template <class Ctx>
  static TBoundHandler Of(void (*Handler)(Ctx&, TPayloadReader&)) {
    static_assert(std::is_base_of_v<TSessionContext, Ctx>, "a handler takes the session context or one derived from it");
    using TFn = void (*)(Ctx&, TPayloadReader&);
    return {reinterpret_cast<TAnyFn>(Handler),
            [](TAnyFn fn, TSessionContext& s, TPayloadReader& r) { reinterpret_cast<TFn>(fn)(static_cast<Ctx&>(s), r); }};
  }
};

class TDispatch {
 public:
  TDispatch();
  ~TDispatch();
  TDispatch(const TDispatch&) = delete;
  TDispatch& operator=(const TDispatch&) = delete;

  // The whole code.
  template <class Ctx>
  void Add(uint8_t Code, const char* Name, void (*Handler)(Ctx&, TPayloadReader&)) {
    AddBound(Code, Name, TBoundHandler::Of(Handler));
  }
  // One sub-code, or the sub-codes First..Last alike.
  template <class Ctx>
  void AddSub(uint8_t Code, uint8_t Sub, const char* Name, void (*Handler)(Ctx&, TPayloadReader&)) {
    AddSubBound(Code, Sub, Name, TBoundHandler::Of(Handler));
  }
  template <class Ctx>
  void AddSubs(uint8_t Code, uint8_t First, uint8_t Last, const char* Name, void (*Handler)(Ctx&, TPayloadReader&)) {
    for (int s = First; s <= Last; ++s) AddSubBound(Code, static_cast<uint8_t>(s), Name, TBoundHandler::Of(Handler));
  }
  // The sub-codes of the code that no AddSub names.
  template <class Ctx>
  void AddRest(uint8_t Code, const char* Name, void (*Handler)(Ctx&, TPayloadReader&)) {
    AddRestBound(Code, Name, TBoundHandler::Of(Handler));
  }

  // A handler written in place (a lambda without captures) goes as its function.
  template <class F>
    requires(!std::is_pointer_v<F>)
  void Add(uint8_t Code, const char* Name, F Handler) {
    Add(Code, Name, +Handler);
  }
  template <class F>
    requires(!std::is_pointer_v<F>)
  void AddSub(uint8_t Code, uint8_t Sub, const char* Name, F Handler) {
    AddSub(Code, Sub, Name, +Handler);
  }
  template <class F>
    requires(!std::is_pointer_v<F>)
  void AddSubs(uint8_t Code, uint8_t First, uint8_t Last, const char* Name, F Handler) {
    AddSubs(Code, First, Last, Name, +Handler);
  }
  template <class F>
    requires(!std::is_pointer_v<F>)
  void AddRest(uint8_t Code, const char* Name, F Handler) {
    AddRest(Code, Name, +Handler);
  }

  // Places that wait for the feature of Area: the whole code, some sub-codes, or the
  // sub-codes no handler takes.
  void NotBuilt(uint8_t Code, const char* Name, const char* Area);
  void NotBuiltSubs(uint8_t Code, uint8_t First, uint8_t Last, const char* Name, const char* Area);
  void RestNotBuilt(uint8_t Code, const char* Name, const char* Area);

  // A code that branches on its sub-code and is known by one handler's name (the
  // name HandlerName gives for every sub-code it handles).
  void Name(uint8_t Code, const char* Name);

  // Calls the handler of the message. A branching code without its sub-code byte is
  // dropped. A TPayloadError ends the message with one error-log line; any other
  // fault goes on to the caller.
  void Dispatch(TSessionContext& Session, uint8_t Code, const std::string& Payload) const;
  // The name of the handler Dispatch calls for the message (a place not built yet
  // included), or null when none.
  const char* HandlerName(uint8_t Code, const std::string& Payload) const;
  // The name of the entry itself, also under a named branching code.
  const char* EntryName(uint8_t Code, const std::string& Payload) const;
  // The codes that reach a handler (or a place not built yet) with some payload.
  int HandledCodes() const;
  // The places registered as not built yet: area and what, as Dispatch names them
  // ("server message 9 (OnShopTradeRefused)", "server message 151/1-10 (...)").
  struct TNotBuiltEntry {
    std::string Area;
    std::string What;
  };
  std::vector<TNotBuiltEntry> NotBuiltEntries() const;

  struct TEntry {
    const char* Name = nullptr;
    TBoundHandler Handler;
    const char* Area = nullptr;  // set: the place is not built yet
    bool Used() const { return Name != nullptr; }
  };

 private:
  struct TCode {
    TEntry Whole;
    TEntry Rest;
    const char* Name = nullptr;
    bool Branches = false;
    std::array<TEntry, 256> Subs{};
  };
  void AddBound(uint8_t Code, const char* Name, TBoundHandler Handler);
  void AddSubBound(uint8_t Code, uint8_t Sub, const char* Name, TBoundHandler Handler);
  void AddRestBound(uint8_t Code, const char* Name, TBoundHandler Handler);
  TCode& Branching(uint8_t Code);
  void Put(TEntry& Slot, TEntry Entry, uint8_t Code, int Sub);
  const TEntry* Resolve(uint8_t Code, const std::string& Payload) const;
  void NoteDropped(uint8_t Code, const std::string& Payload) const;

  std::array<std::unique_ptr<TCode>, 256> FCodes;
  // The codes and sub-codes (code x 256 + sub-code; a code without sub-codes at sub 0)
  // of the messages dropped for want of a handler, each logged once.
  mutable std::vector<bool> FDroppedSeen = std::vector<bool>(256 * 256);
};
