/*
 * Turns the two payment addresses into pixel streams that the picture cache can draw, in three
 * steps that must run in order. BuildUrls sets the file names and addresses, BuildPictures writes
 * the picture files from them, and LoadPictures decodes the files, fills the streams and deletes
 * the files. The steps share the two FData entries, and an empty file name in an entry makes the
 * later steps pass over it. The constructor registers a source that hands out a stream once its
 * entry has a picture number.
 */
#include "features/mall/QRcodeManager.h"

#include <exception>
#include <optional>

#include "engine/pictures/Bitmap24.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/util/FileLog.h"
#include "engine/util/TextUtils.h"
#include "features/mall/topup/TopUpRules.h"
#include "platform/Files.h"

TQRcodeManager* wb_QRcodeManager = nullptr;

namespace {

// u32 width, u32 height, u32 byte count, then the RGB565 pixels rows top first.
void FillPixelStream(TMemoryStream& stream, const TBitmap24& bitmap) {
  // Cleared first, so a second load replaces the earlier pixels instead of adding to them.
  stream.Clear();
  const auto putU32 = [&stream](uint32_t v) {
    // Low byte first whatever the machine's own order: a width of 300 (0x012C) goes out as 2C 01
    // 00 00.
    const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                          static_cast<uint8_t>(v >> 24)};
    stream.Write(b, 4);
  };
  putU32(static_cast<uint32_t>(bitmap.Width));
  putU32(static_cast<uint32_t>(bitmap.Height));
  putU32(static_cast<uint32_t>(bitmap.Width) * static_cast<uint32_t>(bitmap.Height) * 2);
  for (int32_t y = 0; y < bitmap.Height; ++y)
    for (int32_t x = 0; x < bitmap.Width; ++x) {
      const uint8_t* p = bitmap.PixelAt(x, y);
      // The source pixel is blue, green, red; red ends in the top five bits. Pure red (p[2] = 255)
      // gives 31 << 11 = 0xF800.
      const uint16_t c = static_cast<uint16_t>((p[2] >> 3) << 11 | (p[1] >> 2) << 5 | (p[0] >> 3));
      const uint8_t b[2] = {static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8)};
      stream.Write(b, 2);
    }
  // Rewound so that a reader starts at the width.
  stream.SetPosition(0);
}

void DeleteIfThere(const std::string& fileName) {
  if (!fileName.empty() && FileExists(fileName)) DeleteFile(fileName);
}

}  // namespace

TQRcodeManager::TQRcodeManager() {
  // The callback holds this object's address, which is why the destructor has to unregister it.
  // Its numbers start at 1: 1 is the Alipay entry, 2 the WeChat one.
  SetQRStreamSource([this](int which) -> TStream* {
    if (which != 1 && which != 2) return nullptr;
    TQRcodeData& d = FData[static_cast<size_t>(which - 1)];
    return d.PictureNo != 0 ? &d.Stream : nullptr;
  });
}

TQRcodeManager::~TQRcodeManager() {
  SetQRStreamSource(nullptr);
  for (const TQRcodeData& d : FData) DeleteIfThere(d.FileName);
}

bool TQRcodeManager::BuildUrls(bool inGame, const std::string& folder, const std::string& account,
                               const std::string& launchAccount, int32_t group, const std::string& host) {
  if (!inGame) return false;
  const std::string name = AccountForFileName(account);
  FData[kAlipay].FileName = folder + "\\" + name + "_Ali.bmp";
  FData[kWeChat].FileName = folder + "\\" + name + "_WeChat.bmp";
  // Must come before the addresses are formed, since they carry this normalized name; the file
  // names use a separate form of the account.
  FUserText = NormalizeAccountName(account, launchAccount);
  const TPaymentAddresses addresses = PaymentAddresses(host, group, FUserText);
  FData[kAlipay].Address = addresses.Alipay;
  FData[kWeChat].Address = addresses.WeChat;
  return true;
}

bool TQRcodeManager::BuildPictures(bool inGame) {
  if (!inGame) return false;
  for (TQRcodeData& d : FData) {
    try {
      // The old file goes first, so a write that fails cannot leave an earlier picture for
      // LoadPictures to pick up.
      DeleteIfThere(d.FileName);
      // Line breaks are taken out of a copy, so the stored address keeps them. "ab\r\ncd" is
      // encoded as "abcd".
      std::string address = d.Address;
      for (size_t at = address.find("\r\n"); at != std::string::npos; at = address.find("\r\n", at))
        address.erase(at, 2);
      if (d.FileName.empty()) continue;
      ForceDirectories(ExtractFilePath(d.FileName));
      WriteQrPicture(address, d.FileName, FSettings);
    } catch (const std::exception& e) {
      WriteErrorLog(std::string("payment picture: ") + e.what());
    }
  }
  return true;
}

bool TQRcodeManager::LoadPictures() {
  for (const TQRcodeData& d : FData)
    if (d.FileName.empty() || !FileExists(d.FileName)) return FLoaded;
  // A file that is no picture (cut short, written by another hand) is dropped like a
  // missing one: the mobile window tries again later.
  std::array<std::optional<TBitmap24>, 2> bitmaps;
  for (size_t i = 0; i < FData.size(); ++i) {
    std::string bytes;
    if (ReadWholeFile(FData[i].FileName, bytes)) bitmaps[i] = DecodeBmp24(bytes);
    DeleteFile(FData[i].FileName);
    if (!bitmaps[i]) WriteErrorLog("payment picture: not a 24-bit picture: " + FData[i].FileName);
  }
  // Both pictures must decode before either stream is touched, so a bad file leaves the earlier
  // pair in place. The result then tells whether an earlier load succeeded.
  if (!bitmaps[0] || !bitmaps[1]) return FLoaded;
  for (size_t i = 0; i < FData.size(); ++i) {
    FData[i].Width = bitmaps[i]->Width;
    FData[i].Height = bitmaps[i]->Height;
    FillPixelStream(FData[i].Stream, *bitmaps[i]);
  }
  // Set after the streams are filled, because a number other than 0 is what makes the stream
  // source hand the stream out.
  if (wb_CachePicDB) {
    FData[kAlipay].PictureNo = wb_CachePicDB->QRPictureNo1();
    FData[kWeChat].PictureNo = wb_CachePicDB->QRPictureNo2();
  }
  FLoaded = true;
  return true;
}
