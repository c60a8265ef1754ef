/*
 * Builds one server message table on first use, lets the handler families register into it, and
 * routes each message code and payload through it with the stage context.
 */
#include "shell/stage/Dispatch.h"

#include "shell/handlers/Families.h"

namespace {
struct TServerTables {
  TDispatch Dispatch;
  // Declared after Dispatch because it is built from it, and members are constructed in
  // declaration order.
  TGameModule Modules{Dispatch};
};

const TServerTables& Tables() {
  static const std::unique_ptr<TServerTables> tables = [] {
    auto t = std::make_unique<TServerTables>();
    RegisterHandlerFamilies(t->Modules);
    return t;
  }();
  return *tables;
}
}  // namespace

const TDispatch& ServerDispatch() { return Tables().Dispatch; }

const TGameModule& GameModules() { return Tables().Modules; }

void TStageContext::DispatchServerMessage(uint8_t code, const std::string& payload) {
  ServerDispatch().Dispatch(*this, code, payload);
}

const char* TStageContext::ServerHandlerName(uint8_t code, const std::string& payload) {
  return ServerDispatch().HandlerName(code, payload);
}
