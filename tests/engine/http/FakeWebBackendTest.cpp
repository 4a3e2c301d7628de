#include <gtest/gtest.h>

#include <asio.hpp>
#include <string>

#include "support/FakeGameServer.h"
#include "support/FakeWebBackend.h"

namespace {

// Reads from the socket, pumping the fake, until the text holds the marker.
std::string readUntil(asio::ip::tcp::socket& s, FakeWebBackend& web, const std::string& marker) {
    std::string got;
    s.non_blocking(true);
    pumpUntil([&] { return got.find(marker) != std::string::npos; },
              [&] {
                  web.poll();
                  char buf[4096];
                  asio::error_code ec;
                  size_t n = s.read_some(asio::buffer(buf), ec);
                  got.append(buf, ec ? 0 : n);
              });
    return got;
}

} // namespace

// What a real server does that the client itself never asks for: the interim answer to a
// request that waits for it, on a connection kept for the next request.
TEST(FakeWebBackend, AnswersExpectWithContinueAndKeepsTheConnection) {
    FakeWebBackend web;
    web.route("POST", "/e", FakeWebBackend::Route{.status = 200, .body = "done", .headers = {}});
    asio::io_context io;
    asio::ip::tcp::socket s(io);
    s.connect({asio::ip::make_address("127.0.0.1"), web.port()});
    asio::write(s, asio::buffer(std::string("POST /e HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n"
                                            "Content-Type: application/x-www-form-urlencoded\r\n"
                                            "Expect: 100-continue\r\n\r\n")));
    EXPECT_EQ(readUntil(s, web, "\r\n\r\n"), "HTTP/1.1 100 Continue\r\n\r\n");
    EXPECT_TRUE(web.requests().empty()) << "the body has not come yet";
    asio::write(s, asio::buffer(std::string("a=1")));
    std::string reply = readUntil(s, web, "done");
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200 OK\r\n")) << reply;
    ASSERT_EQ(web.requests().size(), 1u);
    EXPECT_EQ(web.requests()[0].form, (FakeWebBackend::Fields{{"a", "1"}}));

    asio::write(s, asio::buffer(std::string("POST /e HTTP/1.1\r\nContent-Length: 0\r\n\r\n")));
    EXPECT_NE(readUntil(s, web, "done").find("200 OK"), std::string::npos);
    EXPECT_EQ(web.requests().size(), 2u);
    EXPECT_EQ(web.accepted(), 1);
}

TEST(FakeWebBackend, TheSignCheckIsThePeersOwn) {
    FakeWebBackend::Request r;
    // data "b=x+y", time 1700000000, key "k": the digest of "b=x+y1700000000k", computed apart.
    r.body = "data=b%3Dx%2By&time=1700000000&sign=7ae51561a3b7269b0bdfbf16eaa87700";
    std::optional<FakeWebBackend::Fields> args = FakeWebBackend::verifySigned(r, "k");
    ASSERT_TRUE(args);
    EXPECT_EQ(*args, (FakeWebBackend::Fields{{"b", "x y"}}));
    std::string why;
    EXPECT_FALSE(FakeWebBackend::verifySigned(r, "other", &why));
    EXPECT_EQ(why, "the sign does not match");
    r.body = "data=b%3Dx%2By&time=1700000000&sign=7AE51561A3B7269B0BDFBF16EAA87700";
    EXPECT_FALSE(FakeWebBackend::verifySigned(r, "k")) << "the peers check lower case";
    r.body = "time=1&sign=x";
    EXPECT_FALSE(FakeWebBackend::verifySigned(r, "k", &why));
    EXPECT_EQ(why, "data, time or sign missing");
}
