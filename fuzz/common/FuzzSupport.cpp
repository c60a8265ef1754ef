/*
 * Turns raw fuzzer bytes into typed values and writes the matching byte forms for seeds, low byte
 * first on both sides. It also reports failed checks, splits text into lines for reference
 * comparisons and keeps a scratch folder for readers that open files. Reads share one position
 * that only moves forward, so the order of calls decides which bytes each value gets.
 */
#include "common/FuzzTarget.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/Files.h"
#include "platform/Paths.h"

namespace fuzz {

void Fail(const char* file, int line, const char* condition, const std::string& detail) {
  std::fprintf(stderr, "%s:%d: check failed: %s%s%s\n", file, line, condition, detail.empty() ? "" : ": ",
               detail.c_str());
  std::fflush(stderr);
  std::abort();
}

uint8_t TInput::Byte() { return FAt < FSize ? FData[FAt++] : 0; }

uint16_t TInput::U16() {
  // Read in its own statement because the operands of | have no fixed order of evaluation; bytes
  // 34 12 (hex) give 0x1234.
  const uint16_t lo = Byte();
  return static_cast<uint16_t>(lo | Byte() << 8);
}

uint32_t TInput::U32() {
  const uint32_t lo = U16();
  return lo | static_cast<uint32_t>(U16()) << 16;
}

uint32_t TInput::Below(uint32_t n) {
  if (n <= 1) return 0;
  // The bound picks how many bytes are used up: 256 still needs one, 257 takes two.
  const uint32_t v = n <= 0x100 ? Byte() : n <= 0x10000 ? U16() : U32();
  return v % n;
}

int32_t TInput::Between(int32_t lo, int32_t hi) {
  if (hi <= lo) return lo;
  // Widened first, as hi - lo can overflow 32 bits. For the full range span + 1 would wrap to 0,
  // so U32 is used directly. Between(-60, 60) with byte 200 gives 200 % 121 = 79, then 19.
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo);
  return static_cast<int32_t>(lo + static_cast<int64_t>(span == UINT32_MAX ? U32() : Below(span + 1)));
}

std::string TInput::Bytes(size_t n) {
  // A length beyond what is left is cut here, so FAt never passes FSize and Left cannot wrap.
  const size_t take = n < Left() ? n : Left();
  std::string out(reinterpret_cast<const char*>(FData + FAt), take);
  FAt += take;
  return out;
}

std::string TInput::Part() { return Bytes(U16()); }

std::string TInput::Rest() { return Bytes(Left()); }

std::string U8(uint8_t v) { return std::string(1, static_cast<char>(v)); }

std::string U16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

std::string U32(uint32_t v) { return U16(static_cast<uint16_t>(v)) + U16(static_cast<uint16_t>(v >> 16)); }

std::string Part(std::string_view bytes) {
  const size_t n = bytes.size() < 0xFFFF ? bytes.size() : 0xFFFF;
  return U16(static_cast<uint16_t>(n)) + std::string(bytes.substr(0, n));
}

std::string Message(uint8_t code, const std::string& payload) { return U8(code) + Part(payload); }

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(line);
      line.clear();
      open = false;
      // Skipping the LF makes CR LF one break; without it each such pair would add an empty line.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += text[i];
      open = true;
    }
  }
  if (open) lines.push_back(line);
  return lines;
}

TScratch& TScratch::Get() {
  static TScratch scratch;
  return scratch;
}

TScratch::TScratch() {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path base = "/dev/shm";
  // A base that exists but cannot be written to also falls back to the temporary folder.
  if (!fs::is_directory(base, ec) || access(base.c_str(), W_OK) != 0) base = fs::temp_directory_path();
  std::random_device rd;
  // The process id and a random number keep processes running side by side in separate folders.
  const fs::path dir = base / ("wb_fuzz_" + std::to_string(getpid()) + "_" + std::to_string(rd()));
  fs::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "cannot make the scratch folder %s: %s\n", dir.c_str(), ec.message().c_str());
    std::abort();
  }
  FReal = dir.string();
  FClient = ToClientPath(FReal);
}

TScratch::~TScratch() {
  std::error_code ec;
  std::filesystem::remove_all(FReal, ec);
}

void TScratch::Put(const std::string& rel, std::string_view bytes) const {
  const std::string name = FReal + "/" + rel;
  const std::string folder = name.substr(0, name.rfind('/'));
  if (!DirectoryExists(ToClientPath(folder))) ForceDirectories(ToClientPath(folder));
  if (!WriteWholeFile(ToClientPath(name), bytes)) {
    std::fprintf(stderr, "cannot write %s\n", name.c_str());
    std::abort();
  }
}

void TScratch::Remove(const std::string& rel) const { DeleteFile(ToClientPath(FReal + "/" + rel)); }

void QuietPathWarnings() {
  SetPathWarningHook([](const std::string&) {});
}

}  // namespace fuzz
