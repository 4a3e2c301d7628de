#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A web server on 127.0.0.1 and a free port for tests, speaking HTTP/1.1 with kept-alive
// connections and answering "Expect: 100-continue" with "100 Continue". It runs no threads:
// the test pumps it with `poll` between the client's frames. Routes go by method and path;
// a request without a route gets 404. Every request is recorded.
class FakeWebBackend {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct Part {
        std::string name;
        std::string filename;
        std::string bytes;
    };

    struct Request {
        std::string method;
        std::string path;  // without the query
        std::string query; // after "?", as sent
        Fields headers;
        std::string body;
        // A form body's fields, decoded, in order.
        Fields form;
        // A multipart body's parts.
        std::vector<Part> parts;
        // The first header of that name, compared without letter case.
        std::optional<std::string> header(const std::string& name) const;
        // The first form field of that name.
        std::optional<std::string> field(const std::string& name) const;
        // The decoded values of the query, in order.
        Fields queryFields() const;
    };

    enum class Mode {
        Answer, // a response after `delayPolls` polls
        Never,  // holds the connection without answering
        Close,  // closes the connection without answering
        Endless, // the status line, then a chunked body that never ends (64 KiB a poll)
    };

    struct Route {
        int status = 200;
        std::string body;
        Fields headers; // besides Content-Length
        Mode mode = Mode::Answer;
        int delayPolls = 0;
    };

    FakeWebBackend();
    ~FakeWebBackend();
    FakeWebBackend(const FakeWebBackend&) = delete;
    FakeWebBackend& operator=(const FakeWebBackend&) = delete;

    uint16_t port() const;
    // "http://127.0.0.1:<port>"
    std::string baseUrl() const;

    // Accepts, reads and answers what has arrived; never waits.
    void poll();

    void route(const std::string& method, const std::string& path, Route r);
    // A route chosen per request; it takes the place of a fixed route of the same path.
    void respond(const std::string& method, const std::string& path, std::function<Route(const Request&)> choose);
    // Every request received, in order.
    const std::vector<Request>& requests() const;
    // Those of one path.
    std::vector<Request> requestsTo(const std::string& path) const;
    // How many connections were accepted so far.
    int accepted() const;

    // The peer's check of a signed body: `data`, `time` and `sign` are there and the sign is
    // the lower-case MD5 of data, time and the web key. Answers the decoded arguments of
    // `data`, in order; nothing (with the reason) when the check fails.
    static std::optional<Fields> verifySigned(const Request& r, const std::string& webKey, std::string* why = nullptr);
    // The form decoding of the peer: "+" a blank, "%XX" a byte; pairs split at "&" and "=".
    static Fields decodeForm(const std::string& text);
    static std::string decodeComponent(const std::string& text);

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};
