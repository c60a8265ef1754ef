/*
 * The writer holds one descriptor from constructor to destructor and appends through it, while the
 * reader loads the file once and then only moves FPos through the text.
 */
#include "platform/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Streams.h"

TTextFileWriter::TTextFileWriter(const std::string& fileName) : FFileName(fileName) {
  const std::string real = ResolvePath(fileName);
  if (!real.empty()) {
    do FHandle = open(real.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    while (FHandle < 0 && errno == EINTR);
  }
  if (FHandle < 0) throw EFOpenError("Cannot open file \"" + ShownPath(fileName) + "\": " + std::strerror(errno));
  NotePathChanged(real);
}

TTextFileWriter::~TTextFileWriter() {
  if (FHandle >= 0) close(FHandle);
}

bool TTextFileWriter::WriteLine(std::string_view line) {
  std::string out;
  out.reserve(line.size() + 2);
  out.append(line);
  out += "\r\n";
  // One write per line: with O_APPEND the line lands whole at the end of the file.
  const char* p = out.data();
  size_t n = out.size();
  while (n > 0) {
    // A short write moves p on and the loop sends the rest. A result of 0 counts as failure, so
    // the loop cannot spin; after a false, part of the line may already be in the file.
    const ssize_t w = write(FHandle, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

TTextFileReader::TTextFileReader(const std::string& fileName) {
  if (!ReadWholeFile(fileName, FText)) throw EFOpenError("Cannot open file \"" + ShownPath(fileName) + "\"");
}

bool TTextFileReader::ReadLine(std::string& line) {
  if (Eof()) {
    line.clear();
    return false;
  }
  size_t end = FPos;
  while (end < FText.size() && FText[end] != '\r' && FText[end] != '\n') ++end;
  line.assign(FText, FPos, end - FPos);
  FPos = end;
  // CR and a following LF are taken as one break: in "a\r\nb" FPos goes from 1 to 3. Two LFs in a
  // row give an empty line, and a break at the very end gives no extra one.
  if (FPos < FText.size() && FText[FPos] == '\r') ++FPos;
  if (FPos < FText.size() && FText[FPos] == '\n' && (FPos == end || FText[FPos - 1] == '\r')) ++FPos;
  return true;
}
