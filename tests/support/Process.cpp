/*
 * Starts programs with pipes on their standard input and output, and builds on that a virtual X
 * display with simulated input. Wait is where a program is reaped: the destructor and Kill both
 * end in it, and it clears `id` so that later calls do nothing.
 */
#include "support/Process.h"

#include "engine/core/Strings.h"
#include "support/Snapshot.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace fc {

Process::Process(const std::vector<std::string>& words) {
    std::vector<char*> arguments;
    for (const std::string& word : words)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    int toChild[2], fromChild[2];
    // Close-on-exec keeps these ends out of other programs, where a stray copy would hide the end
    // of input or output. The dup2 copies below do not carry the flag.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0 || (id = fork()) < 0)
        throw std::runtime_error("Cannot start " + words.front());
    if (id == 0) {
        // A test that crashes leaves nothing running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        execvp(arguments[0], arguments.data());
        // Reached only if the program could not be run. The constructor does not notice; Wait
        // reports 127.
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    input = fdopen(toChild[1], "w");
    output = fdopen(fromChild[0], "r");
    // Writing to a program that has ended then fails instead of killing the tests.
    std::signal(SIGPIPE, SIG_IGN);
}

Process::~Process() {
    if (id > 0)
        kill(id, SIGTERM);
    Wait();
    std::fclose(output);
}

void Process::WriteLine(const std::string& line) {
    std::fprintf(input, "%s\n", line.c_str());
    std::fflush(input);
}

std::string Process::ReadLine() {
    std::string line;
    for (int letter = 0; (letter = std::fgetc(output)) != EOF && letter != '\n';)
        line += static_cast<char>(letter);
    return line;
}

bool Process::Readable(int milliseconds) {
    pollfd ready{.fd = fileno(output), .events = POLLIN};
    return poll(&ready, 1, milliseconds) > 0;
}

int Process::Wait() {
    if (id <= 0)
        return -1;
    // A program that reads to the end of its input can now finish. Output stays open, so what is
    // left can still be read.
    std::fclose(input);
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Process::Kill() {
    if (id <= 0)
        return;
    // A program run under another, such as a tracer, dies with it, not after it.
    std::ifstream children(fmt::format("/proc/{0}/task/{0}/children", id));
    // Read before the program is killed, as the list vanishes with it.
    for (int child = 0; children >> child;)
        kill(child, SIGKILL);
    kill(id, SIGKILL);
    Wait();
}

VirtualDisplay::VirtualDisplay(const std::string& size)
    : server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", size + "x24"}) {
    // The video system that the offscreen window keeps running would draw this test's window into memory too.
    CloseTestWindow();
    // Xvfb writes its display number once it is ready, so this also waits for it. If it cannot be
    // run, the output ends and the line is empty.
    const std::string number = server.ReadLine();
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (':' + number).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
}

bool VirtualDisplay::Do(const std::string& words) {
    // Split at spaces, so no single argument can contain one.
    const std::vector<std::string_view> pieces = Split(words, ' ');
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), pieces.begin(), pieces.end());
    return Process(command).Wait() == 0;
}

} // namespace fc
