// Damaged, cut and hostile files for every reader of the engine: each one must answer
// with a log line and a safe result, never a crash, an out-of-bounds access (the
// sanitizers watch), a hang or an allocation the input cannot justify. The mutants
// come from valid fixtures through tests/support/Mutations.h, from fixed seeds.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CacheTestUtil.h"
#include "ItemPictureWorld.h"
#include "LogCapture.h"
#include "engine/Folders.h"
#include "engine/Gzip.h"
#include "engine/Jpeg.h"
#include "engine/Lzss.h"
#include "engine/MrgFile.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/CachePictures.h"
#include "engine/pictures/DXSurItemDB.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/pictures/SharedSurfaces.h"
#include "engine/sound/WaveStream.h"
#include "engine/tables/DayLoginItemTBManager.h"
#include "engine/tables/EffectTBManager.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/NpcTable.h"
#include "fixtures/EffectTableWriter.h"
#include "fixtures/GzipWriter.h"
#include "fixtures/ItemTableWriter.h"
#include "fixtures/JpegWriter.h"
#include "fixtures/LzssEncoder.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/NpcTableWriter.h"
#include "fixtures/PictureWriter.h"
#include "fixtures/WaveWriter.h"
#include "platform/Surface.h"
#include "platform/Wave.h"
#include "support/Mutations.h"
#include "support/TempFolder.h"

using mutations::ForEachMutant;
using mutations::TField;
using mutations::TPlan;
using mutations::U32Fields;

