#pragma once
// Text files read and written line by line, as the logs and the server list are.
// Lines end at CR LF, a lone CR or a lone LF; written lines end with CR LF, the line
// break of the files the client shares with its tools.
#include <string>
#include <string_view>

// Opens a file for appending, creating it when missing. Every line goes to the file
// at once (no buffering of our own), so a crash loses nothing already written.
class TTextFileWriter {
 public:
  // Throws EFOpenError (platform/Streams.h) when the file cannot be opened.
  explicit TTextFileWriter(const std::string& fileName);
  ~TTextFileWriter();
  TTextFileWriter(const TTextFileWriter&) = delete;
  TTextFileWriter& operator=(const TTextFileWriter&) = delete;

  // Writes the line and a line break; false when the file refused it.
  bool WriteLine(std::string_view line);
  const std::string& FileName() const { return FFileName; }

 private:
  std::string FFileName;
  int FHandle = -1;
};

// Reads a whole text file at opening and hands it out line by line.
class TTextFileReader {
 public:
  // Throws EFOpenError when the file cannot be read.
  explicit TTextFileReader(const std::string& fileName);

  bool Eof() const { return FPos >= FText.size(); }
  // The next line without its break; false at the end of the file.
  bool ReadLine(std::string& line);

 private:
  std::string FText;
  size_t FPos = 0;
};
