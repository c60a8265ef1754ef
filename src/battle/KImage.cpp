/*
 * Looks a key up in nine shared archives and decodes the first hit into the holder's own picture.
 * The archives live in one function-local static, so the first holder built pays for opening them
 * and later ones reuse them.
 */
#include "battle/KImage.h"

#include <array>

#include "engine/MrgFile.h"

namespace {

// The martial-art archives in search order, opened on first use and kept open.
const std::array<std::unique_ptr<Twb_MrgFile>, 9>& KongFuArchives() {
  static const std::array<std::unique_ptr<Twb_MrgFile>, 9> archives = [] {
    static const char* const names[9] = {"pic\\KongFu2.mrg", "pic\\KongFu9.mrg", "pic\\KongFu8.mrg",
                                         "pic\\KongFu7.mrg", "pic\\KongFu6.mrg", "pic\\KongFu5.mrg",
                                         "pic\\KongFu4.mrg", "pic\\KongFu3.mrg", "pic\\KongFu.mrg"};
    std::array<std::unique_ptr<Twb_MrgFile>, 9> a;
    for (size_t i = 0; i < a.size(); ++i) a[i] = std::make_unique<Twb_MrgFile>(names[i]);
    return a;
  }();
  return archives;
}

}  // namespace

TKImage::TKImage(const std::string& Key) {
  for (const auto& archive : KongFuArchives()) {
    const int entry = archive->IndexOf(Key);
    if (entry < 0) continue;
    archive->Seek(entry, 0);
    auto picture = std::make_unique<Twb_Mem8bit>();
    // A hit ends the search even when decoding fails: Picture then stays null and later archives
    // with the same key are not tried.
    if (picture->LoadFromMrg(*archive, entry)) Picture = std::move(picture);
    return;
  }
}
