#pragma once
// HTTPS requests off the frame: each request runs on a worker thread and its result is read on
// the main thread once `IsDone` says so. Only https:// addresses are accepted; the server's
// certificate and host name are checked against the system store or a CA file. Log lines name
// the setting the address came from, the path and the byte count: never the host, the query, the
// body or a key.
#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

struct WebClientOptions {
    // Certificate authorities in PEM; empty: the system store.
    std::string caFile;
    float connectTimeoutSeconds = 5.f;
    float readTimeoutSeconds = 10.f;
    float writeTimeoutSeconds = 10.f;
};

class WebRequest {
public:
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool IsDone() const { return _done.load(std::memory_order_acquire); }
    // Read only once done: a network error or an HTTP status outside 200..299.
    bool Failed() const { return !_error.empty(); }
    int Status() const { return _status; }
    const std::string& Body() const { return _body; }
    // "connection", "certificate", "timeout", "HTTP 500"...: never an address.
    const std::string& Error() const { return _error; }
    const std::string& SettingName() const { return _setting; }
    const std::string& Path() const { return _path; }

private:
    friend class WebClient;
    WebRequest() = default;

    std::string _setting;
    std::string _path;
    int _status = 0;
    std::string _body;
    std::string _error;
    std::atomic<bool> _done{false};
};

class WebClient {
public:
    struct Url {
        std::string host;
        int port = 443;
        std::string path;  // with the query, as sent
    };

    // Splits an https:// address; false for any other scheme or a malformed address.
    static bool ParseHttpsUrl(const std::string& url, Url& out);
    // Starts a POST; null (with one warning naming the setting) when the address is refused.
    using Headers = std::vector<std::pair<std::string, std::string>>;
    static std::shared_ptr<WebRequest> Post(const std::string& settingName, const std::string& url, std::string body,
                                            const std::string& contentType, const WebClientOptions& options,
                                            const Headers& headers = {});
    // Requests still running; the worker threads are joined when done and at exit.
    static int Pending();
    // Blocks until every worker has finished (bounded by the timeouts); used at shutdown.
    static void JoinAll();
};

}  // namespace eng
