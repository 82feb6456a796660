/*
 * Answers requests one at a time on a thread of its own, from a table of responses that tests fill
 * under a mutex. The constructor opens the port before it starts the thread, and the destructor
 * ends the thread by shutting the listener down.
 */
#include "support/HttpServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>
#include <vector>

namespace fc {
namespace {

std::string ReadRequestedPath(int connection) {
    std::string request;
    // Stops at the blank line after the headers or when the client hangs up. "GET /a HTTP/1.0"
    // gives "/a".
    for (char byte = 0; !request.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1;)
        request += byte;
    std::string method, path;
    std::istringstream(request) >> method >> path;
    return path;
}

} // namespace

HttpServer::HttpServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0)
        throw std::runtime_error("Cannot listen on the loopback interface");
    port = ntohs(address.sin_port);
    thread = std::thread(&HttpServer::Run, this);
}

HttpServer::~HttpServer() {
    // Wakes the blocked accept with an error, which ends Run. The descriptor is closed only after
    // the join, while nobody uses it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

void HttpServer::Answer(const std::string& path, std::string response) {
    const std::scoped_lock lock(mutex);
    responses[path] = std::move(response);
}

void HttpServer::Run() {
    std::vector<int> stalled;
    for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
        const std::string path = ReadRequestedPath(connection);
        const std::scoped_lock lock(mutex);
        const std::string& response = responses.try_emplace(path, "404 Not Found\r\n\r\n").first->second;
        if (response.empty()) {
            // Kept open until the server ends, as closing it would tell the client to stop
            // waiting.
            stalled.push_back(connection);
            continue;
        }
        const std::string bytes = "HTTP/1.0 " + response;
        send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        // No length is sent, so closing marks the end of the body.
        close(connection);
    }
    for (const int connection : stalled)
        close(connection);
}

} // namespace fc
