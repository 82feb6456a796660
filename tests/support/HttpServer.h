#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace fc {

/// A real HTTP server on a free port of the loopback interface. Unknown paths give 404.
class HttpServer {
public:
    HttpServer();
    ~HttpServer();

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    void Serve(const std::string& path, const std::string& body) { Answer(path, "200 OK\r\n\r\n" + body); }
    void Redirect(const std::string& path, const std::string& to) {
        Answer(path, "302 Found\r\nLocation: " + to + "\r\n\r\n");
    }
    /// Requests for the path are accepted and never answered.
    void Stall(const std::string& path) { Answer(path, ""); }

private:
    void Answer(const std::string& path, std::string response);
    void Run();

    int listener = -1;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, std::string> responses;
    std::thread thread;
};

} // namespace fc
