#pragma once
// The server-message handler families register their codes and sub-codes here, once,
// when the dispatch is built; the feature modules register their handlers, windows and
// states alongside.
class TGameModule;

void RegisterHandlerFamilies(TGameModule& m);
