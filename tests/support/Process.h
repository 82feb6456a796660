#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace fc {

/// Another program, talked to through its standard input and output. It is ended with this object.
class Process {
public:
    /// The first word is looked up on the PATH unless it holds a slash.
    explicit Process(const std::vector<std::string>& words);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void WriteLine(const std::string& line);
    /// Empty once the program has closed its output.
    std::string ReadLine();
    /// Whether output, or the end of it, comes within so many milliseconds. For a program that answers each line with
    /// one: ask only once the answers so far have been read, since what is read ahead lies beyond this look.
    bool Readable(int milliseconds);
    /// Closes its input and gives its exit status, or -1 if a signal ended it.
    int Wait();
    /// Without a chance to clean up; the programs that it started directly die too.
    void Kill();

private:
    int id = 0;
    std::FILE* input = nullptr;
    std::FILE* output = nullptr;
};

/// An X server in memory, which DISPLAY names while this exists. A window of the game's default size fills it.
/// It closes the test program's offscreen window (`CloseTestWindow`), so that a window of this process can open on it.
class VirtualDisplay {
public:
    /// A screen of that size, as Xvfb takes it ("1280x720").
    explicit VirtualDisplay(const std::string& size = "1280x720");
    ~VirtualDisplay();

    /// Moves the real pointer or presses real keys: the words are those of xdotool.
    static bool Do(const std::string& words);

private:
    Process server;
};

} // namespace fc
