#pragma once

namespace fc {

/// A debug switch: with FARECREST_PASS_MS set, each mark waits for the drawing so far to finish and books the time
/// since the previous mark to that name, and every few hundred frames the means per frame go to standard error as
/// milliseconds of wall clock / processor time of all threads / processor time of the calling thread. All threads
/// add up the rasteriser's too, so they measure the work whatever else the machine runs; the calling thread's share
/// is the part that more rasteriser threads cannot shorten.
/// Waiting stalls the rasteriser's threads, so a frame timed this way is slower than one that is not.
class PassClock {
public:
    static bool On();
    /// The time since the previous mark was spent on `name`, which must outlive the program.
    static void Mark(const char* name);
    static void EndFrame();
};

} // namespace fc
