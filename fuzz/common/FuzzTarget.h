#pragma once
// What every fuzz target shares. A target is one source file defining
// LLVMFuzzerTestOneInput (and LLVMFuzzerInitialize when it has set-up to do); the same
// file builds into a libFuzzer binary in the fuzz build and into a plain runner over
// its seeds and past failures in every other build (fuzz/common/RunInputs.cpp).
//
// A target caps its own sizes and loop counts, so that no input can make one run slow
// or large, and checks its reader against a plain reference wherever one exists; a
// broken check aborts with FUZZ_CHECK's message, which both builds report as a failure.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace fuzz {

[[noreturn]] void Fail(const char* file, int line, const char* condition, const std::string& detail);

#define FUZZ_CHECK(cond) \
  do { \
    if (!(cond)) ::fuzz::Fail(__FILE__, __LINE__, #cond, std::string()); \
  } while (0)
#define FUZZ_CHECK_MSG(cond, detail) \
  do { \
    if (!(cond)) ::fuzz::Fail(__FILE__, __LINE__, #cond, (detail)); \
  } while (0)

// Takes typed values off the front of an input; an input that runs dry reads zeros,
// so every byte string is a valid input.
class TInput {
 public:
  TInput(const uint8_t* data, size_t size) : FData(data), FSize(size) {}
  explicit TInput(std::string_view bytes)
      : FData(reinterpret_cast<const uint8_t*>(bytes.data())), FSize(bytes.size()) {}

  uint8_t Byte();
  uint16_t U16();
  uint32_t U32();
  bool Bool() { return (Byte() & 1) != 0; }
  // 0 .. n - 1 (0 when n is 0).
  uint32_t Below(uint32_t n);
  // lo .. hi.
  int32_t Between(int32_t lo, int32_t hi);
  // Up to n bytes (fewer at the end).
  std::string Bytes(size_t n);
  // A part as Part() below writes it: a u16 length, then up to that many bytes.
  std::string Part();
  std::string Rest();
  size_t Left() const { return FSize - FAt; }
  bool Empty() const { return FAt >= FSize; }

 private:
  const uint8_t* FData;
  size_t FSize;
  size_t FAt = 0;
};

// The form TInput::Part reads (for the seed writers): u16 length, then the bytes
// (cut to 65,535).
std::string Part(std::string_view bytes);

// The lines of a text the plain way, for the references: a line ends at CR LF, a lone
// CR or a lone LF; a break at the very end adds no empty line.
std::vector<std::string> Lines(std::string_view text);
std::string U8(uint8_t v);
std::string U16(uint16_t v);
std::string U32(uint32_t v);
// One message of a seed's script: its code byte, then its payload as Part writes it.
std::string Message(uint8_t code, const std::string& payload);

// A folder of this process's own for the readers that open files, removed at exit:
// in /dev/shm when there is one (fuzzing writes files at every run), else the system's
// temporary folder.
class TScratch {
 public:
  static TScratch& Get();
  // The folder as a POSIX path and in the client's style, both without a trailing
  // separator.
  const std::string& Real() const { return FReal; }
  const std::string& Client() const { return FClient; }
  // Writes a file below the folder (POSIX relative name), making its folders, through
  // the client's own file layer so that its name cache stays true.
  void Put(const std::string& rel, std::string_view bytes) const;
  void Remove(const std::string& rel) const;
  // The client-style name of a file below the folder.
  std::string ClientName(const std::string& relClient) const { return FClient + "\\" + relClient; }

  ~TScratch();

 private:
  TScratch();
  std::string FReal, FClient;
};

// Silences the path resolver's warnings (a fuzzer runs the readers millions of times;
// fuzz/common/QuietLogs.h does the same for the engine's and the text library's lines).
void QuietPathWarnings();

}  // namespace fuzz
