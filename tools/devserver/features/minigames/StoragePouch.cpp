// The storage pouch of the demo character: what it holds stays with the session. The
// list request is answered with its entries; stored entries join it and taken ones
// leave it, each confirmed with the entries the client sent.
#include <stdexcept>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/minigames/HallExtras.h"

namespace {
constexpr size_t kEntry = 5;
}  // namespace

void TDevHallExtras::OnHolderRequest(const std::string& m) {
  const auto sub = static_cast<uint8_t>(m[1]);
  const std::string entries = m.substr(2);
  if (entries.size() % kEntry != 0)
    throw std::runtime_error("a storage pouch request of " + std::to_string(entries.size()) + " entry bytes");
  const std::string count = std::to_string(entries.size() / kEntry);
  switch (sub) {
    case 175:
      Log("   the storage pouch holds " + std::to_string(FHolderStore.size() / kEntry) + " items");
      Send(184, devbytes::Byte(177) + FHolderStore);
      return;
    case 173:
      FHolderStore += entries;
      Log("   " + count + " items go into the storage pouch");
      Send(184, devbytes::Byte(178) + entries);
      return;
    default:
      for (size_t at = 0; at < entries.size(); at += kEntry) {
        const size_t found = [&] {
          for (size_t i = 0; i + kEntry <= FHolderStore.size(); i += kEntry)
            if (FHolderStore.compare(i, kEntry, entries, at, kEntry) == 0) return i;
          return std::string::npos;
        }();
        if (found != std::string::npos) FHolderStore.erase(found, kEntry);
      }
      Log("   " + count + " items come out of the storage pouch");
      Send(184, devbytes::Byte(179) + entries);
      return;
  }
}
