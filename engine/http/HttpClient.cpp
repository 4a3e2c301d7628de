/*
 * Runs HTTP requests without blocking. A request becomes a `Transfer`, which `make` configures and
 * `start` hands to libcurl and files in `active`; `finish` or `applyTimeouts` later moves it to
 * the `ended` queue, and `deliver` calls back from there. A request that cannot be started goes
 * straight into `ended`, so its error also arrives through `poll` and the sending call never runs
 * a callback. `poll` is the one driver: it lets libcurl work, collects what is done, applies the
 * time-outs and then delivers.
 */
#include "engine/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <stdexcept>
#include <unordered_map>

#include "engine/app/Clock.h"
#include "engine/log/Logger.h"

namespace engine {

namespace {

// Once per process: tests make many engines, and the global clean-up must not run under a
// client still alive elsewhere.
void initCurlOnce() {
    // The static is set on the first call only, so a failed initialisation is remembered and every
    // later client throws too.
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ok) {
        throw std::runtime_error("libcurl could not be initialised");
    }
}

bool equalNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool hasScheme(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() && equalNoCase(url.substr(0, scheme.size()), scheme);
}

// The URL's part for the logs, without its query (which may carry a sign).
std::string urlPart(const std::string& url, CURLUPart which) {
    // Stays empty when the URL cannot be parsed or lacks the part.
    std::string out;
    CURLU* u = curl_url();
    char* part = nullptr;
    if (u && curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, which, &part, 0) == CURLUE_OK) {
        out = part;
    }
    // Both releases accept null, so the failed paths need no branch of their own.
    curl_free(part);
    curl_url_cleanup(u);
    return out;
}

int64_t secondsToMicros(double s) { return static_cast<int64_t>(s * 1e6); }

} // namespace

std::optional<std::string> HttpReply::header(std::string_view name) const {
    for (const auto& [n, v] : headers) {
        if (equalNoCase(n, name)) {
            return v;
        }
    }
    return std::nullopt;
}

// Everything one request needs until its callback. libcurl keeps raw pointers to this object, its
// error buffer and its post body, so it lives on the heap behind a `unique_ptr`: ownership may
// move between the containers, but the address must not change.
struct HttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    // libcurl reads the body from here without copying it, so it must stay unchanged until the
    // transfer has ended.
    std::string postBody;
    std::string host;
    std::string path;
    size_t bodyLimit = HttpClient::kDefaultBodyLimit;
    // The body passed its limit: libcurl was told to stop.
    bool overLimit = false;
    HttpReply reply;
    ReplyFn onReply;
    ErrorFn onError;
    // Taken from the engine clock in `make`; both time-outs count from it.
    int64_t startMicros = 0;
    // Once set, only the limit for the whole transfer still applies.
    bool connected = false;
    // Why the transfer was never started.
    std::string refusal;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the mime data and the header list. It
    // must have left the multi handle before this runs.
    ~Transfer() {
        if (easy) {
            curl_easy_cleanup(easy);
        }
        curl_mime_free(mime);
        curl_slist_free_all(headers);
    }

    static size_t onBody(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const size_t n = size * count;
        // The body held never exceeds the limit, so the subtraction cannot wrap. With a limit of
        // 10 and 8 bytes held, a chunk of 2 is taken and one of 3 ends the transfer, without its
        // first 2 bytes being kept.
        if (n > t.bodyLimit - t.reply.body.size()) {
            // A short count makes libcurl end the transfer as a write error.
            t.overLimit = true;
            return 0;
        }
        t.reply.body.append(data, n);
        return n;
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        std::string_view line(data, size * count);
        // libcurl passes each line with its line ending. The blank line that closes the headers
        // becomes empty here and matches neither branch below.
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.remove_suffix(1);
        }
        if (line.starts_with("HTTP/")) {
            // A new response begins (after an interim one such as 100 Continue).
            t.reply.headers.clear();
        } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
                value.remove_prefix(1);
            }
            t.reply.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
        }
        // Any other count would make libcurl fail the transfer.
        return size * count;
    }

    // Called by libcurl when the connection stands and the request is about to go.
    static int onConnected(void* self, char*, char*, int, int) {
        static_cast<Transfer*>(self)->connected = true;
        return CURL_PREREQFUNC_OK;
    }
};

// The libcurl side of the client. A started transfer sits in `active` while libcurl works on it,
// and in `ended` from then until its callback.
struct HttpClient::Impl {
    // A transfer waiting for its callback; without an error it is a reply.
    struct Ended {
        std::unique_ptr<Transfer> transfer;
        std::optional<HttpError> error;
    };

    Impl(Clock& c, Logger& l) : clock(c), logger(l) {
        initCurlOnce();
        multi = curl_multi_init();
        if (!multi) {
            throw std::runtime_error("libcurl: no multi handle");
        }
    }

    ~Impl() {
        // Dropped without callbacks.
        for (auto& [easy, t] : active) {
            // Each handle must leave the multi handle before its transfer is destroyed by the
            // `clear` below, and the multi handle itself goes last.
            curl_multi_remove_handle(multi, easy);
        }
        active.clear();
        ended.clear();
        curl_multi_cleanup(multi);
    }

