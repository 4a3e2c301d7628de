/*
 * Serves HTTP on a loopback port from whichever thread calls poll(), without a thread of its own.
 * Bytes read gather in the connection's input, parse() cuts whole requests out of it, and answer()
 * picks a route and then writes, delays, withholds or closes. Answered requests are kept for the
 * test to inspect. After the socket work, tick() moves on what is counted in polls: endless
 * chunks, delayed responses and the removal of closed connections. Separate helpers decode form
 * text and check signed bodies.
 */
#include "support/FakeWebBackend.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <cctype>
#include <deque>
#include <list>

using asio::ip::tcp;

namespace {

std::string lower(std::string s) {
    // The unsigned char matters: std::tolower is undefined for negative values, which a plain char
    // above 127 may have.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    size_t b = s.find_last_not_of(" \t\r");
    // Both bounds are inclusive: " 12 " gives a = 1 and b = 2, so two characters are taken. Text
    // made of blanks alone gives "".
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::optional<std::string> find(const FakeWebBackend::Fields& fields, const std::string& name, bool noCase) {
    // The first match wins when a name occurs twice.
    for (const auto& [n, v] : fields) {
        if (noCase ? lower(n) == lower(name) : n == name) {
            return v;
        }
    }
    return std::nullopt;
}

std::string md5(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
    std::string out;
    static const char* hex = "0123456789abcdef";
    for (unsigned int i = 0; i < size; ++i) {
        // The high half of the byte goes first, so 10 becomes "0a". The digits are lower case, and
        // verifySigned() compares them exactly.
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

// The value of a parameter of a header such as `multipart/form-data; boundary=x`.
std::string parameter(const std::string& header, const std::string& name) {
    // Only the search uses the lower-case copy. The value is cut from the original, since a
    // multipart boundary must keep its case.
    size_t at = lower(header).find(name + "=");
    if (at == std::string::npos) {
        return "";
    }
    std::string v = header.substr(at + name.size() + 1);
    if (!v.empty() && v[0] == '"') {
        // For "abc" in quotes the closing quote is at 4, which gives a length of 3. An unquoted
        // value runs to the next semicolon or to the end.
        return v.substr(1, v.find('"', 1) - 1);
    }
    return v.substr(0, v.find(';'));
}

std::vector<FakeWebBackend::Part> parseMultipart(const std::string& body, const std::string& boundary) {
    std::vector<FakeWebBackend::Part> parts;
    const std::string delim = "--" + boundary;
    size_t pos = body.find(delim);
    while (pos != std::string::npos) {
        pos += delim.size();
        // Two dashes right after the delimiter mark the end of the whole body.
        if (body.compare(pos, 2, "--") == 0) {
            break;
        }
        pos += 2; // CRLF
        size_t headEnd = body.find("\r\n\r\n", pos);
        // The line break before the next delimiter belongs to the delimiter, so searching for both
        // together keeps it out of the part's bytes.
        size_t next = body.find("\r\n" + delim, pos);
        // A part without its blank line or a following delimiter ends the parse; the parts before
        // it are still returned.
        if (headEnd == std::string::npos || next == std::string::npos) {
            break;
        }
        std::string head = body.substr(pos, headEnd - pos);
        FakeWebBackend::Part part;
        part.name = parameter(head, "name");
        part.filename = parameter(head, "filename");
        part.bytes = body.substr(headEnd + 4, next - headEnd - 4);
        parts.push_back(std::move(part));
        // Skips just the line break, which leaves pos at the next delimiter, where the loop
        // expects it.
        pos = next + 2;
    }
    return parts;
}

std::string reason(int status) {
    switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

std::optional<std::string> FakeWebBackend::Request::header(const std::string& name) const {
    return find(headers, name, true);
}
std::optional<std::string> FakeWebBackend::Request::field(const std::string& name) const {
    return find(form, name, false);
}
FakeWebBackend::Fields FakeWebBackend::Request::queryFields() const { return decodeForm(query); }

struct FakeWebBackend::Impl {
    // The state of one client socket. Pending handlers share ownership of it, so it stays alive
    // for them even after it has left the list of connections.
    struct Connection {
        tcp::socket socket;
        std::array<char, 65536> readBuf{};
        std::string in;
        bool continued = false; // "100 Continue" sent for the request being read
        bool holding = false;   // a Never route: nothing more is answered
        bool endless = false;   // an Endless route: a chunk goes each poll
        bool closed = false;
        // A response waiting for its polls.
        std::optional<std::pair<int, std::string>> delayed;
        // The front entry is the one being written while `writing` is set; it leaves the queue
        // when that write completes.
        std::deque<std::shared_ptr<std::string>> out;
        bool writing = false;
        explicit Connection(tcp::socket s) : socket(std::move(s)) {}
    };

    Impl() {
        acceptor.open(tcp::v4());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        // Port 0 lets the system pick a free port, which port() reads back.
        acceptor.bind(tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
        acceptor.listen();
        accept();
    }

    ~Impl() {
        asio::error_code ec;
        acceptor.close(ec);
        for (auto& c : connections) {
            c->socket.close(ec);
        }
    }

    // Declared before the acceptor so that it is destroyed after it, as the acceptor refers to it.
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    std::list<std::shared_ptr<Connection>> connections;
    std::map<std::pair<std::string, std::string>, Route> routes;
    std::map<std::pair<std::string, std::string>, std::function<Route(const Request&)>> responders;
    std::vector<Request> requests;
    int acceptedCount = 0;

    void accept() {
        acceptor.async_accept([this](const asio::error_code& ec, tcp::socket s) {
            // Closing the acceptor also ends up here, and not calling accept() again ends the
            // chain.
            if (ec) {
                return;
            }
            ++acceptedCount;
            auto c = std::make_shared<Connection>(std::move(s));
            connections.push_back(c);
            read(c);
            accept();
        });
    }

    void read(const std::shared_ptr<Connection>& c) {
        c->socket.async_read_some(asio::buffer(c->readBuf), [this, c](const asio::error_code& ec, size_t n) {
            // A read still pending when close() ran completes later with an error; there is
            // nothing left to do for it.
            if (c->closed) {
                return;
            }
            if (ec) {
                close(c);
                return;
            }
            c->in.append(c->readBuf.data(), n);
            parse(c);
            // parse() may have closed the connection through a Close route. A withheld connection
            // is still read, so that the client's hanging up is noticed.
            if (!c->closed) {
                read(c);
            }
        });
    }

    // Only marks the connection and shuts its socket; tick() takes it off the list. The error
    // codes are ignored, as the client may already have gone.
    void close(const std::shared_ptr<Connection>& c) {
        asio::error_code ec;
        c->closed = true;
        c->socket.shutdown(tcp::socket::shutdown_both, ec);
        c->socket.close(ec);
    }

    void write(const std::shared_ptr<Connection>& c, std::string bytes) {
        c->out.push_back(std::make_shared<std::string>(std::move(bytes)));
        flush(c);
    }

    void flush(const std::shared_ptr<Connection>& c) {
        // One write runs at a time, because overlapping async_write calls on a socket could mix
        // their bytes. Its handler calls flush() again for the next entry.
        if (c->writing || c->out.empty() || c->closed) {
            return;
        }
        c->writing = true;
        // The handler holds this pointer too, which keeps the bytes valid until the write has
        // completed.
        std::shared_ptr<std::string> buf = c->out.front();
        asio::async_write(c->socket, asio::buffer(*buf), [this, c, buf](const asio::error_code& ec, size_t) {
            c->writing = false;
            c->out.pop_front();
            if (!ec) {
                flush(c);
            }
        });
    }

    // Takes every whole request out of the connection's input.
    void parse(const std::shared_ptr<Connection>& c) {
        // A delayed response stops the loop, so later requests on the connection wait in the input
        // and responses keep their order. tick() calls parse() again once the delay is over.
        while (!c->holding && !c->closed && !c->delayed) {
            // Bytes that cannot begin a request line (a TLS hello, say) get what a plain
            // server answers them, and the connection ends.
            if (!c->in.empty() && !(c->in[0] >= 'A' && c->in[0] <= 'Z')) {
                write(c, "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                c->holding = true;
                return;
            }
            size_t headEnd = c->in.find("\r\n\r\n");
            // An unfinished head stays in the input and is parsed from its start after the next
            // read.
            if (headEnd == std::string::npos) {
                return;
            }
            Request r;
            std::string head = c->in.substr(0, headEnd);
            size_t lineEnd = head.find("\r\n");
            std::string first = head.substr(0, lineEnd);
            // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, the target is "/a?x=1", the
            // path "/a" and the query "x=1".
            size_t sp1 = first.find(' ');
            size_t sp2 = first.find(' ', sp1 + 1);
            r.method = first.substr(0, sp1);
            std::string target = first.substr(sp1 + 1, sp2 - sp1 - 1);
            size_t q = target.find('?');
            r.path = target.substr(0, q);
            r.query = q == std::string::npos ? "" : target.substr(q + 1);
            size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
            while (pos < head.size()) {
                size_t e = head.find("\r\n", pos);
                std::string line = head.substr(pos, e == std::string::npos ? std::string::npos : e - pos);
                size_t colon = line.find(':');
                if (colon != std::string::npos) {
                    r.headers.emplace_back(line.substr(0, colon), trim(line.substr(colon + 1)));
                }
                pos = e == std::string::npos ? head.size() : e + 2;
            }
            // Without a Content-Length header the request counts as having no body.
            size_t length = 0;
            if (std::optional<std::string> cl = r.header("Content-Length")) {
                length = std::stoul(*cl);
            }
            // The 4 is the blank line that ends the head: a head of 100 bytes with a body of 20
            // makes 124.
            const size_t total = headEnd + 4 + length;
            if (c->in.size() < total) {
                std::optional<std::string> expect = r.header("Expect");
                // A client that sends this header may hold its body back until it gets the 100.
                // The flag keeps a second one from going out when the same head is parsed again
                // after a partial body.
                if (expect && lower(*expect) == "100-continue" && !c->continued) {
                    c->continued = true;
                    write(c, "HTTP/1.1 100 Continue\r\n\r\n");
                }
                return;
            }
            r.body = c->in.substr(headEnd + 4, length);
            // Takes off this request alone; bytes after it begin the next one.
            c->in.erase(0, total);
            c->continued = false;
            std::string type = lower(r.header("Content-Type").value_or(""));
            if (type.starts_with("application/x-www-form-urlencoded")) {
                r.form = decodeForm(r.body);
            } else if (type.starts_with("multipart/form-data")) {
                // The boundary comes from the header itself and not from `type`, which is in lower
                // case and would not match the body.
                r.parts = parseMultipart(r.body, parameter(*r.header("Content-Type"), "boundary"));
            }
            // The request is answered before it is stored, so a responder that looks at requests()
            // does not find the current one there. Requests that are withheld or closed on are
            // stored as well.
            answer(c, r);
            requests.push_back(std::move(r));
        }
    }

    void answer(const std::shared_ptr<Connection>& c, const Request& r) {
        auto it = routes.find({r.method, r.path});
        Route route = it == routes.end() ? Route{.status = 404, .body = "not found", .headers = {}} : it->second;
        // A responder takes precedence over a fixed route for the same method and path. The query
        // plays no part in the lookup.
        if (auto chosen = responders.find({r.method, r.path}); chosen != responders.end()) {
            route = chosen->second(r);
        }
        if (route.mode == Mode::Never) {
            c->holding = true;
            return;
        }
        if (route.mode == Mode::Close) {
            close(c);
            return;
        }
        if (route.mode == Mode::Endless) {
            // The head promises chunks and no closing chunk is ever sent, so for the client the
            // body does not end. tick() supplies the chunks.
            write(c, "HTTP/1.1 " + std::to_string(route.status) + " " + reason(route.status) +
                         "\r\nTransfer-Encoding: chunked\r\n\r\n");
            c->holding = true;
            c->endless = true;
            return;
        }
        std::string response = "HTTP/1.1 " + std::to_string(route.status) + " " + reason(route.status) + "\r\n";
        response += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
        for (const auto& [n, v] : route.headers) {
            response += n + ": " + v + "\r\n";
        }
        response += "\r\n" + route.body;
        if (route.delayPolls > 0) {
            // A request read during poll() meets its first countdown in the tick() of that same
            // poll(): a delay of 1 is written at once, a delay of 3 two polls later.
            c->delayed.emplace(route.delayPolls, std::move(response));
        } else {
            write(c, std::move(response));
        }
    }

    void tick() {
        for (auto& c : connections) {
            // At most two chunks are queued, one of them in flight, so a client that reads slowly
            // does not make memory grow.
            if (c->endless && !c->closed && c->out.size() < 2) {
                // The chunk size is written in hexadecimal: 10000 stands for the 65536 bytes that
                // follow.
                write(c, "10000\r\n" + std::string(0x10000, 'e') + "\r\n");
            }
            if (c->delayed && !c->closed && --c->delayed->first <= 0) {
                std::string response = std::move(c->delayed->second);
                // Cleared before parse() runs, whose loop would otherwise stop at once and leave
                // the waiting requests unread.
                c->delayed.reset();
                write(c, std::move(response));
                parse(c);
            }
        }
        // Removal waits for the end of the loop, since parse() can close a connection while the
        // list is being walked. One with a pending write stays until its handler has run.
        connections.remove_if([](const std::shared_ptr<Connection>& c) { return c->closed && !c->writing; });
    }
};

FakeWebBackend::FakeWebBackend() : mImpl(std::make_unique<Impl>()) {}
FakeWebBackend::~FakeWebBackend() = default;

uint16_t FakeWebBackend::port() const { return mImpl->acceptor.local_endpoint().port(); }
std::string FakeWebBackend::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port()); }

void FakeWebBackend::poll() {
    mImpl->io.poll();
    // An io_context that has run out of work stays stopped, and further polls would do nothing
    // without this.
    mImpl->io.restart();
    mImpl->tick();
}

void FakeWebBackend::respond(const std::string& method, const std::string& path,
                             std::function<Route(const Request&)> choose) {
    mImpl->responders[{method, path}] = std::move(choose);
}

void FakeWebBackend::route(const std::string& method, const std::string& path, Route r) {
    mImpl->routes[{method, path}] = std::move(r);
}

// Refers to the live list, so a later poll() that stores a request may invalidate references to
// its elements; requestsTo() returns copies.
const std::vector<FakeWebBackend::Request>& FakeWebBackend::requests() const { return mImpl->requests; }

std::vector<FakeWebBackend::Request> FakeWebBackend::requestsTo(const std::string& path) const {
    std::vector<Request> out;
    for (const Request& r : mImpl->requests) {
        if (r.path == path) {
            out.push_back(r);
        }
    }
    return out;
}

int FakeWebBackend::accepted() const { return mImpl->acceptedCount; }

std::string FakeWebBackend::decodeComponent(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            // Form encoding writes a space as a plus. "%41" becomes "A", while a percent sign
            // without two hex digits after it is kept as it stands.
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

FakeWebBackend::Fields FakeWebBackend::decodeForm(const std::string& text) {
    Fields out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t amp = text.find('&', pos);
        // Splitting comes before decoding, so an encoded "%26" or "%3D" inside a value does not
        // split it. "a=1&b" gives a with "1" and b with "".
        std::string pair = text.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
        size_t eq = pair.find('=');
        out.emplace_back(decodeComponent(pair.substr(0, eq)),
                         eq == std::string::npos ? "" : decodeComponent(pair.substr(eq + 1)));
        pos = amp == std::string::npos ? text.size() : amp + 1;
    }
    return out;
}

// Checks a form body whose `sign` must be the MD5 of the decoded data, the time and the key,
// joined in that order. On failure it returns nothing and, if `why` is not null, stores the reason
// there.
std::optional<FakeWebBackend::Fields> FakeWebBackend::verifySigned(const Request& r, const std::string& webKey,
                                                                   std::string* why) {
    Fields form = decodeForm(r.body);
    std::optional<std::string> data = find(form, "data", false);
    std::optional<std::string> time = find(form, "time", false);
    std::optional<std::string> sign = find(form, "sign", false);
    auto fail = [&](const std::string& reasonText) -> std::optional<Fields> {
        if (why) {
            *why = reasonText;
        }
        return std::nullopt;
    };
    if (!data || !time || !sign) {
        return fail("data, time or sign missing");
    }
    // Empty text needs its own check, because all_of is true for an empty range.
    if (time->empty() || !std::all_of(time->begin(), time->end(), [](unsigned char c) { return std::isdigit(c); })) {
        return fail("time is not decimal digits");
    }
    if (*sign != md5(*data + *time + webKey)) {
        return fail("the sign does not match");
    }
    // The data field is itself form text, so after the outer decoding it is split and decoded once
    // more.
    return decodeForm(*data);
}