namespace {

// The span views the string's own buffer without copying, so the string must outlive it; a
// temporary may only be passed where the span is used up within the same expression.
std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Reads every pixel, so that a picture claiming more than it holds shows up under the
// sanitizers; the sum keeps the reads from being optimised away.
uint64_t TouchPixels(const Twb_MemSur& pic) {
  uint64_t sum = 0;
  // The width test matters as much as the null test: a picture 0 wide may still announce
  // 0x7FFFFFFF rows, and the outer loop would count through all of them without reading a pixel.
  if (pic.Pixels == nullptr || pic.Width <= 0) return 0;
  for (int y = 0; y < pic.Height; ++y)
    for (int x = 0; x < pic.Width; ++x) sum += pic.Pixels[static_cast<size_t>(y) * pic.Width + x];
  return sum;
}

// Pads the number to five digits, so 42 becomes "m00042" and the names sort in the order of their
// numbers. It holds up to 99999: with six digits 5 - n.size() would wrap round as an unsigned
// value and the string constructor would throw.
std::string Name(size_t i) {
  std::string n = std::to_string(i);
  return "m" + std::string(5 - n.size(), '0') + n;
}

// The mutants of Valid as entries "m00000", "m00001", ... of one archive, so that a
// reader can be driven over all of them after one open.
std::vector<fixtures::TMrgEntry> MutantEntries(const std::string& Valid, const std::vector<TField>& Fields,
                                               const TPlan& Plan) {
  // The entry name is taken from out.size() before the push, so a mutant's number is its position
  // in the result. Callers use this to rebuild the names with Name(i) for i below the count and to
  // look the entries up by name, without relying on the order of the archive's index.
  std::vector<fixtures::TMrgEntry> out;
  ForEachMutant(Valid, Fields, Plan, [&](const std::string& b, const std::string&) {
    out.push_back({Name(out.size()), b});
  });
  return out;
}

// Offset of the first marker (0xFF, code) of a JPEG.
size_t JpegMarker(const std::string& jpeg, uint8_t code) {
  // The scan looks at plain byte pairs and does not follow segment lengths. Writing the bound as i
  // + 1 < size() keeps an empty string out of the loop, where size() - 1 would wrap round; the
  // casts are needed because char may be signed and would then not compare equal to 0xFF.
  for (size_t i = 0; i + 1 < jpeg.size(); ++i)
    if (static_cast<uint8_t>(jpeg[i]) == 0xFF && static_cast<uint8_t>(jpeg[i + 1]) == code) return i;
  return std::string::npos;
}

// Height, width and component count of the frame header, and the lengths of the
// first tables and the scan header.
std::vector<TField> JpegFields(const std::string& jpeg, uint8_t sof) {
  // Offsets count from the marker's 0xFF: two bytes of marker, two of segment length (+2), one of
  // precision, then height (+5), width (+7) and the component count (+9). JPEG stores its two-byte
  // numbers high byte first, hence the true in those fields. A marker that is not found simply
  // adds no field, so a wrong sof code would quietly leave the picture's sides out of the
  // mutations.
  std::vector<TField> f;
  const size_t at = JpegMarker(jpeg, sof);
  if (at != std::string::npos) {
    f.push_back({at + 2, 2, true});
    f.push_back({at + 5, 2, true});
    f.push_back({at + 7, 2, true});
    f.push_back({at + 9, 1, false});
  }
  // Quantisation tables, Huffman tables and the scan header. Only the first segment of each kind
  // gets its length mutated, even in a progressive picture with several scans.
  for (uint8_t code : {uint8_t{0xDB}, uint8_t{0xC4}, uint8_t{0xDA}}) {
    const size_t m = JpegMarker(jpeg, code);
    if (m != std::string::npos) f.push_back({m + 2, 2, true});
  }
  return f;
}

std::string SmallJpeg(int w, int h, bool progressive = false) {
  return fixtures::EncodeJpeg(w, h, fixtures::TestPatternRgb(w, h), 80, 3, progressive);
}

// Opens and decodes as the picture caches do: the top-left part up to 64 x 64, as BGR
// rows and as RGB565.
void DriveJpeg(TIJL_JpgToBmp& dec, const std::string& bytes) {
  // A refusal by Open is a good answer for a damaged picture. Once it accepts one, both sides must
  // be positive, as the buffer sizes below are computed from them. A failed ASSERT here leaves
  // only this helper, not the test that called it.
  if (!dec.Open(bytes)) return;
  ASSERT_GT(dec.Width, 0);
  ASSERT_GT(dec.Height, 0);
  // The clamp keeps the buffers small whatever the header claims: a picture of 65500 x 65500 is
  // still decoded into 64 x 64 pixels.
  const int w = std::min(dec.Width, 64), h = std::min(dec.Height, 64);
  std::vector<uint8_t> rows(static_cast<size_t>(TIJL_JpgToBmp::RowBytes(w)) * h);
  dec.Decode(rows, TRect{0, 0, w, h});
  // A rectangle away from the origin makes the decoder skip rows and columns first. It is 8 - 3 =
  // 5 wide and 8 - 5 = 3 high, and the buffer holds exactly that, so one row too many would be an
  // overrun. The size test keeps the rectangle inside the picture.
  if (dec.Width > 8 && dec.Height > 8) {
    std::vector<uint8_t> part(static_cast<size_t>(TIJL_JpgToBmp::RowBytes(5)) * 3);
    // Each decode starts from a new Open of the same bytes. Its result need not be tested again,
    // since these bytes were accepted at the top of the function.
    dec.Open(bytes);
    dec.Decode(part, TRect{3, 5, 8, 8});
  }
  std::vector<uint16_t> words(static_cast<size_t>(w) * h);
  dec.Open(bytes);
  dec.DecodeToRGB565(TRect{0, 0, w, h}, words, w);
}

// ---------------------------------------------------------------------------------
// Archives

TEST(HostileInputTest, MrgArchiveHeaderIndexAndNames) {
  TLogCapture quiet;
  TTempFolder tmp;
  // The folder is a global shared with other tests, so it is put back at the end. The ASSERTs in
  // the lambda leave only the lambda, so a failing mutant does not skip that step.
  const std::string saved = wb_DataFolder;
  wb_DataFolder.clear();
  // The entries cover an ordinary one, an empty one and one with a capital in its name, which is
  // looked up below as "gamma".
  const std::string valid = fixtures::BuildMrg({{"alpha", "0123456789"}, {"beta", ""}, {"Gamma", std::string(40, 'g')}});
  // N, L, and the three index records (size, offset, read cursor).
  std::vector<TField> fields = U32Fields({0, 4});
  // The index starts behind the 8 header bytes and each record takes 13, of which the first 12 are
  // the three numbers. The offset field of the third record, for example, lies at 8 + 13 * 2 + 4 =
  // 38.
  for (size_t i = 0; i < 3; ++i)
    for (size_t f = 0; f < 3; ++f) fields.push_back({8 + 13 * i + 4 * f, 4, false});
  const std::string path = tmp.Real("a.mrg");
  size_t opened = 0;
  ForEachMutant(valid, fields, TPlan{11}, [&](const std::string& b, const std::string& what) {
    SCOPED_TRACE(what);
    tmp.Put("a.mrg", b);
    Twb_MrgFile mrg(path);
    ASSERT_GE(mrg.Count(), 0);
    // The fixture holds three entries, so a mutated count must not raise the number above that; it
    // may lower it, down to 0 for a refused archive.
    ASSERT_LE(mrg.Count(), 3);
    // 64 bits, because three sizes near the top of the int range would overflow an int sum and
    // could slip under the file size.
    int64_t total = 0;
    // Runs from -1 up to and including Count(), so that the index just outside either end is tried
    // as well.
    for (int i = -1; i <= mrg.Count(); ++i) {
      const int size = mrg.GetSize(i);
      if (i < 0 || i >= mrg.Count()) {
        EXPECT_EQ(size, -1);
        continue;
      }
      if (size == -1) {
        // An entry reaching past the end of the file is refused alone: nothing is read.
        uint8_t none[4] = {};
        EXPECT_EQ(mrg.ReadEntry(i, none), 0);
        EXPECT_EQ(mrg.ReadAt(i, none, 4, 0), 0);
        continue;
      }
      ASSERT_GE(size, 0);
      total += size;
      // The extra byte gives an empty entry a real buffer: data() of a vector of size 0 may be
      // null.
      std::vector<uint8_t> buf(static_cast<size_t>(size) + 1);
      EXPECT_EQ(mrg.ReadEntry(i, buf.data()), size);
      uint8_t small[16];
      // Asks for 16 bytes where at most 3 are left: with a size of 10 the read starts at 7. For
      // entries shorter than 3 bytes the offset turns negative, which must give no more either;
      // the next line checks a negative offset by itself.
      EXPECT_LE(mrg.ReadAt(i, small, 16, size - 3), 3);
      EXPECT_EQ(mrg.ReadAt(i, small, 16, -5), 0);
      mrg.Seek(i, 0);
      EXPECT_LE(mrg.ReadNext(i, small, 16), 16);
    }
    // Entries never claim more bytes than the file holds.
    EXPECT_LE(total, static_cast<int64_t>(b.size()));
    // A mutant may have damaged the names, so it is not required that they are found, only that
    // the answer is -1 or a valid index.
    for (const char* n : {"alpha", "beta", "gamma", ""}) {
      const int at = mrg.IndexOf(n);
      EXPECT_GE(at, -1);
      EXPECT_LT(at, mrg.Count());
    }
    // Adds 1 for each mutant whose three entries all came through. Without this count the test
    // would also pass if the reader refused everything.
    opened += mrg.Count() == 3;
  });
  EXPECT_GT(opened, 0u);  // the mutants are not all refused
  wb_DataFolder = saved;
}

// ---------------------------------------------------------------------------------
// Packed data

TEST(HostileInputTest, LzssBlocks) {
  std::string text;
  // The repeated "abcabcabc" and "xyzzy" give the packer back references to write, while the
  // changing numbers force literals in between, so damage can hit both kinds of code.
  for (int i = 0; i < 40; ++i) text += "abcabcabc " + std::to_string(i * 7919) + " xyzzy ";
  const std::string valid = fixtures::LzssEncode(text, true);
  TPlan plan{21};
  plan.RandomMutants = 600;
  std::vector<uint8_t> out(text.size());
  ForEachMutant(valid, U32Fields({0, 4}), plan, [&](const std::string& b, const std::string& what) {
    SCOPED_TRACE(what);
    const auto* in = reinterpret_cast<const uint8_t*>(b.data());
    // A caller sizes its output from the header, but never past a limit of its own.
    const uint32_t announced = LzssUnpackedSize(in, b.size());
    // The announced size comes straight from damaged bytes and may be anything up to
    // 4,294,967,295; the buffer stops at 65,536. An announced 0 gives an empty buffer, which the
    // decoder must leave alone.
    std::vector<uint8_t> sized(std::min<uint32_t>(announced, 1 << 16));
    // The same block goes into three capacities: the announced one, the true one of the text, and
    // none. Damaged input may unpack to any content, so only the returned length is checked
    // against the room that was given.
    EXPECT_LE(LzssDecode(b.size(), in, sized.data(), sized.size()), sized.size());
    EXPECT_LE(LzssDecode(b.size(), in, out.data(), out.size()), out.size());
    EXPECT_EQ(LzssDecode(b.size(), in, out.data(), 0), 0u);
  });
}

TEST(HostileInputTest, GzipMembers) {
  TLogCapture quiet;
  std::string text;
  for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i * 31) + "\r\n";
  const std::string member = fixtures::GzipMember(text);
  // Two members in a row make the reader go on behind the first trailer. A trailer is four bytes
  // of CRC-32 followed by four of length, so in the fields below member.size() - 8 is the first
  // member's checksum and member.size() - 4 its length.
  const std::string valid = member + fixtures::GzipMember("tail");
  // The flags byte, the modification time, and the trailers' length fields.
  std::vector<TField> fields = {{3, 1, false}, {4, 4, false}, {member.size() - 4, 4, false},
                                {member.size() - 8, 4, false}, {valid.size() - 4, 4, false}};
  TPlan plan{31};
  plan.RandomMutants = 500;
  ForEachMutant(valid, fields, plan, [&](const std::string& b, const std::string& what) {
    SCOPED_TRACE(what);
    std::string out;
    TGzip gz;
    gz.FSource = b;
    gz.FDest = &out;
    gz.FStep = 10;
    // The result may be true or false, and the size limit below holds for both, as a failed run
    // may leave part of the output behind. The factor 1032 is the best that Deflate can do: a
    // match of 258 bytes in two bits makes 4 * 258 bytes from one.
    const bool ok = gz.Gunzip();
    // Never more than the data can make, whatever the trailers say.
    EXPECT_LE(out.size(), b.size() * 1032 + TGzip::kBlockSize);
    if (ok) {
      // Looks at the capacity, not the size: memory reserved on the word of a false length field
      // would show here even if few bytes were written.
      EXPECT_LE(out.capacity(), text.size() * 4 + b.size() * 1032 + (1 << 16));
    }
  });
}