    Clock& clock;
    Logger& logger;
    CURLM* multi = nullptr;
    // Keyed by the easy handle, because that is what libcurl's completion messages name.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> active;
    std::deque<Ended> ended;

    // Queues an error for `deliver`. The callback's text and the log's are separate, so the log
    // can be given other wording than the caller.
    void fail(std::unique_ptr<Transfer> t, int code, std::string text, std::string logText) {
        // The host is read here, before the transfer is moved into the queue.
        logger.write(1, "http: " + logText + " (" + t->host + ")");
        ended.push_back({std::move(t), HttpError{code, std::move(text)}});
    }

    // Builds a transfer ready for the method-specific options. The result is never null: when the
    // URL or the handle is no good, `easy` stays null and `refusal` says why. Callers therefore
    // test `easy` before setting options and pass the transfer to `start` either way.
    std::unique_ptr<Transfer> make(const std::string& url, const Headers& headers, ReplyFn onReply, ErrorFn onError,
                                   size_t bodyLimit) {
        auto t = std::make_unique<Transfer>();
        t->onReply = std::move(onReply);
        t->onError = std::move(onError);
        t->host = urlPart(url, CURLUPART_HOST);
        t->path = urlPart(url, CURLUPART_PATH);
        t->bodyLimit = bodyLimit;
        t->startMicros = clock.uptimeMicros();
        if (!hasScheme(url, "http://") && !hasScheme(url, "https://")) {
            t->refusal = "unsupported scheme";
            return t;
        }
        t->easy = curl_easy_init();
        if (!t->easy) {
            t->refusal = "no transfer handle";
            return t;
        }
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, url.c_str());
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        // Keeps libcurl from using signals, which would act on the whole process.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        // Only the configured addresses are spoken to, never a proxy named by the environment.
        curl_easy_setopt(e, CURLOPT_PROXY, "");
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
        // An announced length over the limit ends the transfer before any of the body is read.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(bodyLimit));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
        curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &Transfer::onConnected);
        curl_easy_setopt(e, CURLOPT_PREREQDATA, t.get());
        for (const std::string& h : headers) {
            t->headers = curl_slist_append(t->headers, h.c_str());
        }
        // Without it libcurl waits up to a second of real time for "100 Continue" before a
        // large body or one of unknown length.
        t->headers = curl_slist_append(t->headers, "Expect:");
        // libcurl does not copy the list; the transfer owns it and frees it after the handle.
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        return t;
    }

    // Takes ownership and leaves the transfer either in `active` or, refused, in `ended`. Adding
    // the handle only registers it; the work is done by `curl_multi_perform` in `poll`.
    void start(std::unique_ptr<Transfer> t) {
        if (!t->easy) {
            // Copied first, because the refusal lives inside the transfer that the next line gives
            // away.
            std::string why = t->refusal;
            fail(std::move(t), CURLE_UNSUPPORTED_PROTOCOL, why, why);
            return;
        }
        if (curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
            fail(std::move(t), CURLE_FAILED_INIT, "the transfer could not be started", "not started");
            return;
        }
        CURL* easy = t->easy;
        active.emplace(easy, std::move(t));
    }

    // Moves a transfer libcurl has finished with from `active` to `ended`. A handle that is not in
    // the map is ignored.
    void finish(CURL* easy, CURLcode code) {
        auto it = active.find(easy);
        if (it == active.end()) {
            return;
        }
        std::unique_ptr<Transfer> t = std::move(it->second);
        active.erase(it);
        curl_multi_remove_handle(multi, easy);
        if (code == CURLE_OK) {
            // libcurl counts any complete response as a success, so a 404 or 500 comes through
            // here and reaches `onReply`, not `onError`.
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &t->reply.status);
            ended.push_back({std::move(t), std::nullopt});
            return;
        }
        // The limit can be passed in two ways: `onBody` counted too many bytes, which libcurl
        // reports as a write error, or the announced length was already too large. Both become
        // `kBodyTooLarge`, so the caller sees a single code.
        if (t->overLimit || code == CURLE_FILESIZE_EXCEEDED) {
            std::string text = "reply larger than " + std::to_string(t->bodyLimit) + " bytes";
            std::string logText = text + " for " + t->path;
            fail(std::move(t), kBodyTooLarge, std::move(text), std::move(logText));
            return;
        }
        // The error buffer holds the more detailed message when libcurl wrote one. The caller gets
        // that, the log the general text for the code.
        std::string text = t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(code);
        fail(std::move(t), code, std::move(text), curl_easy_strerror(code));
    }

    // Ends transfers by the engine clock. At 12 seconds a transfer without a connection is over
    // the 10 allowed and ends; one that is connected may go on until 30. It must run after the
    // completion messages are read, so that a transfer that finished in the same poll still counts
    // as finished.
    void applyTimeouts() {
        const int64_t now = clock.uptimeMicros();
        // Collected first, since erasing from the map inside the loop over it would invalidate the
        // iterator.
        std::vector<CURL*> late;
        for (const auto& [easy, t] : active) {
            int64_t elapsed = now - t->startMicros;
            if (elapsed >= secondsToMicros(kTransferTimeout) ||
                (!t->connected && elapsed >= secondsToMicros(kConnectTimeout))) {
                late.push_back(easy);
            }
        }
        for (CURL* easy : late) {
            auto it = active.find(easy);
            std::unique_ptr<Transfer> t = std::move(it->second);
            active.erase(it);
            curl_multi_remove_handle(multi, easy);
            std::string text = t->connected ? "transfer timed out" : "connect timed out";
            fail(std::move(t), CURLE_OPERATION_TIMEDOUT, text, text);
        }
    }

    // Hands out results in the order they ended. Callbacks may send new requests, which can append
    // to the queue while this loop runs.
    void deliver() {
        // Only what had ended before the callbacks began: a refusal made by a callback
        // waits for the next poll. A callback that throws leaves the rest queued.
        for (size_t n = ended.size(); n > 0 && !ended.empty(); --n) {
            // Taken off the queue before the callback runs, so an entry whose callback throws is
            // not delivered a second time.
            Ended e = std::move(ended.front());
            ended.pop_front();
            if (e.error) {
                if (e.transfer->onError) {
                    e.transfer->onError(*e.error);
                }
            } else if (e.transfer->onReply) {
                // Reply and callback are moved out so that the transfer, with its libcurl handle,
                // is already released when the callback runs.
                HttpReply reply = std::move(e.transfer->reply);
                ReplyFn onReply = std::move(e.transfer->onReply);
                e.transfer.reset();
                onReply(reply);
            }
        }
    }
};

