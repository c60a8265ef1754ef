#pragma once
// Of message 181's small features, what outlives a message and what answers a prompt:
// the quiz window and the riddle lanterns, and the forced renaming's answer.
#include <string>

// Reset closes the quiz window and frees the riddle lanterns.
void ResetFeature181Windows();
// The answer to the prompt for a new name when the own one is taken: a good name (cut
// to 16 bytes) goes to the server; another is asked for again, without a way out.
void OnRenameAnswer(bool accepted, const std::string& text);
