/*
 * Answers HTTP requests over a loopback socket so that tests can use real connections. One thread
 * accepts connections and gives each its own thread, which reads a request, counts its path,
 * copies the matching answer and sends it. The test's thread fills the table and reads the counts
 * meanwhile, so both maps are guarded by the mutex. Every wait is short and looks at `stopping`
 * again, which lets the destructor join all threads soon after setting it.
 */
#include "support/LocalWebServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace tiptoe {
namespace {

// Bounds how long a waiting thread can take to notice `stopping`, and so how long the destructor
// waits for it.
constexpr int kPollMilliseconds = 20;

std::string StatusText(int status) {
    switch (status) {
        case 200: return "OK";
        case 302: return "Found";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

void SendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that
        // has hung up into an error return; without it SIGPIPE would by default end the whole test
        // process.
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
}

}  // namespace

LocalWebServer::LocalWebServer() {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    if (listener < 0) throw std::runtime_error("no socket for the test server");
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, so servers alive at the same time do not collide.
    // getsockname below reads back which it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 16) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The destructor does not run for a constructor that throws, so the socket is closed here.
        close(listener);
        throw std::runtime_error("the test server could not listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    // Started last, since Accept uses the listener. A client that connects before the thread runs
    // waits in the listen queue.
    acceptor = std::thread([this] { Accept(); });
}

LocalWebServer::~LocalWebServer() {
    // The order matters. Once the acceptor is joined nothing adds to `connections`, so the vector
    // can be walked without a lock; the listener closes after its last user is gone.
    stopping = true;
    acceptor.join();
    for (auto& connection : connections) connection.join();
    close(listener);
}

void LocalWebServer::Serve(const std::string& path, std::string body, int status) {
    Serve(path, Answer{.status = status, .body = std::move(body)});
}

void LocalWebServer::Serve(const std::string& path, Answer answer) {
    const std::lock_guard lock(mutex);
    answers[path] = std::move(answer);
}

void LocalWebServer::Stall(const std::string& path, float seconds) {
    Serve(path, Answer{.body = "late", .stallSeconds = seconds});
}

void LocalWebServer::Redirect(const std::string& path, std::string location) {
    Serve(path, Answer{.status = 302, .location = std::move(location)});
}

std::string LocalWebServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

int LocalWebServer::Hits(const std::string& path) const {
    const std::lock_guard lock(mutex);
    const auto found = hits.find(path);
    return found == hits.end() ? 0 : found->second;
}

void LocalWebServer::Accept() {
    while (!stopping) {
        pollfd waiting{listener, POLLIN, 0};
        // accept alone could block for good and hang the destructor, so it is called only when
        // poll reports a connection.
        if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) continue;
        connections.emplace_back([this, connection] {
            Respond(connection);
            close(connection);
        });
    }
}

void LocalWebServer::Respond(int connection) {
    std::string request;
    char buffer[4096];
    // A request head may arrive in pieces, so this reads on until the blank line that ends it.
    // Only the head matters; a request body is not waited for.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 && !stopping) {
        pollfd waiting{connection, POLLIN, 0};
        if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
        const ssize_t received = recv(connection, buffer, sizeof buffer, 0);
        if (received <= 0) return;
        request.append(buffer, static_cast<size_t>(received));
    }
    // "GET /path HTTP/1.1"
    const size_t start = request.find(' ');
    const size_t end = request.find(' ', start + 1);
    // With no space at all, `start + 1` wraps to 0 and `end` is npos as well. Such a request gets
    // no answer, only a closed connection.
    if (start == std::string::npos || end == std::string::npos) return;
    const std::string path = request.substr(start + 1, end - start - 1);

    Answer answer{.status = 404, .body = "not here"};
    {
        const std::lock_guard lock(mutex);
        // Unknown paths count too. The key is the whole request target, so "/a?x=1" and "/a" are
        // counted and answered apart.
        ++hits[path];
        // Copied under the lock, so that a stalling answer does not hold up Serve, Hits or other
        // connections.
        if (const auto found = answers.find(path); found != answers.end()) answer = found->second;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(answer.stallSeconds);
    while (!stopping && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
    }
    // A stall cut short by the end of the test sends nothing; an answer without a stall still goes
    // out.
    if (stopping && answer.stallSeconds > 0) return;

    std::string head = fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\nContent-Type: {}\r\nConnection: close\r\n",
                                   answer.status, StatusText(answer.status), answer.body.size(), answer.contentType);
    if (!answer.location.empty()) head += fmt::format("Location: {}\r\n", answer.location);
    SendAll(connection, head + "\r\n" + answer.body);
}

}  // namespace tiptoe
