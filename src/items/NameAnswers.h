#pragma once
// The answers to the name questions that the command panel's nickname command and the
// rename scroll's list ask: a typed name with a filtered word or a blank in it is
// refused with a notice, any other goes to the server.
#include <string>

// The new nickname typed.
void NicknameEntered(bool ok, const std::string& text);
// The new character name typed (the renaming fee's scroll 37750).
void RenameAnswered(bool ok, const std::string& text);
