#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace tiptoe {

/// How far one request may go before it is given up.
struct WebLimits {
    float connectSeconds = 5;
    /// From the start to the last byte, redirects included.
    float totalSeconds = 20;
    size_t maxBytes = size_t{8} << 20;
    int maxRedirects = 3;
};

/// What a request came to.
struct WebResponse {
    enum class Outcome {
        /// An answer came, whatever its status.
        Answered,
        /// Not a URL of http or https, or a redirect to another protocol: nothing was sent.
        Refused,
        /// No answer: no such host, the connection was refused or broke, too many redirects.
        Failed,
        TimedOut,
        /// The body was larger than the limit; what came is dropped.
        TooLarge,
    };

    Outcome outcome = Outcome::Failed;
    /// The status of the answer, when one came.
    long status = 0;
    std::string body;
    /// What went wrong, for the log. It never holds the address, which may carry a key.
    std::string error;

    /// An answer with a status of 2xx.
    bool Succeeded() const { return outcome == Outcome::Answered && status >= 200 && status < 300; }
    /// A line for the log: "status 404", "timed out" and the like.
    std::string Describe() const;
};

/// A GET on a worker thread, answered on the main thread in a later frame, never inside the call that asked.
/// Dropping the last handle cancels it, and its handler is then never called, so that a component that holds its
/// request as a member cannot be called back once it is gone.
///
///     request = WebRequest::Get(url, [this](const WebResponse& answer) { ... });
class WebRequest {
public:
    using Handler = std::function<void(const WebResponse&)>;

    [[nodiscard]] static std::shared_ptr<WebRequest> Get(std::string url, Handler done, WebLimits limits = {});
    /// Requests of this run that have not been answered yet.
    static int Pending();

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// Its handler has run.
    bool Done() const;

    struct Shared;
    explicit WebRequest(std::shared_ptr<Shared> shared) : shared(std::move(shared)) {}

private:
    std::shared_ptr<Shared> shared;
};

}  // namespace tiptoe