// ---------------------------------------------------------------------------------
// Pictures

TEST(HostileInputTest, RawPictures) {
  TLogCapture quiet;
  // The valid file is 8 header bytes and 5 * 3 pixels of two bytes, 38 in all.
  const std::string valid = fixtures::BuildRawPicture(5, 3, fixtures::PatternPixels(5, 3, 7));
  ForEachMutant(valid, U32Fields({0, 4}), TPlan{41}, [&](const std::string& b, const std::string& what) {
    SCOPED_TRACE(what);
    Twb_PlainPic pic;
    if (pic.LoadFromBytes(b)) {
      // Starting the product with int64_t keeps mutated sides from overflowing int and passing the
      // check by accident. An accepted picture must have all its pixels in the file.
      EXPECT_LE(8 + int64_t{pic.Width} * pic.Height * 2, static_cast<int64_t>(b.size()));
      TouchPixels(pic);
      Twb_PlainPic target;
      target.SetSize(16, 16);
      // Starts two columns left of the target, so the draw has to clip an accepted picture of
      // whatever size on the left, and on the right and bottom when it is large.
      target.Draw(-2, 3, pic, 0);
    }
    // A reload over an existing picture keeps it whole when refused.
    Twb_PlainPic kept;
    ASSERT_TRUE(kept.LoadFromBytes(valid));
    if (!kept.LoadFromBytes(b)) {
      EXPECT_EQ(kept.Width, 5);
      EXPECT_EQ(kept.Height, 3);
    }
    // Runs whether b was taken or refused: in both cases the sides and the pixel buffer must
    // belong together.
    TouchPixels(kept);
  });
}

