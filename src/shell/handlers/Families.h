#pragma once
// The server-message handler families register their codes and sub-codes here, once,
// when the dispatch is built.
class TDispatch;

void RegisterHandlerFamilies(TDispatch& d);
