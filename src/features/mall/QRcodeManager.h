#pragma once
// The payment-picture manager: created at the end of the main form's creation, freed
// at shutdown. For the own account and server group it forms the Alipay and WeChat
// payment addresses, writes each as a QR picture file under "mainpic", reads the file
// back into RGB565 pixels (u32 width, u32 height, u32 byte count, the pixels) and
// deletes it; the interface picture cache draws those pixels under its two reserved
// picture numbers.
#include <array>
#include <cstdint>
#include <string>

#include "features/mall/QrPicture.h"
#include "platform/Streams.h"

struct TQRcodeData {
  std::string FileName;
  std::string Address;
  int32_t Width = 0, Height = 0;
  TMemoryStream Stream;
  // The number the cache draws it under; 0 until loaded.
  int32_t PictureNo = 0;
};

class TQRcodeManager {
 public:
  static constexpr size_t kAlipay = 0, kWeChat = 1;

  TQRcodeManager();
  // Deletes any picture file still there.
  ~TQRcodeManager();
  TQRcodeManager(const TQRcodeManager&) = delete;
  TQRcodeManager& operator=(const TQRcodeManager&) = delete;

  // The file names under Folder ("...\mainpic") and the two addresses on Host; false
  // (nothing set) outside the game stage.
  bool BuildUrls(bool inGame, const std::string& folder, const std::string& account, const std::string& launchAccount,
                 int32_t group, const std::string& host);
  // Writes both picture files (a failure of one leaves the other tried); false
  // outside the game stage.
  bool BuildPictures(bool inGame);
  // Reads both files into the pixel streams and deletes them; with a file missing
  // nothing changes. The loaded flag.
  bool LoadPictures();

  bool Loaded() const { return FLoaded; }
  const std::string& UserText() const { return FUserText; }
  TQRcodeData& Data(size_t which) { return FData[which]; }
  const TQRcodeData& Data(size_t which) const { return FData[which]; }
  int32_t AlipayPicture() const { return FData[kAlipay].PictureNo; }
  int32_t WeChatPicture() const { return FData[kWeChat].PictureNo; }

  TQrWriteSettings FSettings;

 private:
  std::array<TQRcodeData, 2> FData;
  std::string FUserText;
  bool FLoaded = false;
};

extern TQRcodeManager* wb_QRcodeManager;