std::string Rle8Valid() {
  std::vector<uint8_t> indexes(7 * 5);
  // Mixes runs with single values: positions 0 to 4 give 3, positions 5 to 10 give 1, 2, 3, 0, 1,
  // 2, and position 11 starts the next run. The values stay within 0 to 3, the four colours of the
  // palette.
  for (size_t i = 0; i < indexes.size(); ++i) indexes[i] = static_cast<uint8_t>(i % 11 < 5 ? 3 : i % 4);
  return fixtures::BuildRle8Picture(7, 5, -3, 4, {0, 0x1111, 0x2222, 0x3333}, indexes);
}

TEST(HostileInputTest, RunLengthPictures) {
  TLogCapture quiet;
  // The header is five 32-bit numbers, 20 bytes, and the four palette colours take two bytes each.
  // The packed length therefore sits at 20 + 8 = 28, the last of the offsets below.
  const std::string valid = Rle8Valid();
  // Width, height, offsets, palette bytes (8) and the packed length behind the palette.
  const auto fields = U32Fields({0, 4, 8, 12, 16, 28});
  TPlan plan{51};
  plan.RandomMutants = 600;
  ForEachMutant(valid, fields, plan, [&](const std::string& b, const std::string& what) {
    SCOPED_TRACE(what);
    Twb_Mem8bit pic;
    // The limit below uses 128 pixels per file byte, which is 255 / 2 rounded up, and multiplies
    // in 64 bits so that huge mutated sides cannot overflow.
    if (pic.LoadFromBytes(b)) {
      // No more pixels than the packed bytes can make (255 per two).
      EXPECT_LE(int64_t{pic.Width} * pic.Height, static_cast<int64_t>(b.size()) * 128);
      TouchPixels(pic);
    }
    std::vector<uint8_t> indexes(7 * 5);
    // The whole file, header included, is fed in as if it were packed rows, so the unpacker meets
    // run lengths that fit no row. The second call fills the same 35 indexes as 35 rows of one
    // pixel, where any run longer than 1 crosses a row end.
    Twb_Mem8bit::UnpackRows(Bytes(b), indexes, 7, 5);
    Twb_Mem8bit::UnpackRows(Bytes(b), indexes, 1, 35);
  });
}

TEST(HostileInputTest, JpegPictures) {
  TLogCapture quiet;
  // One decoder serves all mutants of both encodings, so whatever a broken picture leaves in it
  // must not spoil the next Open.
  TIJL_JpgToBmp dec;
  for (bool progressive : {false, true}) {
    SCOPED_TRACE(progressive ? "progressive" : "baseline");
    const std::string valid = SmallJpeg(24, 16, progressive);
    TPlan plan{progressive ? 62u : 61u};
    plan.CutAll = 0;
    plan.CutSamples = 120;
    plan.RandomMutants = 250;
    // The frame header's marker is 0xC0 in a baseline picture and 0xC2 in a progressive one.
    ForEachMutant(valid, JpegFields(valid, progressive ? 0xC2 : 0xC0), plan,
                  [&](const std::string& b, const std::string& what) {
                    SCOPED_TRACE(what);
                    DriveJpeg(dec, b);
                  });
  }
}

// A frame header that claims a picture of 65,500 x 65,500 in a few hundred bytes: the
// decoder must not reserve (or clear) memory for all of it.
TEST(HostileInputTest, JpegClaimingAHugePicture) {
  TLogCapture log;
  for (bool progressive : {false, true}) {
    SCOPED_TRACE(progressive ? "progressive" : "baseline");
    std::string b = SmallJpeg(24, 16, progressive);
    const size_t sof = JpegMarker(b, progressive ? 0xC2 : 0xC0);
    // Without this stop a missing marker would make sof + 5 wrap round to 4, and the sides would
    // be written into the start of the file.
    ASSERT_NE(sof, std::string::npos);
    mutations::Put(b, {sof + 5, 2, true}, 65500);  // the largest side the library takes
    // Together the sides claim 4,290,250,000 pixels, over 12 GB at three bytes each, while the
    // scan still holds data for 24 x 16.
    mutations::Put(b, {sof + 7, 2, true}, 65500);
    TIJL_JpgToBmp dec;
    DriveJpeg(dec, b);
    // As the full-screen pictures decode: the top-left 800 x 600. A single-scan
    // picture decodes row by row and is shown; a progressive one would need all of
    // its coefficients at once and is refused with a log line.
    ASSERT_TRUE(dec.Open(b));
    EXPECT_EQ(dec.Width, 65500);
    std::vector<uint16_t> screen(800 * 600);
    // DriveJpeg has already decoded this picture and may have logged, so the list is emptied to
    // count the lines of the next decode alone.
    log.Lines.clear();
    EXPECT_EQ(dec.DecodeToRGB565(TRect{0, 0, 800, 600}, screen, 800), !progressive);
    EXPECT_EQ(log.Lines.size(), progressive ? 1u : 0u);
  }
}

