#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "engine/http/HttpError.h"
#include "engine/http/HttpReply.h"

namespace engine {

// HTTP over libcurl's multi interface, driven only from `poll` on the main thread. Callbacks
// run inside `poll`, never inside the sending call; nothing cancels a request, and transfers
// still in flight when the client goes are dropped without callbacks. Only http and https
// are spoken, redirects are not followed (a 3xx is a reply), proxies of the environment are
// not used and the TLS checks stay on. Time-outs run on the engine clock. libcurl resolves
// host names on a thread of its own; numeric addresses need none.
class HttpClient {
public:
    // Extra request headers, each "Name: value".
    using Headers = std::vector<std::string>;
    using ReplyFn = std::function<void(const HttpReply&)>;
    using ErrorFn = std::function<void(const HttpError&)>;

    // Seconds on the engine clock until a connection must stand, and the whole transfer end.
    static constexpr double kConnectTimeout = 10;
    static constexpr double kTransferTimeout = 30;
    // The most body bytes a reply may bring unless the request names its own limit. Nothing
    // beyond a request's limit is ever held: the transfer ends there as an error.
    static constexpr size_t kDefaultBodyLimit = size_t{1} << 20;
    // The error code of a reply whose body passed its limit.
    static constexpr int kBodyTooLarge = 63;

    HttpClient(Clock& clock, Logger& logger);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void get(const std::string& url, const Headers& headers, ReplyFn onReply, ErrorFn onError,
             size_t bodyLimit = kDefaultBodyLimit);
    // The body goes as a form post unless the headers name another type.
    void post(const std::string& url, const Headers& headers, std::string body, ReplyFn onReply, ErrorFn onError,
              size_t bodyLimit = kDefaultBodyLimit);
    // A multipart post with one part: the file at the local path under the form field.
    void postFile(const std::string& url, const std::string& field, const std::string& localPath, ReplyFn onReply,
                  ErrorFn onError, size_t bodyLimit = kDefaultBodyLimit);

    // A request that is not sent: its error callback gets the error on the next poll.
    void failLater(ErrorFn onError, HttpError error);

    // Moves the transfers on, applies the time-outs and calls back for what has ended.
    // Returns at once when nothing is in flight.
    void poll();
    // Requests sent whose callbacks have not run yet.
    size_t inFlight() const;

private:
    struct Transfer;
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

} // namespace engine
