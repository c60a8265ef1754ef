#pragma once
// The founding of a player's sect as the player answers it: the support a founder asks
// for, the name of the sect the own character founds, and the sect's tokens, which
// leave the bag when the own character leaves a sect.
#include <cstdint>
#include <string>

// A founder's question for support answered: yes or no (sent as 0) to the server.
void AnswerSectFoundingSupport(bool Accepted, int64_t Founder);
// The prompt for the name of the sect the own character founds, and its answer: an
// empty or filtered name is asked for again; a school's name or one the name rules
// refuse only tells so; a good one (cut to eight bytes) goes to the server.
void AskSectName();
void AnswerSectName(bool Accepted, const std::string& Text);
// The sect's tokens leave the bag, one of each.
void RemoveSectTokens();
