/*
 * Sends HTTPS POSTs on one worker thread per request and hands the caller a shared handle to poll.
 * Post checks the address, logs the path and size, joins workers that have finished, then starts a
 * thread that fills in the handle and sets its done flag last. A process-wide list behind a mutex
 * pairs each started thread with its request; Pending counts in it and JoinAll empties it. The
 * result fields have no lock, so they may be read only after IsDone returns true.
 */
#include "engine/device/WebClient.h"

#include <httplib.h>

#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

namespace {

// Drops the query and fragment so that neither reaches the log: "/v1/send?k=1" gives "/v1/send".
// With neither present, find_first_of returns npos and the whole string is kept.
std::string PathOnly(const std::string& pathAndQuery) {
    return pathAndQuery.substr(0, pathAndQuery.find_first_of("?#"));
}

// Seconds and microseconds, the pair httplib's timeout setters take: 2.5 gives {2, 500000}. Zero,
// negative, NaN and infinite values fall back to one second.
std::pair<time_t, time_t> Split(float seconds) {
    const float s = std::isfinite(seconds) && seconds > 0 ? seconds : 1.f;
    const auto whole = time_t(s);
    return {whole, time_t((s - float(whole)) * 1e6f)};
}

std::string ErrorName(httplib::Error e) {
    switch (e) {
        case httplib::Error::Connection:
            return "connection";
        case httplib::Error::Read:
            return "read";
        case httplib::Error::Write:
            return "write";
        case httplib::Error::SSLConnection:
            return "TLS connection";
        case httplib::Error::SSLLoadingCerts:
            return "certificate store";
        case httplib::Error::SSLServerVerification:
            return "certificate";
        case httplib::Error::ConnectionTimeout:
            return "timeout";
        default:
            return "request";
    }
}

}  // namespace

namespace {

// Workers outlive the handles callers drop (a post nobody waits for); they are reaped here.
struct Workers {
    std::mutex mutex;
    std::vector<std::pair<std::shared_ptr<WebRequest>, std::thread>> running;

    void Reap(bool all) {
        std::vector<std::thread> finished;
        {
            std::lock_guard lock(mutex);
            for (auto it = running.begin(); it != running.end();) {
                if (all || it->first->IsDone()) {
                    // Moved out before the erase, because destroying a std::thread that is still
                    // joinable ends the process.
                    finished.push_back(std::move(it->second));
                    it = running.erase(it);
                } else {
                    ++it;
                }
            }
        }
        // Joined after the lock is released, so a slow request does not hold up Pending or a new
        // Post.
        for (std::thread& t : finished)
            if (t.joinable()) t.join();
    }
    ~Workers() { Reap(true); }
};

Workers& TheWorkers() {
    static Workers w;
    return w;
}

}  // namespace

int WebClient::Pending() {
    Workers& w = TheWorkers();
    std::lock_guard lock(w.mutex);
    int n = 0;
    for (auto& entry : w.running)
        n += entry.first->IsDone() ? 0 : 1;
    return n;
}

void WebClient::JoinAll() {
    TheWorkers().Reap(true);
}

bool WebClient::ParseHttpsUrl(const std::string& url, Url& out) {
    static const std::string scheme = "https://";
    if (url.size() <= scheme.size() || url.compare(0, scheme.size(), scheme) != 0) return false;
    const std::string rest = url.substr(scheme.size());
    const size_t slash = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, slash);
    out.path = slash == std::string::npos ? "/" : rest.substr(slash);
    if (!out.path.empty() && out.path[0] != '/') out.path = "/" + out.path;
    if (authority.empty() || authority.find('@') != std::string::npos) return false;
    out.port = 443;
    // A bracketed IPv6 literal skips the port split and is then refused by the character check
    // below.
    if (const size_t colon = authority.rfind(':'); colon != std::string::npos && authority.find(']') == std::string::npos) {
        const std::string port = authority.substr(colon + 1);
        // At most five digits keeps std::stoi from overflowing; 99999 still parses and is turned
        // away by the range check.
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
        out.port = std::stoi(port);
        if (out.port <= 0 || out.port > 65535) return false;
        authority = authority.substr(0, colon);
    }
    if (authority.empty()) return false;
    for (char c : authority)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return false;
    out.host = authority;
    return true;
}

std::shared_ptr<WebRequest> WebClient::Post(const std::string& settingName, const std::string& url, std::string body,
                                            const std::string& contentType, const WebClientOptions& options,
                                            const Headers& headers) {
    Url parsed;
    if (!ParseHttpsUrl(url, parsed)) {
        Log::Warning("[Web] " + settingName + " is not an https:// address; nothing was sent");
        return nullptr;
    }
    std::shared_ptr<WebRequest> request(new WebRequest());
    request->_setting = settingName;
    request->_path = PathOnly(parsed.path);
    Log::Info("[Web] POST " + settingName + " " + request->_path + " (" + std::to_string(body.size()) + " bytes)");
    TheWorkers().Reap(false);
    WebRequest* r = request.get();
    httplib::Headers sent;
    for (const auto& [k, v] : headers)
        sent.emplace(k, v);
    // The inputs are captured by value, since the thread outlasts this call and the caller's
    // strings may be gone by then. The size is logged above, before body is moved from.
    std::thread worker([r, parsed, body = std::move(body), contentType, options, sent = std::move(sent)] {
        httplib::SSLClient client(parsed.host, parsed.port);
        client.enable_server_certificate_verification(true);
        if (!options.caFile.empty()) client.set_ca_cert_path(options.caFile.c_str());
        auto [cs, cu] = Split(options.connectTimeoutSeconds);
        auto [rs, ru] = Split(options.readTimeoutSeconds);
        auto [ws, wu] = Split(options.writeTimeoutSeconds);
        client.set_connection_timeout(cs, cu);
        client.set_read_timeout(rs, ru);
        client.set_write_timeout(ws, wu);
        // A redirect is not followed, so the body and headers go only to the checked host; a 302
        // ends as the error "HTTP 302".
        client.set_follow_location(false);
        httplib::Result result = client.Post(parsed.path, sent, body, contentType);
        if (!result) {
            r->_error = ErrorName(result.error());
        } else {
            r->_status = result->status;
            r->_body = result->body;
            if (result->status < 200 || result->status > 299) r->_error = "HTTP " + std::to_string(result->status);
        }
        // Must stay the last write: the release store pairs with the acquire load in IsDone, which
        // makes status, body and error visible to the reader.
        r->_done.store(true, std::memory_order_release);
    });
    {
        Workers& w = TheWorkers();
        std::lock_guard lock(w.mutex);
        w.running.emplace_back(request, std::move(worker));
    }
    return request;
}

}  // namespace eng
