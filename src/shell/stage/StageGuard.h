#pragma once
// The containment the stage machine puts around its steps and around each server
// message: a fault inside Step (anything but a halt) is swallowed and written to the
// error log as one line "<What()>: <reason>". What is only called after a fault, so
// building the line costs nothing on the normal path.
#include <exception>
#include <string>

#include "platform/Application.h"
#include "engine/util/FileLog.h"

template <class F, class W>
bool RunGuarded(F&& Step, W&& What) {
  try {
    Step();
    return true;
  } catch (const THalt&) {
    throw;
  } catch (const std::exception& e) {
    WriteErrorLog(std::string(What()) + ": " + e.what());
  } catch (...) {
    WriteErrorLog(std::string(What()) + ": unknown fault");
  }
  return false;
}
