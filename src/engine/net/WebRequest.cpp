/*
 * Fetches web addresses on worker threads and hands the answers to handlers on the main thread.
 * Get creates a Shared record, which the caller's WebRequest, the worker and the run's WebRequests
 * hold together. The worker fills in the response and queues the record under a mutex; Deliver
 * picks it up in the input phase of a later frame, joins the thread and calls the handler.
 * Destroying the WebRequest cancels the transfer and silences the handler.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Fault.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Run.h"
#include "engine/time/Time.h"

namespace tiptoe {

struct WebRequest::Shared {
    std::string url;
    WebLimits limits;
    Handler done;
    uint64_t askedInFrame = 0;
    // Atomic because the main thread sets it while the worker polls it.
    std::atomic<bool> cancelled = false;
    /// Written by the worker before it hands the request back, read on the main thread after.
    WebResponse response;
    bool answered = false;
};

namespace {

void InitialiseCurlOnce() {
    // curl's global set-up has to be finished before worker threads use the library, hence the
    // call in the constructor of WebRequests.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool SpeaksHttp(std::string_view url) {
    const auto starts = [&](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        }
        return true;
    };
    return starts("http://") || starts("https://");
}

struct Transfer {
    WebRequest::Shared& request;
    std::string body;
    bool tooLarge = false;
};

size_t Receive(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Returning fewer bytes than were offered makes curl abort. With a limit of 1000 and 900 held,
    // a chunk of 200 is dropped whole; `tooLarge` then tells Fetch why the write failed.
    if (transfer.body.size() + bytes > transfer.request.limits.maxBytes) {
        transfer.tooLarge = true;
        return 0;
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// A nonzero result aborts the transfer. curl also calls this while no data arrives, so a stalled
// request can still be cancelled.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->request.cancelled ? 1 : 0;
}

/// Runs on a worker: the whole transfer, bounded in time, size, redirects and protocols.
WebResponse Fetch(WebRequest::Shared& request) {
    WebResponse response;
    if (!SpeaksHttp(request.url)) {
        response.outcome = WebResponse::Outcome::Refused;
        response.error = "only http and https are spoken";
        return response;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "the transfer could not be set up";
        return response;
    }
    Transfer transfer{request, {}};
    // curl takes a timeout of 0 as its default or as no limit, so the least passed on is 1 ms; 2.5
    // s becomes 2500.
    const auto milliseconds = [](float seconds) { return static_cast<long>(std::max(seconds, 0.001f) * 1000); };
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // A negative number would mean endless redirects to curl, so it becomes 0.
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(std::max(request.limits.maxRedirects, 0)));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.limits.connectSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, milliseconds(request.limits.totalSeconds));
    // Stops early when the server announces too large a size; Receive counts the bytes that really
    // arrive.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.limits.maxBytes));
    // Keeps curl from using signals for timeouts, which don't mix with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress is called only when this is switched off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Tiptoe");

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);

    if (code == CURLE_OK) {
        response.outcome = WebResponse::Outcome::Answered;
        response.body = std::move(transfer.body);
    } else if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.outcome = WebResponse::Outcome::TooLarge;
        response.error = fmt::format("larger than {} bytes", request.limits.maxBytes);
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.outcome = WebResponse::Outcome::TimedOut;
        response.error = "timed out";
    } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
        response.outcome = WebResponse::Outcome::Refused;
        response.error = "redirected to a protocol other than http or https";
    } else {
        response.outcome = WebResponse::Outcome::Failed;
        response.error = curl_easy_strerror(code);
    }
    // A status may have arrived before the failure, such as 200 ahead of a timeout; it is cleared
    // so that it can't pass for an answer.
    if (response.outcome != WebResponse::Outcome::Answered) response.status = 0;
    return response;
}

/// The run's requests under way: a worker each, and the answers that wait for the main thread.
class WebRequests {
public:
    WebRequests() {
        InitialiseCurlOnce();
        AddPhaseStep(Phase::Input, [this] { Deliver(); });
    }

    ~WebRequests() {
        // All are cancelled before the first join, so the workers wind down together. The joins
        // must finish before the mutex and `answers` are destroyed, as the workers use both.
        for (auto& worker : workers) worker.request->cancelled = true;
        for (auto& worker : workers) worker.thread.join();
    }

    void Start(std::shared_ptr<WebRequest::Shared> request) {
        request->askedInFrame = Time::Frame();
        // The thread captures its own copy of the pointer, which is why `request` can be moved
        // into the list below.
        std::thread thread([this, request] {
            WebResponse response = Fetch(*request);
            {
                const std::lock_guard lock(mutex);
                request->response = std::move(response);
                answers.push_back(request);
            }
        });
        workers.push_back({std::move(request), std::move(thread)});
    }

    // Counts a request until Deliver has joined its worker, cancelled ones included.
    int Pending() const { return static_cast<int>(workers.size()); }

private:
    struct Worker {
        std::shared_ptr<WebRequest::Shared> request;
        std::thread thread;
    };

    void Deliver() {
        std::vector<std::shared_ptr<WebRequest::Shared>> ready;
        {
            const std::lock_guard lock(mutex);
            // An answer never reaches its handler in the frame that asked.
            std::erase_if(answers, [&](const auto& request) {
                // A request made in frame 10 waits until frame 11 at the earliest, however fast
                // the answer was.
                if (request->askedInFrame >= Time::Frame()) return false;
                ready.push_back(request);
                return true;
            });
        }
        std::erase_if(workers, [&](Worker& worker) {
            const bool delivered = std::ranges::find(ready, worker.request) != ready.end();
            // The worker queued its answer as its last act, so this join hardly waits.
            if (delivered) worker.thread.join();
            return delivered;
        });
        // Runs without the lock and over a local list, so a handler may start further requests.
        // Cancellation is checked just before each call, so one handler can still call off a
        // request later in the list.
        for (const auto& request : ready) {
            if (request->cancelled) continue;
            request->answered = true;
            // Moved out so that whatever the handler captured is released after the call, even if
            // that includes its own WebRequest.
            const Handler done = std::move(request->done);
            try {
                done(request->response);
            } catch (const std::exception& fault) {
                Faults::Report("the answer to a web request", fault.what());
            }
        }
    }

    using Handler = WebRequest::Handler;
    // Guards `answers` and the handover of each response; `workers` is touched only on the main
    // thread.
    std::mutex mutex;
    std::vector<std::shared_ptr<WebRequest::Shared>> answers;
    std::vector<Worker> workers;
};

}  // namespace

std::string WebResponse::Describe() const {
    switch (outcome) {
        case Outcome::Answered: return fmt::format("status {}", status);
        case Outcome::Refused: return fmt::format("refused: {}", error);
        case Outcome::Failed: return fmt::format("failed: {}", error);
        case Outcome::TimedOut: return "timed out";
        case Outcome::TooLarge: return fmt::format("too large: {}", error);
    }
    return "unknown";
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, Handler done, WebLimits limits) {
    auto shared = std::make_shared<Shared>();
    shared->url = std::move(url);
    shared->limits = limits;
    shared->done = std::move(done);
    PerRun<WebRequests>().Start(shared);
    // The caller has to keep this pointer: letting go of it cancels the request.
    return std::make_shared<WebRequest>(std::move(shared));
}

int WebRequest::Pending() { return PerRun<WebRequests>().Pending(); }

WebRequest::~WebRequest() { shared->cancelled = true; }

bool WebRequest::Done() const { return shared->answered; }

}  // namespace tiptoe
