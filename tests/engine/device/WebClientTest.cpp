// The HTTPS client against a local TLS server: accepted and refused addresses, certificate and
// host checks, timeouts and error statuses, and log lines that name only the setting and path.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TempDir.h"
#include "TlsTestServer.h"
#include "engine/core/Log.h"
#include "engine/device/WebClient.h"

namespace cafe::test {
namespace {

// Polls as the main thread would, a bounded number of times; never waits for ever.
::testing::AssertionResult Finishes(const std::shared_ptr<eng::WebRequest>& r, int polls = 2000) {
    // Post returns null for an address it refuses, so this is reported as a failure instead of
    // being dereferenced.
    if (!r) return ::testing::AssertionFailure() << "no request was started";
    // 2000 polls of 5 ms allow at least 10 s, well above the timeouts set in Trusting.
    for (int i = 0; i < polls && !r->IsDone(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The loop ends either way, so the state is asked once more: a request that finished during
    // the last sleep still counts as a success.
    if (r->IsDone()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the request did not finish within " << polls << " polls";
}

// Trusts the given certificate file, and keeps the timeouts short so that a server that never
// answers fails quickly.
eng::WebClientOptions Trusting(const std::filesystem::path& ca) {
    eng::WebClientOptions o;
    o.caFile = ca.string();
    o.connectTimeoutSeconds = 2;
    o.readTimeoutSeconds = 0.5f;
    o.writeTimeoutSeconds = 0.5f;
    return o;
}

TEST(WebClientTest, OnlyWellFormedHttpsAddressesAreAccepted) {
    struct Case {
        const char* url;
        bool ok;
        const char* host;
        int port;
        const char* path;
    };
    // The accepted rows show what is filled in: port 443 when none is given, "/" for an empty
    // path, and the query kept as part of the path. The refused ones have another scheme, user
    // info, a port above 65535, no host, a space in the host, or nothing at all.
    for (Case c : {Case{"https://api.example.org/v6/analytics/session", true, "api.example.org", 443, "/v6/analytics/session"},
                   Case{"https://127.0.0.1:8443/x?y=1", true, "127.0.0.1", 8443, "/x?y=1"},
                   Case{"https://host", true, "host", 443, "/"},
                   Case{"http://api.example.org/v6/", false, "", 0, ""},
                   Case{"ftp://x/", false, "", 0, ""},
                   Case{"https://user:pw@host/", false, "", 0, ""},
                   Case{"https://host:99999/", false, "", 0, ""},
                   Case{"https://:443/", false, "", 0, ""},
                   Case{"https://ho st/", false, "", 0, ""},
                   Case{"", false, "", 0, ""}}) {
        SCOPED_TRACE(c.url);
        eng::WebClient::Url u;
        ASSERT_EQ(eng::WebClient::ParseHttpsUrl(c.url, u), c.ok);
        // After a refusal only the return value is checked, so callers should not rely on the
        // fields of u.
        if (!c.ok) continue;
        EXPECT_EQ(u.host, c.host);
        EXPECT_EQ(u.port, c.port);
        EXPECT_EQ(u.path, c.path);
    }
}

TEST(WebClientTest, APlainHttpAddressIsRefusedUnconnectedWithOneWarningNamingTheSetting) {
    eng::Log::Capture log;
    // The address is turned down before any request object exists, so the result is null at once
    // and there is nothing to poll.
    auto r = eng::WebClient::Post("kit.requests.urlProd", "http://127.0.0.1:1/v6/analytics/session", "{\"k\":1}",
                                  "application/json", {});
    EXPECT_EQ(r, nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, eng::LogLevel::Warning);
    EXPECT_NE(log.lines()[0].text.find("kit.requests.urlProd"), std::string::npos);
    // The warning names the setting to correct but must not repeat the address.
    EXPECT_EQ(log.lines()[0].text.find("127.0.0.1"), std::string::npos);
}

TEST(WebClientTest, ATrustedServerGetsTheBodyAndTheLogHoldsOnlyTheSettingPathAndSize) {
    TempDir dir;
    TlsTestServer server(dir.Path());
    ASSERT_TRUE(server.ok());
    // Set before the request goes out, as the server answers while the test is polling.
    server.Answer(200, "{\"ok\":true}");
    eng::Log::Capture log;
    const std::string body = R"({"secret":"do-not-log"})";
    // The query, the body and the header each carry a marker that the log checks below look for.
    auto r = eng::WebClient::Post("kit.requests.urlProd", server.Url("/v6/analytics/session?token=abc"), body,
                                  "application/json", Trusting(server.certFile()), {{"Authorization", "Bearer k"}});
    ASSERT_TRUE(Finishes(r));
    EXPECT_FALSE(r->Failed()) << r->Error();
    EXPECT_EQ(r->Status(), 200);
    EXPECT_EQ(r->Body(), "{\"ok\":true}");
    // Exactly one request may have arrived, so the client must not have sent the body twice. The
    // recorded path comes without the query.
    auto got = server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].path, "/v6/analytics/session");
    EXPECT_EQ(got[0].body, body);
    EXPECT_EQ(got[0].contentType, "application/json");
    EXPECT_EQ(got[0].authorization, "Bearer k");
    for (const auto& line : log.Texts()) {
        EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
        EXPECT_EQ(line.find("token"), std::string::npos) << line;
        EXPECT_EQ(line.find("do-not-log"), std::string::npos) << line;
        EXPECT_EQ(line.find("Bearer"), std::string::npos) << line;
    }
    // The line gives the path without its query and the length of the body in place of its text.
    EXPECT_TRUE(log.Contains("[Web] POST kit.requests.urlProd /v6/analytics/session (" + std::to_string(body.size()) +
                             " bytes)"));
}

TEST(WebClientTest, AnUntrustedCertificateASilentServerAndAnErrorStatusAllFail) {
    TempDir dir;
    TlsTestServer server(dir.Path(), "server");
    // A second server with a certificate of its own. The first case calls it while trusting only
    // the first server's file, so the TLS check must fail although the server itself works.
    TlsTestServer other(dir.Path(), "other");
    ASSERT_TRUE(server.ok() && other.ok());
    SilentListener silent;
    ASSERT_GT(silent.port(), 0);
    server.Answer(500, "{}");
    struct Case {
        const char* name;
        std::string url;
        std::filesystem::path ca;
        const char* error;
    };
    for (const Case& c : {Case{"untrusted", other.Url("/x"), server.certFile(), "certificate"},
                          Case{"silent", silent.Url("/x"), server.certFile(), ""},
                          Case{"status", server.Url("/x"), server.certFile(), "HTTP 500"}}) {
        SCOPED_TRACE(c.name);
        auto r = eng::WebClient::Post("kit.requests.urlProd", c.url, "{}", "application/json", Trusting(c.ca));
        ASSERT_TRUE(Finishes(r));
        EXPECT_TRUE(r->Failed());
        // The silent case leaves its text empty: it has to fail, but the wording is not fixed.
        if (*c.error) {
            EXPECT_EQ(r->Error(), c.error);
        }
    }
    // The failed certificate check comes before any HTTP data, so the body never reached that
    // server.
    EXPECT_TRUE(other.requests().empty());
}

}  // namespace
}  // namespace cafe::test