HttpClient::HttpClient(Clock& clock, Logger& logger) : mImpl(std::make_unique<Impl>(clock, logger)) {}
HttpClient::~HttpClient() = default;

void HttpClient::get(const std::string& url, const Headers& headers, ReplyFn onReply, ErrorFn onError,
                     size_t bodyLimit) {
    std::unique_ptr<Transfer> t = mImpl->make(url, headers, std::move(onReply), std::move(onError), bodyLimit);
    if (t->easy) {
        curl_easy_setopt(t->easy, CURLOPT_HTTPGET, 1L);
    }
    mImpl->start(std::move(t));
}

void HttpClient::post(const std::string& url, const Headers& headers, std::string body, ReplyFn onReply,
                      ErrorFn onError, size_t bodyLimit) {
    std::unique_ptr<Transfer> t = mImpl->make(url, headers, std::move(onReply), std::move(onError), bodyLimit);
    if (t->easy) {
        // The body moves into the transfer before libcurl is given its address.
        t->postBody = std::move(body);
        curl_easy_setopt(t->easy, CURLOPT_POST, 1L);
        curl_easy_setopt(t->easy, CURLOPT_POSTFIELDS, t->postBody.data());
        // With an explicit size the body may hold zero bytes; libcurl would otherwise measure it
        // as a C string.
        curl_easy_setopt(t->easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postBody.size()));
    }
    mImpl->start(std::move(t));
}

// libcurl reads the file while the transfer runs, not here, so it has to stay in place until a
// callback has come. The multipart content type is set by libcurl.
void HttpClient::postFile(const std::string& url, const std::string& field, const std::string& localPath,
                          ReplyFn onReply, ErrorFn onError, size_t bodyLimit) {
    std::unique_ptr<Transfer> t = mImpl->make(url, {}, std::move(onReply), std::move(onError), bodyLimit);
    if (t->easy) {
        t->mime = curl_mime_init(t->easy);
        curl_mimepart* part = curl_mime_addpart(t->mime);
        curl_mime_name(part, field.c_str());
        curl_mime_filedata(part, localPath.c_str());
        curl_easy_setopt(t->easy, CURLOPT_MIMEPOST, t->mime);
    }
    mImpl->start(std::move(t));
}

// Uses a transfer with no libcurl handle, which goes past `start` and `fail` straight into the
// queue; nothing is logged.
void HttpClient::failLater(ErrorFn onError, HttpError error) {
    auto t = std::make_unique<Transfer>();
    t->onError = std::move(onError);
    mImpl->ended.push_back({std::move(t), std::move(error)});
}

void HttpClient::poll() {
    Impl& m = *mImpl;
    if (m.active.empty() && m.ended.empty()) {
        return;
    }
    if (!m.active.empty()) {
        int running = 0;
        // Does what can be done now and returns without waiting for the network.
        curl_multi_perform(m.multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(m.multi, &left)) {
            if (msg->msg == CURLMSG_DONE) {
                // Removing the handle in `finish` invalidates the message, so its fields are
                // passed by value and `msg` is not used afterwards.
                m.finish(msg->easy_handle, msg->data.result);
            }
        }
        m.applyTimeouts();
    }
    m.deliver();
}

size_t HttpClient::inFlight() const { return mImpl->active.size() + mImpl->ended.size(); }

} // namespace engine
