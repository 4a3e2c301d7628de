/*
 * Drives the engine's HTTP client over loopback sockets against a fake web server in the same
 * process, and checks what each side received. A test registers its routes, sends with callbacks
 * that fill an Outcome, then polls server and client in turn until that outcome has ended. Replies
 * and errors come out of the client's poll, so a test that stops polling learns nothing more.
 * Time-outs run on the fixture's clock, which stands still until a test advances it, so limits of
 * many seconds are tested without waiting. The MD5 helper is checked here too, against fixed
 * vectors.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <asio.hpp>

#include "engine/Engine.h"
#include "engine/http/HttpClient.h"
#include "engine/http/Md5.h"
#include "support/EngineFixture.h"
#include "support/FakeGameServer.h"
#include "support/FakeWebBackend.h"

namespace {

using Route = FakeWebBackend::Route;

// What one request gave back: a reply or an error, and whether it came inside the call.
struct Outcome {
    // Both start empty, so a test can tell "not yet" from either ending and can also check that
    // the other callback stayed silent.
    std::optional<engine::HttpReply> reply;
    std::optional<engine::HttpError> error;
    bool ended() const { return reply || error; }
};

// The callbacks made here hold a reference to the Outcome they fill, so it has to outlive its
// request: declare it before sending, and pump to the end before it leaves its scope.
struct HttpClientTest : ::testing::Test {
    // GoogleTest builds a new object for each test, so routes, recorded requests, log and clock do
    // not carry over from one test to the next.
    EngineFixture fixture;
    engine::HttpClient& http() { return fixture.engine().http(); }
    FakeWebBackend& web() { return fixture.webBackend(); }
    std::string url(const std::string& path) { return web().baseUrl() + path; }

    engine::HttpClient::ReplyFn replyTo(Outcome& o) {
        // The reply is copied out, because the test reads it after the callback has returned.
        return [&o](const engine::HttpReply& r) { o.reply = r; };
    }
    engine::HttpClient::ErrorFn errorTo(Outcome& o) {
        return [&o](const engine::HttpError& e) { o.error = e; };
    }
    // Loopback I/O takes a few rounds of both sides; the engine clock stands still.
    bool pump(const std::function<bool()>& done) {
        // Each round lets the server take what the client sent, then lets the client take what the
        // server answered. The result goes into an ASSERT, so a request that does not end stops
        // the test before an empty optional is read.
        return pumpUntil(done, [&] {
            web().poll();
            http().poll();
        });
    }
    std::string writeFile(const std::string& name, const std::string& bytes) {
        std::string path = fixture.dataDir() + "/" + name;
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // bytes are in the file before the path is handed to an upload. Binary mode keeps them as
        // they are.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

} // namespace

// The vectors run from the empty text to 80 digits. MD5 works in blocks of 64 bytes, so the last
// one is the only one here that needs a second block; the others fit into one with their padding.
TEST(Md5, RfcVectorsInLowerCaseHex) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : vectors) {
        EXPECT_EQ(engine::md5Hex(text), digest) << text;
    }
}

TEST_F(HttpClientTest, GetFormPostAndMultipartArriveWithTheirMethodHeadersAndBytes) {
    web().route("GET", "/g", Route{.status = 200, .body = "got", .headers = {{"X-Reply", "yes"}}});
    web().route("POST", "/p", Route{.status = 201, .body = "posted", .headers = {}});
    web().route("POST", "/f", Route{.status = 200, .body = "filed", .headers = {}});
    // One outcome for each request: all three are sent before the first poll, so they are in
    // flight together and may end in any order.
    Outcome g, p, f;
    http().get(url("/g?a=1&b=x+y"), {"X-Test: one"}, replyTo(g), errorTo(g));
    http().post(url("/p"), {}, "k=v&n=%E4%B8%AD", replyTo(p), errorTo(p));
    // The length is given because there is a zero byte after "OggS"; built from the bare literal,
    // the string would end there and the upload would not show that zeros survive.
    const std::string bytes("OggS\0\x01binary\xff", 13);
    http().postFile(url("/f"), "inputfile", writeFile("v.ogg", bytes), replyTo(f), errorTo(f));
    ASSERT_TRUE(pump([&] { return g.ended() && p.ended() && f.ended(); }));

    ASSERT_TRUE(g.reply && p.reply && f.reply);
    EXPECT_EQ(g.reply->status, 200);
    EXPECT_EQ(g.reply->body, "got");
    // Asked for in lower case though the route sends "X-Reply": header names are matched without
    // regard to case.
    EXPECT_EQ(g.reply->header("x-reply"), "yes");
    EXPECT_EQ(p.reply->status, 201);
    EXPECT_EQ(f.reply->body, "filed");

    ASSERT_EQ(web().requests().size(), 3u);
    std::vector<FakeWebBackend::Request> gs = web().requestsTo("/g"), ps = web().requestsTo("/p"),
                                         fs = web().requestsTo("/f");
    ASSERT_EQ(gs.size(), 1u);
    EXPECT_EQ(gs[0].method, "GET");
    // The query arrives as it was written, with the plus sign neither decoded nor escaped again:
    // encoding is the caller's work.
    EXPECT_EQ(gs[0].query, "a=1&b=x+y");
    EXPECT_EQ(gs[0].header("X-Test"), "one");
    EXPECT_EQ(gs[0].body, "");
    ASSERT_EQ(ps.size(), 1u);
    EXPECT_EQ(ps[0].method, "POST");
    EXPECT_EQ(ps[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(ps[0].body, "k=v&n=%E4%B8%AD");
    // The body above is compared as sent, the form as the server decodes it: %E4%B8%AD are the
    // three UTF-8 bytes of 中.
    EXPECT_EQ(ps[0].form, (FakeWebBackend::Fields{{"k", "v"}, {"n", "中"}}));
    ASSERT_EQ(fs.size(), 1u);
    ASSERT_EQ(fs[0].parts.size(), 1u);
    EXPECT_EQ(fs[0].parts[0].name, "inputfile");
    EXPECT_EQ(fs[0].parts[0].filename, "v.ogg");
    EXPECT_EQ(fs[0].parts[0].bytes, bytes);
    // libcurl keeps the connection: the three went over as few as it needed, not one each.
    EXPECT_LE(web().accepted(), 3);
    // A transfer that has ended is no longer counted, so the number falls back to zero once all
    // three callbacks have run.
    EXPECT_EQ(http().inFlight(), 0u);
}

TEST_F(HttpClientTest, SequentialRequestsShareOneKeptAliveConnection) {
    web().route("GET", "/k", Route{.status = 200, .body = "k", .headers = {}});
    for (int i = 0; i < 3; ++i) {
        Outcome o;
        http().get(url("/k"), {}, replyTo(o), errorTo(o));
        // Each request runs to its end before the next is sent, so the connection is idle again
        // and can be taken up. Three requests at once could open more than one.
        ASSERT_TRUE(pump([&] { return o.ended(); }));
        EXPECT_TRUE(o.reply) << i;
    }
    EXPECT_EQ(web().accepted(), 1);
    EXPECT_EQ(web().requestsTo("/k").size(), 3u);
}

// An HTTP status is not a failure of the transfer: 404 and 500 come as replies with their status,
// and a 302 is handed to the caller instead of being followed. The four recorded requests are one
// for each status.
TEST_F(HttpClientTest, RepliesOfAnyStatusReachTheReplyCallbackAndRedirectsAreNotFollowed) {
    const int statuses[] = {200, 302, 404, 500};
    web().route("GET", "/302", Route{.status = 302, .body = "", .headers = {{"Location", "/elsewhere"}}});
    web().route("GET", "/404", Route{.status = 404, .body = "missing", .headers = {}});
    web().route("GET", "/500", Route{.status = 500, .body = "<html>oops</html>", .headers = {}});
    web().route("GET", "/200", Route{.status = 200, .body = "fine", .headers = {}});
    for (int status : statuses) {
        Outcome o;
        http().get(url("/" + std::to_string(status)), {}, replyTo(o), errorTo(o));
        ASSERT_TRUE(pump([&] { return o.ended(); })) << status;
        ASSERT_TRUE(o.reply) << status;
        EXPECT_FALSE(o.error) << status;
        EXPECT_EQ(o.reply->status, status);
    }
    EXPECT_TRUE(web().requestsTo("/elsewhere").empty());
    EXPECT_EQ(web().requests().size(), 4u);
}

TEST_F(HttpClientTest, ARefusedPortAndAServerThatClosesReachTheErrorCallback) {
    uint16_t deadPort;
    {
        // Gives a port where nobody listens: the fake takes a free one, its number is noted, and
        // the end of the block closes it again.
        FakeWebBackend gone;
        deadPort = gone.port();
    }
    web().route("POST", "/close", Route{.status = 200, .body = "", .headers = {}, .mode = FakeWebBackend::Mode::Close});
    Outcome refused, closed;
    http().get("http://127.0.0.1:" + std::to_string(deadPort) + "/x", {}, replyTo(refused), errorTo(refused));
    http().post(url("/close"), {}, "a=1", replyTo(closed), errorTo(closed));
    ASSERT_TRUE(pump([&] { return refused.ended() && closed.ended(); }));
    ASSERT_TRUE(refused.error);
    ASSERT_TRUE(closed.error);
    // A request ends through one callback, not both.
    EXPECT_FALSE(refused.reply || closed.reply);
    EXPECT_NE(refused.error->code, 0);
    EXPECT_NE(closed.error->code, 0);
    EXPECT_FALSE(refused.error->text.empty());
    // This request did reach the server and failed afterwards, while the refused one failed at the
    // connect; both end in the same callback with a code other than zero.
    EXPECT_GE(web().requestsTo("/close").size(), 1u);
}

TEST_F(HttpClientTest, AServerThatNeverAnswersFailsAfterThirtySecondsOfEngineClock) {
    web().route("GET", "/silent", Route{.status = 200, .body = "", .headers = {}, .mode = FakeWebBackend::Mode::Never});
    Outcome o;
    http().get(url("/silent"), {}, replyTo(o), errorTo(o));
    // The request has to be with the server before the clock moves. Otherwise the connection might
    // not stand yet, and the shorter limit for connecting would end the transfer with another
    // text.
    ASSERT_TRUE(pump([&] { return web().requestsTo("/silent").size() == 1; }));
    fixture.clock().advanceMs(29'900);
    // These rounds give the client ample chance to give up too early: 29,900 ms have passed, 100
    // short of the limit.
    for (int i = 0; i < 50; ++i) {
        web().poll();
        http().poll();
    }
    EXPECT_FALSE(o.ended()) << "the time-out runs on the engine clock, not before 30 s";
    fixture.clock().advanceMs(100);
    // One poll is enough at 29,900 + 100 = 30,000 ms: the limit is reached at exactly 30 seconds,
    // not only after it, and no answer from the network is needed.
    http().poll();
    ASSERT_TRUE(o.error);
    EXPECT_EQ(o.error->text, "transfer timed out");
    EXPECT_EQ(http().inFlight(), 0u);
}

TEST_F(HttpClientTest, NoCallbackRunsInsideTheSendingCall) {
    web().route("GET", "/now", Route{.status = 200, .body = "now", .headers = {}});
    Outcome a, b, c;
    http().get(url("/now"), {}, replyTo(a), errorTo(a));
    // A scheme the client refuses is known to fail at once, yet the error is still held back, so a
    // caller may finish its own set-up after sending without being called in the middle of it.
    http().get("ftp://127.0.0.1/x", {}, replyTo(b), errorTo(b));
    http().failLater(errorTo(c), engine::HttpError{0, "not sent"});
    EXPECT_FALSE(a.ended() || b.ended() || c.ended());
    // The two refusals count as in flight until their callbacks have run, together with the real
    // transfer.
    EXPECT_EQ(http().inFlight(), 3u);
    http().poll();
    ASSERT_TRUE(b.error && c.error) << "refusals come on the next poll";
    EXPECT_EQ(c.error->text, "not sent");
    ASSERT_TRUE(pump([&] { return a.ended(); }));
    EXPECT_TRUE(a.reply);
}

TEST_F(HttpClientTest, OtherSchemesAreRefusedWithoutAnyTransfer) {
    // The gopher address names the fake's own port, so a transfer that started after all would
    // have a server to talk to. "/x" has no scheme and is refused with the same text.
    for (const std::string& target : {std::string("file:///etc/passwd"), std::string("ftp://127.0.0.1/x"),
                                      "gopher://127.0.0.1:" + std::to_string(web().port()) + "/", std::string("/x")}) {
        Outcome o;
        http().get(target, {}, replyTo(o), errorTo(o));
        // A single poll without the server taking part: the refusal depends on the address alone.
        http().poll();
        ASSERT_TRUE(o.error) << target;
        EXPECT_EQ(o.error->text, "unsupported scheme") << target;
    }
    // Lets the fake take in whatever may have been sent, so that the empty list below means
    // something.
    web().poll();
    EXPECT_TRUE(web().requests().empty());
}

TEST_F(HttpClientTest, TransfersInFlightWhenTheClientGoesCallNothing) {
    // The answer is held back for far more polls than this test makes, so the transfer is surely
    // still open when its client goes.
    web().route("GET", "/late", Route{.status = 200, .body = "late", .headers = {}, .delayPolls = 1000000});
    bool called = false;
    {
        // A client of its own, because the fixture's lives until the test ends. This one is
        // destroyed at the closing brace with its transfer open; the clock and logger it was given
        // outlive it, and so does the flag its callbacks write to.
        engine::HttpClient own(fixture.clock(), fixture.engine().logger());
        own.get(
            url("/late"), {}, [&](const engine::HttpReply&) { called = true; },
            [&](const engine::HttpError&) { called = true; });
        own.failLater([&](const engine::HttpError&) { called = true; }, {0, "x"});
        ASSERT_TRUE(pumpUntil([&] { return web().requestsTo("/late").size() == 1; },
                              [&] {
                                  web().poll();
                                  own.poll();
                              }));
        called = false; // the refusal above has run by now
    }
    // The server goes on after the client has gone. Nothing that happens on its side may reach a
    // callback any more.
    for (int i = 0; i < 20; ++i) {
        web().poll();
    }
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, ATwoMebibyteUploadArrivesWholeWithoutExpect) {
    web().route("POST", "/big", Route{.status = 200, .body = "ok", .headers = {}});
    std::string bytes(2u << 20, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The content changes with the position (the first bytes are 0, 187, 119), so a piece that
        // is lost, doubled or out of place makes the comparison fail, which a uniform filling
        // could hide.
        bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
    }
    Outcome o;
    http().postFile(url("/big"), "inputfile", writeFile("big.bin", bytes), replyTo(o), errorTo(o));
    ASSERT_TRUE(pump([&] { return o.ended(); }));
    ASSERT_TRUE(o.reply);
    std::vector<FakeWebBackend::Request> got = web().requestsTo("/big");
    ASSERT_EQ(got.size(), 1u);
    // libcurl adds "Expect: 100-continue" to large uploads on its own and then waits a while for
    // the interim answer, so a client has to switch the header off to send the body straight away.
    EXPECT_FALSE(got[0].header("Expect").has_value());
    ASSERT_EQ(got[0].parts.size(), 1u);
    EXPECT_EQ(got[0].parts[0].bytes.size(), bytes.size());
    // Compared inside EXPECT_TRUE so that a failure does not print two mebibytes twice; the sizes
    // above tell first whether anything is missing.
    EXPECT_TRUE(got[0].parts[0].bytes == bytes);
}

TEST_F(HttpClientTest, ProxiesNamedByTheEnvironmentAreNotUsed) {
    uint16_t deadPort;
    {
        FakeWebBackend gone;
        deadPort = gone.port();
    }
    const std::string dead = "http://127.0.0.1:" + std::to_string(deadPort);
    // libcurl takes proxies from environment variables such as these unless told otherwise. All of
    // them point to a dead port, so a client that heeded one would end with an error instead of
    // the reply.
    const char* names[] = {"http_proxy", "https_proxy", "ALL_PROXY", "HTTP_PROXY", "all_proxy"};
    for (const char* n : names) {
        setenv(n, dead.c_str(), 1);
    }
    web().route("GET", "/direct", Route{.status = 200, .body = "direct", .headers = {}});
    Outcome o;
    http().get(url("/direct"), {}, replyTo(o), errorTo(o));
    // Kept in a variable and asserted only after the clean-up: a failing ASSERT leaves the
    // function at once, and the dead proxy would then stay set for the tests that follow in this
    // process.
    bool ended = pump([&] { return o.ended(); });
    for (const char* n : names) {
        unsetenv(n);
    }
    ASSERT_TRUE(ended);
    ASSERT_TRUE(o.reply);
    EXPECT_EQ(o.reply->body, "direct");
    EXPECT_EQ(web().requestsTo("/direct").size(), 1u);
}

TEST_F(HttpClientTest, AnHttpsAddressOfAPlainServerFailsWithoutFallingBack) {
    web().route("GET", "/tls", Route{.status = 200, .body = "plain", .headers = {}});
    Outcome o;
    // The port belongs to a server that speaks plain HTTP, so the TLS handshake cannot succeed.
    // The route would answer a plain request, which is how a silent step down to HTTP would show.
    http().get("https://127.0.0.1:" + std::to_string(web().port()) + "/tls", {}, replyTo(o), errorTo(o));
    ASSERT_TRUE(pump([&] { return o.ended(); }));
    EXPECT_TRUE(o.error);
    EXPECT_FALSE(o.reply);
    EXPECT_TRUE(web().requestsTo("/tls").empty());
}

TEST_F(HttpClientTest, AFailureIsLoggedWithTheHostButNoQueryHeaderOrBody) {
    uint16_t deadPort;
    {
        FakeWebBackend gone;
        deadPort = gone.port();
    }
    Outcome o;
    // One marker each in the query, a header and the body, so a failure below tells which of them
    // got into the log.
    http().post("http://127.0.0.1:" + std::to_string(deadPort) + "/p?token=Q-SECRET", {"X-Key: H-SECRET"},
                "body=B-SECRET", replyTo(o), errorTo(o));
    ASSERT_TRUE(pump([&] { return o.ended(); }));
    ASSERT_TRUE(o.error);
    // Shows that the failure was logged at all; without this the checks for absence would also
    // pass on an empty log.
    EXPECT_TRUE(fixture.log().contains("127.0.0.1"));
    for (const char* secret : {"Q-SECRET", "H-SECRET", "B-SECRET"}) {
        EXPECT_FALSE(fixture.log().contains(secret)) << secret;
    }
}

TEST_F(HttpClientTest, AConnectionThatDoesNotStandFailsAfterTenSecondsOfEngineClock) {
    // A listener whose backlog is full and that never accepts: the kernel leaves a further
    // connect waiting for its handshake.
    asio::io_context io;
    asio::ip::tcp::acceptor full(io);
    full.open(asio::ip::tcp::v4());
    full.bind({asio::ip::make_address("127.0.0.1"), 0});
    full.listen(0);
    // The socket does not block, so a connect that cannot finish returns at once instead of
    // stopping the test.
    struct Filler {
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ~Filler() { ::close(fd); }
    };
    // Held by pointer so that each descriptor has one owner: if the vector copied a Filler while
    // growing, the destructor of the old one would close a socket still in use.
    std::vector<std::unique_ptr<Filler>> fillers;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(full.local_endpoint().port());
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < 4; ++i) {
        fillers.push_back(std::make_unique<Filler>());
        ::connect(fillers.back()->fd, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    Outcome o;
    http().get("http://127.0.0.1:" + std::to_string(full.local_endpoint().port()) + "/", {}, replyTo(o), errorTo(o));
    // The clock stands still here, so a transfer that ends in these rounds was ended by the
    // kernel's answer and not by the time-out. The set-up does not work on such a system, and the
    // test is skipped.
    for (int i = 0; i < 200; ++i) {
        http().poll();
    }
    if (o.ended()) {
        GTEST_SKIP() << "this kernel answered the connect at once: " << o.error->text;
    }
    fixture.clock().advanceMs(9'900);
    http().poll();
    EXPECT_FALSE(o.ended());
    // 9,900 + 100 = 10,000 ms. Connecting has this limit of its own, and its text differs from
    // that of a server that accepts and then stays silent.
    fixture.clock().advanceMs(100);
    http().poll();
    ASSERT_TRUE(o.error);
    EXPECT_EQ(o.error->text, "connect timed out");
}

TEST_F(HttpClientTest, ABodyPastItsLimitEndsTheTransferAsAnErrorBeforeMoreIsHeld) {
    struct Case {
        const char* name;
        Route route;
        // The largest body still accepted: 1000 bytes pass a limit of 1000, 1001 do not.
        size_t limit;
        bool fits;
    };
    const Case cases[] = {
        {"exactly the limit", Route{.status = 200, .body = std::string(1000, 'a'), .headers = {}}, 1000, true},
        {"announced one byte over", Route{.status = 200, .body = std::string(1001, 'a'), .headers = {}}, 1000, false},
        {"announced far over the default",
         Route{.status = 200, .body = std::string((3u << 20), 'a'), .headers = {}},
         engine::HttpClient::kDefaultBodyLimit, false},
        {"a chunked body that never ends",
         Route{.status = 200, .body = "", .headers = {}, .mode = FakeWebBackend::Mode::Endless},
         engine::HttpClient::kDefaultBodyLimit, false},
    };
    // The endless body announces no length, so only counting what arrives can stop it, and the
    // pump returns only if the client cuts it off. The other two refusals have a length the client
    // can know beforehand.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path each time: the new route takes the place of the case before it.
        web().route("GET", "/big", c.route);
        Outcome o;
        http().get(url("/big?sign=Q-SECRET"), {}, replyTo(o), errorTo(o), c.limit);
        ASSERT_TRUE(pump([&] { return o.ended(); }));
        if (c.fits) {
            ASSERT_TRUE(o.reply);
            EXPECT_EQ(o.reply->body.size(), c.limit);
            continue;
        }
        ASSERT_TRUE(o.error);
        EXPECT_EQ(o.error->code, engine::HttpClient::kBodyTooLarge);
        // With a limit of 1000 this is "reply larger than 1000 bytes". The text names the limit,
        // not the size of the body, which may be unknown when the transfer ends.
        const std::string said = "reply larger than " + std::to_string(c.limit) + " bytes";
        EXPECT_EQ(o.error->text, said);
        // The log line adds the path to the text of the error, without the query that went out
        // with it.
        EXPECT_TRUE(fixture.log().contains(said + " for /big"));
    }
    EXPECT_FALSE(fixture.log().contains("Q-SECRET")) << "the query stays out of the log";
}