// ---------------------------------------------------------------------------------
// Picture caches

TEST(HostileInputTest, InterfacePictureEntries) {
  TPictureDataFolder folder;
  wb_PicPoolPixels = 1 << 20;
  const std::string raw = fixtures::BuildInterfacePicture(6, 4, fixtures::PatternPixels(6, 4, 3));
  TPlan plan{71};
  plan.RandomMutants = 250;
  auto rawEntries = MutantEntries(raw, U32Fields({0, 4, 8}), plan);
  plan.Seed = 72;
  auto rleEntries = MutantEntries(Rle8Valid(), U32Fields({0, 4, 8, 12, 16, 28}), plan);
  const std::string jpeg = fixtures::EncodeJpeg(40, 30, fixtures::TestPatternRgb(40, 30));
  plan.Seed = 73;
  plan.CutAll = 0;
  plan.CutSamples = 40;
  plan.RandomMutants = 60;
  auto jpegEntries = MutantEntries(jpeg, JpegFields(jpeg, 0xC0), plan);
  // The counts must be taken here, as the vectors are moved into Write right after.
  const size_t rawCount = rawEntries.size(), rleCount = rleEntries.size(), jpegCount = jpegEntries.size();
  folder.Write("pic/menu.mrg", std::move(rawEntries));
  folder.Write("pic/KComMrg.mrg", std::move(rleEntries));
  folder.Write("pic/newinfo.mrg", std::move(jpegEntries));

  Twb_CachePicDB db(wb_DataFolder + "pic\\menu.mrg");
  db.SetSurfaceBudget(1 << 22);
  TDirectDrawSurface screen(800, 600);
  Twb_PlainPic dest;
  dest.SetSize(32, 32);
  auto drive = [&](size_t count) {
    for (size_t i = 0; i < count; ++i) {
      // The damage lies inside the entries while the archives themselves are intact, so each name
      // must be found; a bad picture shows only when it is loaded.
      const int no = db.GetPictureNo(Name(i));
      ASSERT_GE(no, 0) << Name(i);
      if (db.LoadPicture(no)) {
        EXPECT_GE(db.PoolOffset(no), 0);
      }
      // The draws run even when LoadPicture has refused the entry. They also reach over edges:
      // column -1 of the target, a corner of the screen with 10 x 5 pixels left, and a source
      // rectangle up to 40 in a picture that is 6 x 4 when valid.
      db.DrawToPlainPic(no, dest, -1, 2, true);
      db.DrawPicture(no, screen, 790, 595, true);
      db.DrawPictureRect(no, screen, 3, 3, TRect{1, 1, 40, 40}, false);
      db.IsOpaqueAt(no, 2, 2);
      // (5, 3) is the last pixel of the valid 6 x 4 picture and lies outside a mutant with smaller
      // sides.
      db.GetPixel(no, 5, 3);
      // Ageing in between lets use counts change while good and refused pictures are mixed in the
      // cache.
      if (i % 16 == 0) db.AgeUseCounts();
    }
  };
  drive(rawCount);
  drive(rleCount);
  for (size_t i = 0; i < jpegCount; ++i) {
    const int no = db.GetNewinfoNo(Name(i));
    ASSERT_GE(no, 0);
    db.DrawNewinfo(no, screen);
  }
}

// Pictures of no pixels but countless rows (or columns): every cache must take them
// as the empty pictures they are, without walking two billion rows.
TEST(HostileInputTest, PicturesOfNoPixelsThroughTheCaches) {
  TPictureDataFolder folder;
  wb_PicPoolPixels = 1 << 16;
  // The largest 32-bit signed value. Multiplied by a side of 0 it needs no pixel data, so a size
  // check alone does not refuse the picture and any loop over the other side has to be avoided.
  const uint32_t kMany = 0x7FFFFFFF;
  folder.Write("pic/menu.mrg", {{"a", fixtures::BuildInterfaceEntry(0, kMany, 0, {})},
                                {"b", fixtures::BuildInterfaceEntry(kMany, 0, 0, {})}});
  const std::string rows = fixtures::BuildRle8Entry(0, kMany, 0, 0, {}, "", 0);
  const std::string columns = fixtures::BuildRle8Entry(kMany, 0, 0, 0, {}, "", 0);
  folder.Write("pic/KComMrg.mrg", {{"c", rows}, {"d", columns}});
  Twb_CachePicDB db(wb_DataFolder + "pic\\menu.mrg");
  db.SetSurfaceBudget(1 << 22);
  TDirectDrawSurface screen(64, 64);
  Twb_PlainPic dest;
  dest.SetSize(16, 16);
  for (const char* key : {"a", "b", "c", "d"}) {
    SCOPED_TRACE(key);
    const int no = db.GetPictureNo(key);
    ASSERT_GE(no, 0);
    db.DrawToPlainPic(no, dest, 0, 0, true);
    // The source rectangle asks for 5 x 5 pixels of a picture that has none, so it must be cut
    // down to nothing before a pixel is read; the stretched draw below must cope with the same.
    db.DrawToPlainPicRect(no, dest, 0, 0, TRect{0, 0, 5, 5}, false);
    db.DrawPicture(no, screen, 0, 0, true);
    db.DrawPictureRect(no, screen, 0, 0, TRect{0, 0, 5, 5}, true);
    db.DrawPictureStretched(no, screen, TRect{0, 0, 30, 30}, TRect{0, 0, 5, 5}, false);
    db.IsOpaqueAt(no, 0, 0);
  }

  TTempFolder tmp;
  tmp.Put("fx.mrg", fixtures::BuildMrg({{"c", rows}, {"d", columns}}));
  Twb_MrgFile archive(tmp.Real("fx.mrg"));
  Twb_CachePictures cache;
  cache.SetBudget(1 << 16);
  for (int i = 0; i < archive.Count(); ++i) {
    PictureRequest r{static_cast<uint32_t>(i + 1), &archive, i, 0};
    Twb_Mem8bit* pic = cache.GetPicture(r);
    // The cache answers with a picture object even for an empty one, and the draw below relies on
    // it by dereferencing the pointer.
    ASSERT_NE(pic, nullptr);
    dest.Draw(0, 0, *pic, 0);
  }
}

