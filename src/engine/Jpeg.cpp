#include "engine/Jpeg.h"

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/util/EngineLog.h"
#include "platform/SysUtils.h"

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return; we jump
// back to the call that started the work (WithDecompressor below).
struct TJpegError {
  jpeg_error_mgr Mgr;
  std::jmp_buf Jump;
  char Text[JMSG_LENGTH_MAX];
  int Code;
};

void OnErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<TJpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->Text);
  err->Code = -cinfo->err->msg_code;
  std::longjmp(err->Jump, 1);
}

// Warnings (a truncated file, a bad Huffman code) still give a picture; they are
// counted but not printed.
void OnEmitMessage(j_common_ptr cinfo, int level) {
  if (level < 0) cinfo->err->num_warnings++;
}

void InitError(TJpegError& err) {
  jpeg_std_error(&err.Mgr);
  err.Mgr.error_exit = OnErrorExit;
  err.Mgr.emit_message = OnEmitMessage;
  err.Text[0] = 0;
  err.Code = 0;
}

// Far above what any picture of the client needs (an 800 x 600 progressive picture
// takes about 3 MB).
constexpr long kJpegMemoryLimit = 64L << 20;

struct THeader {
  int Width, Height, Components;
};

// Runs Work(cinfo) on a decompressor over Data whose header has been read; 0 when it
// ran through, else the negative library code with err.Text set. A fatal library
// error jumps back here from inside Work, so Work may hold only plain C data (the
// jump skips its frame without running destructors).
template <class TWork>
int WithDecompressor(const uint8_t* data, size_t size, TJpegError& err, TWork&& work) {
  jpeg_decompress_struct cinfo;
  InitError(err);
  cinfo.err = &err.Mgr;
  if (setjmp(err.Jump)) {
    jpeg_destroy_decompress(&cinfo);
    return err.Code != 0 ? err.Code : -1;
  }
  jpeg_create_decompress(&cinfo);
  // A frame header may claim up to 65,500 x 65,500 pixels in a few hundred bytes. A
  // progressive or multi-scan picture keeps all its coefficients in memory, which for
  // such a header is gigabytes the library would also clear and walk for every scan.
  // Capped, and without a backing store, the library refuses such a picture instead.
  cinfo.mem->max_memory_to_use = kJpegMemoryLimit;
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);
  work(cinfo);
  jpeg_destroy_decompress(&cinfo);
  return 0;
}

int ReadHeader(const uint8_t* data, size_t size, THeader& out, TJpegError& err) {
  return WithDecompressor(data, size, err, [&](jpeg_decompress_struct& cinfo) {
    out.Width = static_cast<int>(cinfo.image_width);
    out.Height = static_cast<int>(cinfo.image_height);
    out.Components = cinfo.num_components;
  });
}

// Decodes columns [left, left + w) of rows [top, top + h) into rows of `stride` bytes.
int DecodeRegion(const uint8_t* data, size_t size, int left, int top, int w, int h, uint8_t* out,
                 int stride, TJpegError& err) {
  return WithDecompressor(data, size, err, [&](jpeg_decompress_struct& cinfo) {
    cinfo.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&cinfo);

    // The crop starts at an iMCU boundary at or left of `left` and may come out wider.
    // Chroma upsampling smooths across neighbouring columns and replicates at the
    // crop's edges, so the crop is widened by one iMCU on each side: the columns we
    // keep then decode exactly as in a whole-picture decode.
    const int margin = cinfo.max_h_samp_factor * cinfo.min_DCT_scaled_size;
    const int cropLeft = left > margin ? left - margin : 0;
    const int cropRight = std::min(left + w + margin, static_cast<int>(cinfo.output_width));
    JDIMENSION xoff = static_cast<JDIMENSION>(cropLeft);
    JDIMENSION cw = static_cast<JDIMENSION>(cropRight - cropLeft);
    if (cw != cinfo.output_width) jpeg_crop_scanline(&cinfo, &xoff, &cw);
    if (top > 0) jpeg_skip_scanlines(&cinfo, static_cast<JDIMENSION>(top));

    const size_t bytes = static_cast<size_t>(w) * 3;
    if (cw == static_cast<JDIMENSION>(w)) {
      // Uncropped: the library writes straight into the caller's rows, several at a time.
      JSAMPROW rows[16];
      int r = 0;
      while (r < h) {
        const int batch = std::min(h - r, 16);
        for (int i = 0; i < batch; ++i) rows[i] = out + static_cast<size_t>(r + i) * stride;
        const int got =
            static_cast<int>(jpeg_read_scanlines(&cinfo, rows, static_cast<JDIMENSION>(batch)));
        if (got <= 0) break;
        for (int i = 0; i < got; ++i)
          std::memset(rows[i] + bytes, 0, static_cast<size_t>(stride) - bytes);
        r += got;
      }
    } else {
      JSAMPARRAY line = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo),
                                                   JPOOL_IMAGE, cinfo.output_width * 3, 1);
      const size_t skip = static_cast<size_t>(left - static_cast<int>(xoff)) * 3;
      for (int r = 0; r < h; ++r) {
        jpeg_read_scanlines(&cinfo, line, 1);
        uint8_t* row = out + static_cast<size_t>(r) * stride;
        std::memcpy(row, line[0] + skip, bytes);
        std::memset(row + bytes, 0, static_cast<size_t>(stride) - bytes);
      }
    }
    // Rows below the rectangle are never decoded.
    jpeg_abort_decompress(&cinfo);
  });
}

}  // namespace

