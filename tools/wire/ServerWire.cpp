/*
 * Builds the server's outgoing frames and turns the client's byte stream back into requests.
 * Outgoing, a frame builder's result goes through Block, which scrambles it and puts a length in
 * front. Incoming, DecodeStream cuts and unscrambles blocks with NextBlock, then DecodeAt checks
 * each against the prefix tables at the place the key schedule gives. Oversized output throws,
 * while input that does not decode comes back as a request with its Error set. No state is kept
 * here: the caller holds the keys and the unused bytes.
 */
#include "wire/ServerWire.h"

#include <cstring>
#include <stdexcept>

#include "engine/util/WireBytes.h"
#include "net/Commute.h"
#include "net/NetConstants.h"

using namespace wb_net;

namespace wire {

// The length byte counts the header as well as the payload, so the limit of 255 applies to their
// sum.
std::string ShortFrame(uint8_t code, std::string_view payload) {
  if (payload.size() + kShortHeader > 255) throw std::length_error("short frame payload too long");
  std::string f;
  f.push_back(static_cast<char>(kShortFrameMark0));
  f.push_back(static_cast<char>(kShortFrameMark1));
  f.push_back(static_cast<char>(payload.size() + kShortHeader));
  f.push_back(static_cast<char>(code));
  f.append(payload);
  return f;
}

std::string LongFrame(uint8_t code, std::string_view payload) {
  if (payload.size() + kLongHeader > 0xFFFF) throw std::length_error("long frame payload too long");
  std::string f;
  f.push_back(static_cast<char>(kLongFrameMark0));
  f.push_back(static_cast<char>(kLongFrameMark1));
  f += WordToBytes(static_cast<uint16_t>(payload.size() + kLongHeader));
  f.push_back(static_cast<char>(code));
  f.append(payload);
  return f;
}

std::string Frame(uint8_t code, std::string_view payload) {
  // Uses the same bound as ShortFrame's check, so the short form is chosen only where it cannot
  // throw.
  return payload.size() + kShortHeader <= 255 ? ShortFrame(code, payload) : LongFrame(code, payload);
}

uint16_t SelectorFor(uint8_t code) {
  // Returns the lowest selector that draws the code. The counter is 32 bits wide because a 16-bit
  // one would wrap from 0xFFFF to 0 and never end the loop.
  for (uint32_t v = 0; v <= 0xFFFF; ++v)
    if (DrawHandshakeCode(static_cast<uint16_t>(v)) == code) return static_cast<uint16_t>(v);
  throw std::logic_error("no selector draws this code");
}

std::string HandshakeLongFrame(uint8_t code, std::string_view payload) {
  if (payload.size() + kHandshakeLongHeader > 0xFFFF) throw std::length_error("handshake frame payload too long");
  std::string f;
  f.push_back(static_cast<char>(kLongFrameMark0));
  f.push_back(static_cast<char>(kLongFrameMark1));
  f += WordToBytes(static_cast<uint16_t>(payload.size() + kHandshakeLongHeader));
  // The two-byte selector stands where LongFrame puts its single code byte.
  f += WordToBytes(SelectorFor(code));
  f.append(payload);
  return f;
}

std::string SeedFrame(std::string_view seed) {
  std::string payload(1, static_cast<char>(kSeedMarker));
  payload.append(seed);
  return ShortFrame(kCodeSeed, payload);
}

std::string Block(std::string_view frames) {
  if (frames.size() > 0xFFFF) throw std::length_error("block too long");
  std::string body(frames);
  Twb_Commute::ScrambleBytes(body);
  // The length goes out unscrambled, so a reader can find the end of the block before undoing the
  // transform.
  return WordToBytes(static_cast<uint16_t>(body.size())) + body;
}

bool NextBlock(std::string_view wire, size_t& pos, std::string& block) {
  // The first test keeps the unsigned subtraction from wrapping when pos lies past the end.
  if (pos > wire.size() || wire.size() - pos < 2) return false;
  const size_t n = static_cast<uint8_t>(wire[pos]) | (static_cast<uint8_t>(wire[pos + 1]) << 8);
  // With the bytes 02 00 AA, n is 2 but one byte is left, so the block waits and pos stays. A
  // length of 0 is a whole, empty block, which DecodeAt then reports as an error.
  if (wire.size() - pos - 2 < n) return false;
  block.assign(wire.substr(pos + 2, n));
  Twb_Commute::UnscrambleBlock(block);
  pos += n + 2;
  return true;
}

namespace {

bool StartsWith(std::string_view block, const TFramePrefix& p) {
  return block.size() >= p.Length && std::memcmp(block.data(), p.Bytes, p.Length) == 0;
}

// The header length and the total the frame announces at the place; 0 when the
// block starts with neither prefix of the place.
size_t HeaderAt(std::string_view block, int row, int column, size_t& total, bool& longForm) {
  const TFramePrefix& a = kPrefixA[row][column];
  const TFramePrefix& b = kPrefixB[row][column];
  // The short form is tried first and needs one length byte after its prefix; without it the long
  // form is still tried.
  if (StartsWith(block, a) && block.size() >= a.Length + 1u) {
    total = static_cast<uint8_t>(block[a.Length]);
    longForm = false;
    return a.Length + 1u;
  }
  if (StartsWith(block, b) && block.size() >= b.Length + 2u) {
    // Low byte first: 2C 01 gives 0x012C, a total of 300.
    total = static_cast<uint8_t>(block[b.Length]) | (static_cast<uint8_t>(block[b.Length + 1]) << 8);
    longForm = true;
    return b.Length + 2u;
  }
  return 0;
}

}  // namespace

TRequest DecodeAt(std::string_view block, int row, int column) {
  TRequest r;
  if (row < 0 || row >= kPrefixRows || column < 0 || column >= kPrefixColumns) {
    r.Error = "prefix row or column out of range";
    return r;
  }
  size_t total = 0;
  bool longForm = false;
  const size_t header = HeaderAt(block, row, column, total, longForm);
  if (header == 0) {
    r.Error = "no frame prefix of the current key state";
    return r;
  }
  // The total includes the header and must equal the block's size, so a block holding a second
  // frame after the first is refused.
  if (total != block.size()) {
    r.Error = "frame total " + std::to_string(total) + " does not match the block of " + std::to_string(block.size());
    return r;
  }
  // Guarantees the first byte that is restored below.
  if (block.size() == header) {
    r.Error = "empty message";
    return r;
  }
  r.LongForm = longForm;
  r.Message.assign(block.substr(header));
  // Undoes the client's substitution of the first byte by table lookup; the other bytes stay as
  // they came.
  r.Message[0] = static_cast<char>(kFirstByteInverse[static_cast<uint8_t>(r.Message[0])]);
  return r;
}

TRequest Decode(std::string_view block, const Twb_KeySchedule& keys) {
  return DecodeAt(block, keys.PrefixRow(), keys.PrefixColumn());
}

bool FindKeyPlace(std::string_view block, int& row, int& column) {
  // Takes the first match in row order, under the same conditions as DecodeAt, so decoding at the
  // place found succeeds. On false, row and column keep the caller's values.
  for (int r = 0; r < kPrefixRows; ++r)
    for (int c = 0; c < kPrefixColumns; ++c) {
      size_t total = 0;
      bool longForm = false;
      const size_t header = HeaderAt(block, r, c, total, longForm);
      if (header != 0 && total == block.size() && block.size() > header) {
        row = r;
        column = c;
        return true;
      }
    }
  return false;
}

size_t DecodeStream(std::string_view wire, const Twb_KeySchedule& keys, std::vector<TRequest>& requests,
                    std::vector<std::string>* blocks) {
  size_t pos = 0;
  std::string block;
  while (NextBlock(wire, pos, block)) {
    // A block that fails to decode still adds a request, so requests and blocks stay in step and
    // the stream moves on. The same key state serves every block of the call.
    requests.push_back(Decode(block, keys));
    if (blocks) blocks->push_back(block);
  }
  // The caller drops this many bytes and passes the remainder again with whatever arrives next.
  return pos;
}

std::string Hex(std::string_view bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 3);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i) out.push_back(' ');
    // The unsigned cast keeps the shift below 16 for bytes of 0x80 and above: 0xA7 gives the
    // digits 10 and 7, written A7.
    const auto b = static_cast<uint8_t>(bytes[i]);
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

}  // namespace wire
