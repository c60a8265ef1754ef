/*
 * These tests run the file and memory streams and the line-based text reader and writer against a
 * temporary folder. They fix what happens at the edges: short reads, seeks outside the data,
 * failed opens and growth past the end. Files are often opened in another case than they were
 * stored in, because path lookup must ignore case on every platform.
 */
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "platform/Streams.h"
#include "platform/TextFile.h"

namespace {

struct StreamsTest : ::testing::Test {
  TTempFolder tmp;
};

TEST_F(StreamsTest, ShortReadsThrowAndPartialReadsCount) {
  tmp.Put("Table.dat", "0123456789");
  TFileStream f(tmp.Client("TABLE.DAT"), fmOpenRead | fmShareDenyNone);
  EXPECT_EQ(f.Size(), 10);
  char buf[16] = {};
  f.ReadBuffer(buf, 4);
  EXPECT_EQ(std::string(buf, 4), "0123");
  // Six bytes are left and seven are wanted. Read returns a smaller count in such a case,
  // ReadBuffer throws.
  EXPECT_THROW(f.ReadBuffer(buf, 7), EReadError);
  f.SetPosition(8);
  EXPECT_EQ(f.Read(buf, 16), 2);
  EXPECT_EQ(f.Read(buf, 16), 0);
  // Asking for nothing is not a short read, even at the end of the file.
  EXPECT_NO_THROW(f.ReadBuffer(buf, 0));
  EXPECT_THROW(f.Seek(-1, soBeginning), EStreamError);
  // Opened for reading only: writing moves nothing.
  EXPECT_THROW(f.WriteBuffer("x", 1), EWriteError);
}

TEST_F(StreamsTest, OpenFailuresThrow) {
  EXPECT_THROW(TFileStream(tmp.Client("missing.mrg"), fmOpenReadWrite), EFOpenError);
  // Creating a file does not create the folder it belongs in.
  EXPECT_THROW(TFileStream(tmp.Client("nofolder\\new.mrg"), fmCreate), EFOpenError);
  // Put makes the folder along with the file; the folder itself cannot be opened as a file.
  tmp.Put("dir/x");
  EXPECT_THROW(TFileStream(tmp.Client("DIR"), fmOpenRead), EFOpenError);
}

TEST_F(StreamsTest, CreateEmptiesAndReadWriteKeepsTheRest) {
  tmp.Put("a.mrg", "old content");
  {
    // The inner scopes close each stream before the file is opened again or read back.
    TFileStream f(tmp.Client("A.MRG"), fmCreate);
    EXPECT_EQ(f.Size(), 0);
    f.WriteBuffer("abcdef", 6);
  }
  {
    TFileStream f(tmp.Client("a.mrg"), fmOpenReadWrite | fmShareDenyNone);
    // Two before the end of six bytes is position 4, so XY replaces "ef". Growing to 7 adds a zero
    // byte and leaves the position at 6.
    f.Seek(-2, soEnd);
    f.WriteBuffer("XY", 2);
    f.SetSize(7);
    EXPECT_EQ(f.Position(), 6);
  }
  EXPECT_EQ(tmp.Get("a.mrg"), std::string("abcdXY\0", 7));
}

TEST_F(StreamsTest, MemoryStream) {
  TMemoryStream m;
  EXPECT_EQ(m.Memory(), nullptr);
  m.WriteBuffer("hello", 5);
  // Seeking past the end is allowed and changes no size; the write at 7 does, filling bytes 5 and
  // 6 with zeros.
  m.Seek(7, soBeginning);
  m.WriteBuffer("!", 1);  // past the end: the gap is zeros
  EXPECT_EQ(m.Size(), 8);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.Memory()), 8), std::string("hello\0\0!", 8));
  m.SetPosition(6);
  char buf[4];
  EXPECT_THROW(m.ReadBuffer(buf, 3), EReadError);
  EXPECT_EQ(m.Position(), 8);  // the short read moved what there was
  m.SetPosition(20);
  EXPECT_EQ(m.Read(buf, 1), 0);
  // 20 - 30 would be before the start.
  EXPECT_THROW(m.Seek(-30, soCurrent), EStreamError);

  // Saves all 8 bytes although the position stands at 20.
  m.SaveToFile(tmp.Client("mem.bin"));
  TMemoryStream n;
  n.LoadFromFile(tmp.Client("MEM.BIN"));
  EXPECT_EQ(n.Position(), 0);
  EXPECT_EQ(n.Size(), 8);
  EXPECT_THROW(n.LoadFromFile(tmp.Client("none")), EFOpenError);

  TMemoryStream c;
  // A count of 0 copies the whole source from its start, wherever its position is.
  EXPECT_EQ(c.CopyFrom(m, 0), 8);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(c.Memory()), 8), std::string("hello\0\0!", 8));
  m.SetPosition(6);
  EXPECT_THROW(c.CopyFrom(m, 3), EReadError);
}

TEST_F(StreamsTest, TextWriterAppendsAndEveryLineIsInTheFileAtOnce) {
  tmp.Put("log/ErrorLog.txt", "earlier\r\n");
  TTextFileWriter w(tmp.Client("LOG\\errorlog.TXT"));
  EXPECT_TRUE(w.WriteLine("first"));
  // The writer is still open here, so the line cannot be waiting in a buffer.
  EXPECT_EQ(tmp.Get("log/ErrorLog.txt"), "earlier\r\nfirst\r\n");
  EXPECT_TRUE(w.WriteLine(""));
  EXPECT_EQ(tmp.Get("log/ErrorLog.txt"), "earlier\r\nfirst\r\n\r\n");

  TTextFileWriter fresh(tmp.Client("log\\New.txt"));
  EXPECT_TRUE(fresh.WriteLine("x"));
  EXPECT_EQ(tmp.Get("log/New.txt"), "x\r\n");
  EXPECT_THROW(TTextFileWriter(tmp.Client("nofolder\\x")), EFOpenError);
}

TEST_F(StreamsTest, TextReaderSplitsAtEveryKindOfBreak) {
  // CR LF, a lone CR and a lone LF end one line apiece, two LFs enclose an empty line, and the
  // last line counts without a break.
  tmp.Put("server.ini", "a*1\r\nb*2\rc*3\n\nd*4");
  TTextFileReader r(tmp.Client("SERVER.INI"));
  std::vector<std::string> lines;
  std::string line;
  while (r.ReadLine(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"a*1", "b*2", "c*3", "", "d*4"}));
  EXPECT_TRUE(r.Eof());
  EXPECT_THROW(TTextFileReader(tmp.Client("none.ini")), EFOpenError);
}

}  // namespace
