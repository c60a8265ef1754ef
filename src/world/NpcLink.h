#pragma once
// What the NPCs read of the stage: the login account that their refusal log lines
// name. The stage fills the link at start-up; without it the account is empty.
#include <functional>
#include <string>

using TNpcAccountSource = std::function<std::string()>;
// Installs the source; returns the previous one.
TNpcAccountSource SetNpcAccountSource(TNpcAccountSource Source);
std::string NpcAccount();