TEST(HostileInputTest, DecodedPictureCache) {
  TLogCapture quiet;
  TTempFolder tmp;
  const std::string saved = wb_DataFolder;
  wb_DataFolder.clear();
  TPlan plan{81};
  plan.RandomMutants = 400;
  auto entries = MutantEntries(Rle8Valid(), U32Fields({0, 4, 8, 12, 16, 28}), plan);
  const size_t count = entries.size();
  tmp.Put("fx.mrg", fixtures::BuildMrg(std::move(entries)));
  Twb_MrgFile archive(tmp.Real("fx.mrg"));
  // All mutants must have arrived in the archive, or IndexOf below would return -1 for some and
  // the test would silently check less.
  ASSERT_EQ(archive.Count(), static_cast<int>(count));
  Twb_CachePictures cache;
  cache.SetBudget(1 << 16);
  // The second round repeats the same requests, so each picture is asked for again after the
  // others have gone through the small budget, whether it is still held or has to be decoded anew.
  for (int round = 0; round < 2; ++round)
    for (size_t i = 0; i < count; ++i) {
      PictureRequest r{static_cast<uint32_t>(i + 1), &archive, archive.IndexOf(Name(i)), 0};
      Twb_Mem8bit* pic = cache.GetPicture(r);
      ASSERT_NE(pic, nullptr);
      TouchPixels(*pic);
    }
  // A request naming no entry, or no archive, is an empty picture too.
  PictureRequest none{999999, &archive, static_cast<int32_t>(count) + 5, 0};
  EXPECT_NE(cache.GetPicture(none), nullptr);
  PictureRequest noArchive{999998, nullptr, 0, 0};
  EXPECT_NE(cache.GetPicture(noArchive), nullptr);
  wb_DataFolder = saved;
}

// Adds the log capture to the shared item world. As a member of the derived class it starts after
// the base is constructed and ends before the base is destroyed.
class HostileItemPictureTest : public TItemPictureWorld {
 protected:
  TLogCapture quiet;
};

TEST_F(HostileItemPictureTest, IconsWornAndLargePictures) {
  const std::string icon = fixtures::BuildRawPicture(36, 36, fixtures::PatternPixels(36, 36, 5));
  const std::string large = fixtures::EncodeJpeg(120, 120, fixtures::TestPatternRgb(120, 120), 70);
  TPlan plan{91};
  plan.CutAll = 0;
  plan.CutSamples = 60;
  plan.RandomMutants = 150;
  std::vector<std::string> icons, larges;
  ForEachMutant(icon, U32Fields({0, 4}), plan, [&](const std::string& b, const std::string&) { icons.push_back(b); });
  plan.Seed = 92;
  plan.CutSamples = 40;
  plan.RandomMutants = 60;
  ForEachMutant(large, JpegFields(large, 0xC0), plan,
                [&](const std::string& b, const std::string&) { larges.push_back(b); });
  std::vector<fixtures::TMrgEntry> entries;
  const size_t count = std::max(icons.size(), larges.size());
  // Item numbers are 16 bits wide and the keys have five digits, so i + 1 must stay small enough
  // for both.
  ASSERT_LT(count, 20000u);
  for (size_t i = 0; i < count; ++i) {
    // Dropping the leading "m" leaves the five digits, so item 1 gets the keys "bm00001",
    // "wn00001" and "jg00001".
    const std::string number = Name(i + 1).substr(1);
    // ItemCount is the index of the last record in use, not the next free one; the increment comes
    // first and record 0 is left alone.
    ItemRecord& r = ItemTable[++ItemCount];
    r.Number = static_cast<uint16_t>(i + 1);
    r.PictureNo = static_cast<uint16_t>(i + 1);
    SetShortStr(r.Name, "item");
    SetShortStr(r.EquipPictureKey, "wn" + number);
    // The same damaged icon is stored under two keys, so it goes through both the inventory and
    // the worn-picture paths. Where one list is shorter, the later items have no such entry, which
    // tries missing pictures too.
    if (i < icons.size()) {
      entries.push_back({"bm" + number, icons[i]});
      entries.push_back({"wn" + number, icons[i]});
    }
    if (i < larges.size()) entries.push_back({"jg" + number, larges[i]});
  }
  BuildItemIndex();
  ASSERT_TRUE(fixtures::WriteMrg(tmp.Real("pic/items.mrg"), std::move(entries)));
  auto db = std::make_unique<Twb_DXSurItemDB>(true, &back);
  db->OpenArchives(wb_DataFolder + "pic\\items.mrg");
  Twb_PlainPic pic;
  for (size_t i = 0; i < count; ++i) {
    const auto item = static_cast<uint16_t>(i + 1);
    db->DrawItemIcon(10, 10, item, true);
    db->CopyItemIconToShared(item);
    // The mouse at (15, 15) is over a picture drawn at (10, 10), so the hit test has to look at a
    // pixel of the damaged picture.
    db->DrawEquipPicturePick(15, 15, 10, 10, item);
    db->DrawEquipPictureSmallPick(15, 15, 10, 10, item);
    // Comes after the worn-picture draws because a shadow is drawn only for an item they have put
    // in a slot. The kind alternates between 1 and 2.
    db->DrawEquipShadow(10, 10, item, 1 + static_cast<int>(i % 2));
    db->DrawItemPicture(100, 100, item);
    // pic is reused for all items, so after a refused load its sides and pixels must still match
    // when they are read.
    db->LoadItemPicture(item, pic);
    TouchPixels(pic);
  }
}

