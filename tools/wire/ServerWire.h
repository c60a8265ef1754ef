#pragma once
// The game server's side of the wire, shared by the tests' server peer and the local
// game server: it frames and scrambles messages exactly as the client expects them
// (the constants come from net/NetConstants.h, the block transform from the client's
// own connection class), and cuts the client's byte stream into blocks and decodes
// each back into the request the client built: the frame prefix and total checked
// against the server's copy of the session key state, the first byte restored.
//
// Nothing here touches a socket; lengths are checked before use, so any bytes a
// client sends give a request or an error text, never a read past the data.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/KeySchedule.h"

namespace wire {

// ---- Frames and blocks as the server writes them ----
// A payload too long for its frame raises std::length_error.
std::string ShortFrame(uint8_t code, std::string_view payload);
std::string LongFrame(uint8_t code, std::string_view payload);
// The short frame when the payload fits it, else the long one.
std::string Frame(uint8_t code, std::string_view payload);
// The first frame of a connection in its long form: the code travels as a selector
// that the client's draw turns back into it.
std::string HandshakeLongFrame(uint8_t code, std::string_view payload);
uint16_t SelectorFor(uint8_t code);
// Code 153, marker 4, then the 4 seed bytes.
std::string SeedFrame(std::string_view seed);
// [u16 length][scrambled bytes] around one or more frames.
std::string Block(std::string_view frames);

// ---- The client's requests ----
struct TRequest {
  std::string Message;  // the request as the client's builder made it
  bool LongForm = false;
  uint32_t Tick = 0;    // when the reader collected it, where it keeps a clock
  std::string Error;    // set when the block did not decode; Message is then empty
  bool Ok() const { return Error.empty(); }
};

// Cuts the next whole block at pos ([u16 n][n bytes]) and unscrambles it; false (pos
// unchanged) when the block has not arrived whole yet.
bool NextBlock(std::string_view wire, size_t& pos, std::string& block);
// Decodes one unscrambled block framed at the key state's prefix row and column.
TRequest Decode(std::string_view block, const Twb_KeySchedule& keys);
TRequest DecodeAt(std::string_view block, int row, int column);
// The prefix row and column the block was framed with, searched over every place of
// the tables (a client keyed by an earlier session, a request sent just before a new
// seed arrived); false when no place fits the block.
bool FindKeyPlace(std::string_view block, int& row, int& column);
// Cuts the wire bytes into blocks, unscrambles and decodes each one (appending the
// unscrambled blocks to `blocks` when given); returns how many bytes of whole blocks
// were used, so a block cut short can wait for the rest.
size_t DecodeStream(std::string_view wire, const Twb_KeySchedule& keys, std::vector<TRequest>& requests,
                    std::vector<std::string>* blocks = nullptr);

// The bytes as spaced hex ("07 01 64 00"), for logs.
std::string Hex(std::string_view bytes);

}  // namespace wire
