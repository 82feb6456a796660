/*
 * Splits a frame's time among named passes. Each mark charges what three clocks have gained since
 * the previous mark to its name, so the marks must follow the order of the work. The totals gather
 * in one static set of books until EndFrame has counted enough frames, then are printed as means
 * and cleared.
 */
#include "engine/render/pipeline/PassClock.h"

#include "engine/render/gl/Gl.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string_view>

namespace fc {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFramesPerReport = 300;

/// All threads' processor time: unlike the wall clock it hardly moves with the machine's other load.
double ProcessorMilliseconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) * 1e-6;
}

// The starting readings are taken on construction, so the first mark books next to nothing.
struct Books {
    Clock::time_point last = Clock::now();
    double lastProcessor = ProcessorMilliseconds();
    double lastThread = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    std::map<std::string_view, double> milliseconds, processor, thread;
    int frames = 0;
};

Books& TheBooks() {
    static Books books;
    return books;
}

} // namespace

bool PassClock::On() {
    // Read once, so changing the variable later has no effect; an empty value still switches it
    // on.
    static const bool on = std::getenv("FARECREST_PASS_MS") != nullptr;
    return on;
}

void PassClock::Mark(const char* name) {
    if (!On())
        return;
    // Without this wait, drawing still queued would be charged to a later pass.
    glFinish();
    Books& books = TheBooks();
    const Clock::time_point now = Clock::now();
    books.milliseconds[name] += std::chrono::duration<double, std::milli>(now - books.last).count();
    books.last = now;
    const double processor = ProcessorMilliseconds();
    books.processor[name] += processor - books.lastProcessor;
    books.lastProcessor = processor;
    const double thread = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    books.thread[name] += thread - books.lastThread;
    books.lastThread = thread;
}

void PassClock::EndFrame() {
    if (!On())
        return;
    Books& books = TheBooks();
    if (++books.frames < kFramesPerReport)
        return;
    std::string line;
    double wall = 0, work = 0, own = 0;
    for (const auto& [name, total] : books.milliseconds) {
        // Several marks of one name in a frame add up: 1500 ms over 300 frames prints as 5.0.
        line += fmt::format(" {} {:.1f}/{:.1f}/{:.1f}", name, total / books.frames,
                            books.processor[name] / books.frames, books.thread[name] / books.frames);
        wall += total;
        work += books.processor[name];
        own += books.thread[name];
    }
    line += fmt::format(" | all {:.1f}/{:.1f}/{:.1f}", wall / books.frames, work / books.frames, own / books.frames);
    std::fprintf(stderr, "pass ms:%s\n", line.c_str());
    // New books also read the clocks afresh, which keeps the cost of the report out of the next
    // mark.
    books = {};
}

} // namespace fc