// ---------------------------------------------------------------------------------
// Tables

class HostileTableTest : public ::testing::Test {
 protected:
  TLogCapture quiet;
  TTempFolder tmp;
  // The tables are globals that outlive the test. The indexes are rebuilt after the wipe so that
  // they do not keep pointing numbers at cleared records.
  void TearDown() override {
    std::memset(ItemTable.data(), 0, sizeof ItemTable);
    ItemCount = 0;
    BuildItemIndex();
    std::memset(NpcTable.data(), 0, sizeof NpcTable);
    NpcCount = 0;
    BuildNpcIndex();
  }
};

TEST_F(HostileTableTest, ItemTables) {
  std::vector<fixtures::TItemSpec> items(3);
  for (size_t i = 0; i < items.size(); ++i) {
    items[i].Name = "item" + std::to_string(i);
    items[i].Number = static_cast<uint16_t>(100 + i);
    items[i].Description = std::string(40, 'd');
    items[i].EquipPictureKey = "gd071";
  }
  const std::string valid = fixtures::BuildItemFile(items, true);
  TPlan plan{101};
  plan.CutAll = 0;
  plan.CutSamples = 20;
  plan.RandomMutants = 40;
  fixtures::TSuitStoneSpec stone;
  stone.StoneNumber = 7;
  const std::string stones = fixtures::BuildSuitStoneFile({stone, stone});
  ForEachMutant(valid, {}, plan, [&](const std::string& b, const std::string& what) {
    SCOPED_TRACE(what);
    tmp.Put("Dat/Item3.dat", b);
    tmp.Put("Dat/Item4.dat", b.substr(0, b.size() / 2));
    // The remainder runs from 0 to stones.size() inclusive, so the stone file may be anything from
    // empty to whole, depending on the length of the mutant.
    tmp.Put("Dat/SuitStone.dat", stones.substr(0, b.size() % (stones.size() + 1)));
    LoadItemTableFrom(tmp.Client());
    BuildItemIndex();
    // Strictly less, because ItemCount is itself a valid index: the loop below reads records 0 to
    // ItemCount. The ASSERT leaves the lambda before an oversized count could be used.
    ASSERT_LT(ItemCount, ItemTableSize);
    ASSERT_LE(SuitStoneCount, 100);
    for (int i = 0; i <= ItemCount; ++i) {
      EXPECT_LE(ItemTable[i].NameText().size(), 255u);
      GetItemRecord(ItemTable[i].Number);
    }
    FindSuitStone(7);
  });
}

TEST_F(HostileTableTest, NpcTables) {
  std::vector<fixtures::TNpcSpec> npcs(3);
  for (size_t i = 0; i < npcs.size(); ++i) {
    npcs[i].Id = static_cast<uint16_t>(10 * i + 1);
    npcs[i].Name = "npc" + std::to_string(i);
  }
  const std::string valid = fixtures::BuildNpcFile(npcs);
  TPlan plan{111};
  plan.CutAll = 0;
  plan.CutSamples = 20;
  plan.RandomMutants = 40;
  ForEachMutant(valid, {}, plan, [&](const std::string& b, const std::string& what) {
    SCOPED_TRACE(what);
    tmp.Put("Dat/Npc3.Dat", b);
    // The second file starts a third of the way in, so its first bytes are not the start of a
    // table. The offset cannot exceed the length, so substr does not throw even for an empty
    // mutant.
    tmp.Put("Dat/Npc4.Dat", b.substr(b.size() / 3));
    LoadNpcTableFrom(tmp.Client(), 0);
    BuildNpcIndex();
    ASSERT_LT(NpcCount, NpcTableSize);
    // 1, 11 and 21 are the ids of the valid file, and 0xFFFF is not among them. Any answer up to
    // the last record is accepted, since damage may have removed or changed an id.
    for (uint16_t id : {1, 11, 21, 0xFFFF}) EXPECT_LE(FindNpcRecord(id), NpcCount);
  });
}

