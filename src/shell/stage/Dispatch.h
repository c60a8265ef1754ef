#pragma once
// The dispatch of server messages. Each code has one handler, or branches on its
// first payload byte (the sub-code) with one handler per sub-code and one for the
// sub-codes no other handler takes. The handler families register their codes and
// sub-codes at start-up (shell/handlers/Families.h); a code or sub-code registered
// twice is a fault of the build and stops the start. A code nobody registered is
// ignored.
//
// A handler takes the stage context and a reader of the payload: for a whole code
// the reader stands at the first payload byte, for a sub-code just after it (its
// Whole() still holds the sub-code). A field the payload does not hold loses that
// message, with one error-log line; a place that waits for a feature not built yet
// names itself once per run (engine/util/NotBuilt.h).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TPayloadReader;
class TStageContext;

using TServerHandlerFn = void (*)(TStageContext& Stage, TPayloadReader& r);

class TDispatch {
 public:
  TDispatch();
  ~TDispatch();
  TDispatch(const TDispatch&) = delete;
  TDispatch& operator=(const TDispatch&) = delete;

  // The whole code.
  void Add(uint8_t Code, const char* Name, TServerHandlerFn Handler);
  // One sub-code, or the sub-codes First..Last alike.
  void AddSub(uint8_t Code, uint8_t Sub, const char* Name, TServerHandlerFn Handler);
  void AddSubs(uint8_t Code, uint8_t First, uint8_t Last, const char* Name, TServerHandlerFn Handler);
  // The sub-codes of the code that no AddSub names.
  void AddRest(uint8_t Code, const char* Name, TServerHandlerFn Handler);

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
  void Dispatch(TStageContext& Stage, uint8_t Code, const std::string& Payload) const;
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
    TServerHandlerFn Handler = nullptr;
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
  TCode& Branching(uint8_t Code);
  void Put(TEntry& Slot, TEntry Entry, uint8_t Code, int Sub);
  const TEntry* Resolve(uint8_t Code, const std::string& Payload) const;

  std::array<std::unique_ptr<TCode>, 256> FCodes;
};

// The dispatch with every family registered, built once at the stage controller's
// creation.
const TDispatch& ServerDispatch();