bool TIJL_JpgToBmp::Open(const std::string& Data) {
  return Open(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(Data.data()), Data.size()));
}

bool TIJL_JpgToBmp::Open(std::span<const uint8_t> Data) {
  FOpen = false;
  Width = Height = Channels = 0;
  FData.assign(Data.begin(), Data.end());
  if (FData.empty()) {
    EngineLogError("JPEG entry is empty");
    return false;
  }
  THeader header{};
  TJpegError err;
  const int rc = ReadHeader(FData.data(), FData.size(), header, err);
  if (rc < 0) {
    FLastError = err.Text;
    FLastCode = rc;
    EngineLogError(ErrorText(rc));
    return false;
  }
  if (header.Components != 1 && header.Components != 3) {
    EngineLogError("JPEG with " + IntToStr(header.Components) + " channels is not shown");
    return false;
  }
  Width = header.Width;
  Height = header.Height;
  Channels = 3;
  FOpen = true;
  return true;
}

bool TIJL_JpgToBmp::Decode(std::span<uint8_t> Buffer, const TRect& Rect) {
  if (!FOpen) return false;
  if (Rect.IsEmpty() || Rect.Left < 0 || Rect.Top < 0 || Rect.Right > Width ||
      Rect.Bottom > Height) {
    EngineLogError("JPEG rectangle (" + IntToStr(Rect.Left) + ", " + IntToStr(Rect.Top) + ", " +
                    IntToStr(Rect.Right) + ", " + IntToStr(Rect.Bottom) + ") outside the " +
                    IntToStr(Width) + " x " + IntToStr(Height) + " picture");
    return false;
  }
  const int stride = RowBytes(Rect.Width());
  if (Buffer.size() < static_cast<size_t>(stride) * Rect.Height()) {
    EngineLogError("JPEG buffer of " + IntToStr(static_cast<int64_t>(Buffer.size())) +
                    " bytes too small for " + IntToStr(Rect.Width()) + " x " +
                    IntToStr(Rect.Height()));
    return false;
  }
  TJpegError err;
  const int rc = DecodeRegion(FData.data(), FData.size(), Rect.Left, Rect.Top, Rect.Width(),
                              Rect.Height(), Buffer.data(), stride, err);
  if (rc < 0) {
    FLastError = err.Text;
    FLastCode = rc;
    EngineLogError(ErrorText(rc));
    FOpen = false;
    return false;
  }
  return true;
}

std::string TIJL_JpgToBmp::ErrorText(int Code) const {
  std::string text;
  if (Code == FLastCode && !FLastError.empty()) {
    text = FLastError;
  } else {
    jpeg_error_mgr table;
    jpeg_std_error(&table);
    const int index = -Code;
    text = (index > 0 && index <= table.last_jpeg_message) ? table.jpeg_message_table[index]
                                                           : "JPEG error";
  }
  return text + "(" + IntToStr(Code) + ")";
}

bool TIJL_JpgToBmp::DecodeToRGB565(const TRect& Rect, std::span<uint16_t> Dest, int DestStride) {
  if (!FOpen) return false;
  const int w = Rect.Width(), h = Rect.Height();
  if (w > 0 && h > 0 &&
      (DestStride < w || static_cast<int64_t>(Dest.size()) < int64_t{DestStride} * (h - 1) + w)) {
    EngineLogError("RGB565 target too short for a " + IntToStr(w) + " x " + IntToStr(h) +
                   " JPEG rectangle");
    return false;
  }
  const int stride = RowBytes(std::max(w, 0));
  FRows.resize(static_cast<size_t>(stride) * std::max(h, 0));
  return Decode(FRows, Rect) && BitmapToRGB565(FRows, w, h, stride, Dest, DestStride);
}

bool TIJL_JpgToBmp::BitmapToRGB565(std::span<const uint8_t> Rows, int Width, int Height, int Stride,
                                   std::span<uint16_t> Dest) {
  return BitmapToRGB565(Rows, Width, Height, Stride, Dest, Width);
}

bool TIJL_JpgToBmp::BitmapToRGB565(std::span<const uint8_t> Rows, int Width, int Height, int Stride,
                                   std::span<uint16_t> Dest, int DestStride) {
  if (Dest.empty() || Width <= 0 || Height <= 0) return true;
  const int64_t rowBytes = int64_t{Width} * 3;
  if (Stride < rowBytes || DestStride < Width ||
      static_cast<int64_t>(Rows.size()) < int64_t{Stride} * (Height - 1) + rowBytes ||
      static_cast<int64_t>(Dest.size()) < int64_t{DestStride} * (Height - 1) + Width) {
    EngineLogError("24-bit bitmap or its target too short for " + IntToStr(Width) + " x " +
                    IntToStr(Height));
    return false;
  }
  for (int y = 0; y < Height; ++y) {
    const uint8_t* p = Rows.data() + static_cast<size_t>(y) * Stride;
    uint16_t* out = Dest.data() + static_cast<size_t>(y) * DestStride;
    for (int x = 0; x < Width; ++x, p += 3)
      out[x] = static_cast<uint16_t>((p[0] >> 3) | ((p[1] >> 2) << 5) | ((p[2] >> 3) << 11));
  }
  return true;
}
