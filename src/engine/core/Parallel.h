#pragma once

#include <functional>

namespace fc {

/// Runs `body(0)` .. `body(count - 1)` on the calling thread and a few helper threads, and returns when all are done.
/// Each index runs once, in no particular order, so the bodies must share nothing that they write: they make plain
/// data (vertices, pixels), never engine objects, which belong to the main thread. The first exception that a body
/// throws is thrown again here, once the others have finished.
void ParallelFor(int count, const std::function<void(int)>& body);

/// How many threads ParallelFor uses at most, the calling one included.
int ParallelThreads();

} // namespace fc
