#pragma once
// The famous-sect war organiser's windows, which live with the contests above the
// scene: the event effect's parameter 2 opens the war-gold shop, 3 the fighter hire.
// The client shell fills the opener at start-up; without it the opening names itself
// as not built.
#include <cstdint>
#include <functional>

void SetFamousWarOpener(std::function<void(int32_t Parameter)> Opener);
void OpenFamousWarWindow(int32_t Parameter);