TEST_F(HostileTableTest, EffectAndDailyLoginTables) {
  fixtures::TEffectSpec effect;
  effect.EffectId = 5;
  effect.Name = "fx";
  // One text with a positive, a negative and a zero value, and one of 250 separators with nothing
  // between them, which must not yield more than the 8 values checked below.
  effect.Texts[0] = "atk:12;def:-3;nil:0;";
  effect.Texts[1] = std::string(250, ':');
  const std::string effects = fixtures::BuildEffectFile({effect, effect});
  fixtures::TDayLoginSpec day;
  day.Day = 3;
  const std::string days = fixtures::BuildDayLoginFile({day, day, day});
  TPlan plan{121};
  plan.CutAll = 64;
  plan.CutSamples = 30;
  plan.RandomMutants = 60;
  const std::string effectPath = tmp.Client("dat\\Effect.dat");
  ForEachMutant(effects, U32Fields({0}), plan, [&](const std::string& b, const std::string& what) {
    SCOPED_TRACE(what);
    tmp.Put("dat/Effect.dat", b);
    TEffectTBManager table;
    if (table.Load(effectPath)) {
      // Each record accounts for 1957 bytes behind the 4 of the count, so two records need a file
      // of at least 3918 bytes whatever the count field says.
      EXPECT_LE(static_cast<int64_t>(table.Records.size()) * 1957 + 4, static_cast<int64_t>(b.size()));
      for (const EffectRecord& r : table.Records) {
        // Copied into plain integers first: EXPECT_LE takes its arguments by reference, and a
        // reference cannot be bound to a packed field.
        const int32_t counts[4] = {r.Count1, r.Count2, r.Count3, r.Count4};  // packed fields
        for (int32_t c : counts) EXPECT_LE(c, 8);
      }
    }
  });
  // The plan is reused for the second table; what is not set again here, such as CutSamples, keeps
  // its value.
  plan.Seed = 122;
  plan.CutAll = 512;
  plan.RandomMutants = 300;
  const std::string dayPath = tmp.Client("dat\\DayLoginItem.dat");
  ForEachMutant(days, U32Fields({0, 4}), plan, [&](const std::string& b, const std::string& what) {
    SCOPED_TRACE(what);
    tmp.Put("dat/DayLoginItem.dat", b);
    TDayLoginItemTBManager table;
    if (table.Load(dayPath)) {
      EXPECT_LE(static_cast<int64_t>(table.DayRecords.size()) * 16 + 4, static_cast<int64_t>(b.size()));
    }
    // Called after a refused load as well, so looking up a day in whatever table is left must also
    // work.
    table.Find(3);
  });
}

// ---------------------------------------------------------------------------------
// Music entries

TEST(HostileInputTest, WaveStreamEntries) {
  TLogCapture quiet;
  TTempFolder tmp;
  const std::string saved = wb_DataFolder;
  wb_DataFolder.clear();
  fixtures::TWaveFile wave;
  wave.Samples = {1, -2, 300, -400, 5000, -6000, 7, 8, 9, 10};
  wave.Channels = 2;
  // Three bytes of content are an odd length, and RIFF pads chunks to an even one, so the reader
  // has to step over a pad byte to reach the data chunk.
  wave.ExtraChunks = {{"LIST", "abc"}};
  const std::string valid = fixtures::BuildWave(wave);
  // RIFF length, format length, channels, rate, block align + bits, the extra chunk's
  // length, the data length.
  std::vector<TField> fields = U32Fields({4, 16, 24, 32, 40});
  // 22 is the channel count and 34 the bits per sample, which the four-byte field at 32 also
  // changes together with the block alignment. The data is ten samples of two bytes at the end of
  // the file, so its length field starts 20 + 4 bytes before the end.
  fields.push_back({22, 2, false});
  fields.push_back({34, 2, false});
  fields.push_back({valid.size() - 20 - 4, 4, false});
  TPlan plan{131};
  plan.RandomMutants = 400;
  auto entries = MutantEntries(valid, fields, plan);
  const size_t count = entries.size();
  tmp.Put("music.mrg", fixtures::BuildMrg(std::move(entries)));
  Twb_MrgFile archive(tmp.Real("music.mrg"));
  ASSERT_EQ(archive.Count(), static_cast<int>(count));
  for (size_t i = 0; i < count; ++i) {
    const int entry = archive.IndexOf(Name(i));
    Twb_WaveStream stream(archive, entry);
    // EWaveError is the one accepted way to refuse an entry; any other exception fails the test.
    try {
      stream.Open();
    } catch (const EWaveError&) {
      continue;
    }
    EXPECT_LE(stream.Size(), archive.GetSize(entry));
    stream.Format().Playable();
    uint8_t buf[64];
    int64_t read = 0;
    // The guard allows 100 reads of 64 bytes, far more than the 20 data bytes of the valid file,
    // so a reader that keeps returning data ends the loop and shows up in the total instead of
    // hanging.
    for (int guard = 0; guard < 100; ++guard) {
      const int n = stream.Read(buf, sizeof buf);
      if (n <= 0) break;
      read += n;
    }
    EXPECT_LE(read, stream.Size());
    // Sound effects load the same entries whole.
    std::vector<uint8_t> whole(static_cast<size_t>(archive.GetSize(entry)));
    // The buffer has exactly the entry's size, so a chunk length reaching past the end makes the
    // loader read outside it.
    archive.ReadEntry(entry, whole.data());
    TWave effect;
    try {
      effect.LoadFromMemory(whole.data(), whole.size());
    } catch (const EWaveError&) {
    }
  }
  wb_DataFolder = saved;
}

}  // namespace
