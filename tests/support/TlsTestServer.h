/*
 * Gives network tests two local peers, one that answers over TLS and one that stays mute. The TLS
 * server's constructor makes the certificate, binds a port, starts listening on its own thread and
 * waits for it to run. Any failed step ends the constructor early, so a test checks ok() before it
 * uses the port. Recorded requests and the prepared answer pass between the server's threads and
 * the test under one mutex.
 */
#pragma once
// A local HTTPS server for network tests: 127.0.0.1 on a free port, with a certificate made for
// it on the spot (its own authority, written as PEM next to the key), recording every request.
// A "silent" listener that accepts connections and never answers serves the timeout cases.
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace cafe::test {

// Writes a self-signed certificate for 127.0.0.1 and localhost; false on any OpenSSL failure.
inline bool MakeTestCertificate(const std::filesystem::path& certFile, const std::filesystem::path& keyFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    bool ok = key && cert;
    if (ok) {
        // X.509 versions count from zero, so 2 means version 3, the one that allows extensions.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), long(std::time(nullptr)));
        // Valid from an hour ago until 24 hours ahead, so a small clock difference does not make
        // it not yet valid.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600L * 24);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, and the certificate is signed with its own key
        // below, so it is its own authority.
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        // Url() uses the numeric address, so host name checks need the IP entry. CA:TRUE lets a
        // client load this same file as its trusted root.
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            ok = ok && ext && X509_add_ext(cert, ext, -1);
            // X509_add_ext stores a copy, so the extension is freed here whether or not adding it
            // worked.
            if (ext) X509_EXTENSION_free(ext);
        }
        // Signing comes last because the signature covers all fields and extensions set above; a
        // result of 0 means failure.
        ok = ok && X509_sign(cert, key, EVP_sha256()) > 0;
    }
    if (ok) {
        FILE* c = std::fopen(certFile.c_str(), "wb");
        FILE* k = std::fopen(keyFile.c_str(), "wb");
        ok = c && k && PEM_write_X509(c, cert) && PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
        // Either file may have failed to open, so each is closed on its own.
        if (c) std::fclose(c);
        if (k) std::fclose(k);
    }
    // Both free functions accept null, which covers a failed allocation above.
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

class TlsTestServer {
public:
    struct Request {
        std::string path;
        std::string body;
        std::string authorization;
        std::string contentType;
    };

    TlsTestServer(const std::filesystem::path& folder, const std::string& name = "server")
        : _cert(folder / (name + "-cert.pem")), _key(folder / (name + "-key.pem")) {
        if (!MakeTestCertificate(_cert, _key)) return;
        _server = std::make_unique<httplib::SSLServer>(_cert.c_str(), _key.c_str());
        if (!_server->is_valid()) return;
        // Matches a POST to any path; other methods are neither recorded nor given the prepared
        // answer. It runs on a server thread, hence the lock around both the record and the
        // answer.
        _server->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(_mutex);
            _requests.push_back({req.path, req.body, req.get_header_value("Authorization"),
                                 req.get_header_value("Content-Type")});
            res.status = _status;
            res.set_content(_answer, "application/json");
        });
        // Binding before the thread starts means the port is known, and no longer changes, once
        // the constructor returns.
        _port = _server->bind_to_any_port("127.0.0.1");
        if (_port <= 0) return;
        _thread = std::thread([this] { _server->listen_after_bind(); });
        // Waits up to 500 times 2 ms, about a second, so that a request made right after
        // construction finds a running server.
        for (int i = 0; i < 500 && !_server->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~TlsTestServer() {
        // Stopping makes the listen call return, so the join can finish. The join must come before
        // the members go, since the handler uses the mutex and the request list.
        if (_server) _server->stop();
        if (_thread.joinable()) _thread.join();
    }

    bool ok() const { return _server && _server->is_running() && _port > 0; }
    int port() const { return _port; }
    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(_port) + path; }
    const std::filesystem::path& certFile() const { return _cert; }
    // Applies to requests handled from now on; until the first call the answer is status 200 with
    // an empty JSON object.
    void Answer(int status, std::string body) {
        std::lock_guard lock(_mutex);
        _status = status;
        _answer = std::move(body);
    }
    // Returns a copy, so a test can walk it while the server goes on recording.
    std::vector<Request> requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    std::filesystem::path _cert, _key;
    std::unique_ptr<httplib::SSLServer> _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;
    std::vector<Request> _requests;
    int _status = 200;
    std::string _answer = "{}";
};

// Accepts TCP connections (the kernel's backlog) and never says a word.
class SilentListener {
public:
    // The zeroed address leaves the port at 0, which asks the system for a free one; getsockname
    // then reads which one it gave. If any step fails, port() stays 0.
    SilentListener() {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (_fd < 0 || ::bind(_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(_fd, 8) != 0 ||
            ::getsockname(_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        _port = ntohs(a.sin_port);
    }
    ~SilentListener() {
        if (_fd >= 0) ::close(_fd);
    }
    int port() const { return _port; }
    // An https address, though no TLS is spoken here: the connection opens and the client is left
    // waiting in its handshake.
    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(_port) + path; }

private:
    int _fd = -1;
    int _port = 0;
};

}  // namespace cafe::test
