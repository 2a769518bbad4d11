#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tiptoe {

/// A small web server on 127.0.0.1 for the length of a test, on a port of its own. It answers GETs from a table of
/// paths, and can stall or redirect, so that a test can show what the game does with each answer.
///
///     LocalWebServer server;
///     server.Serve("/ads.json", R"({"Android": []})");
///     WebRequest::Get(server.Url("/ads.json"), ...);
class LocalWebServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        /// Holds the connection open this long before answering, or until the server stops.
        float stallSeconds = 0;
        /// A redirect: the status is then 302.
        std::string location;
    };

    LocalWebServer();
    ~LocalWebServer();
    LocalWebServer(const LocalWebServer&) = delete;
    LocalWebServer& operator=(const LocalWebServer&) = delete;

    void Serve(const std::string& path, std::string body, int status = 200);
    void Serve(const std::string& path, Answer answer);
    void Stall(const std::string& path, float seconds);
    void Redirect(const std::string& path, std::string location);

    std::string Url(const std::string& path) const;
    int Port() const { return port; }
    /// How often a path was asked for.
    int Hits(const std::string& path) const;

private:
    void Accept();
    void Respond(int connection);

    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    mutable std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> hits;
    std::thread acceptor;
    std::vector<std::thread> connections;
};

}  // namespace tiptoe
