// The visit window's lists: any bytes read as the list of children (191/67) or the
// visit times (191/84). Whatever the bytes hold, nothing is read past them, a list
// holds no more records than its count byte and the bytes allow, and names keep to
// their 16 bytes.
//
// Input: a byte choosing the reader (even: the children, odd: the visit times), then
// the bytes.
#include <string_view>

#include "common/FuzzTarget.h"
#include "features/children/Ozm_ViewChild.h"
#include "net/PayloadReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietPathWarnings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 100000) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  TPayloadReader r(bytes, 191);
  try {
    if (data[0] % 2 == 0) {
      const std::vector<TViewChildRecord> list = ReadViewChildList(r);
      FUZZ_CHECK(list.size() <= 255 && list.size() * TViewChildRecord::kSize < bytes.size());
      for (const TViewChildRecord& c : list)
        FUZZ_CHECK(c.Name.size() <= 16 && c.Father.size() <= 16 && c.Mother.size() <= 16);
    } else {
      const std::vector<TVisitTimeRecord> times = ReadVisitTimes(r);
      FUZZ_CHECK(times.size() <= 255 && times.size() * TVisitTimeRecord::kSize < bytes.size());
    }
  } catch (const TPayloadError&) {
    // A list cut short is refused whole.
  }
  return 0;
}
