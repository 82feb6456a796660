#include "engine/core/FreedMemory.h"

#include "engine/core/Global.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace fc::FreedMemory {
namespace {

/// A trim walks the whole heap, a millisecond or so: worth it for this much.
constexpr std::size_t kWorthReturningBytes = 8 << 20;

struct Notes {
    std::size_t bytes = 0;
};

} // namespace

void Note(std::size_t bytes) {
    Global<Notes>().bytes += bytes;
}

void ReturnIfMuch() {
    if (Global<Notes>().bytes >= kWorthReturningBytes)
        ReturnNow();
}

void ReturnNow() {
    Global<Notes>().bytes = 0;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace fc::FreedMemory
