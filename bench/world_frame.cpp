// A whole frame of the logged-in client in a busy field scene (WorldScene.h) at 50, 200 and 800
// actors: the median and 99th percentile frame after 300 warm-up frames, the heap allocations
// and bytes per frame (counted by this program's own operator new), the resident set, and the
// growth from 200 to 800 actors. Modes:
//   world_frame            the three sizes, then the quiet 200-actor frame
//   world_frame --rounds [R] [--event-records-off]   R (100) rounds of login, the 200-actor scene
//                          for 300 frames, back to login; optionally with the event debug
//                          records off
//   world_frame --profile N quiet|busy F   one size's F frames after the warm-up, for a profiler
//   world_frame --check    the three sizes for 30 frames each, failing when the world is not
//                          really there (actor counts, walks, a hit landed, a text floated)
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "WorldScene.h"
#include "core/common/EventCollector.h"

namespace {

std::atomic<bool> gCounting{false};
int64_t gAllocs = 0;
int64_t gBytes = 0;
int64_t gLive = 0;

void* counted(std::size_t n) {
    void* p = std::malloc(n == 0 ? 1 : n);
    if (!p) {
        throw std::bad_alloc();
    }
    if (gCounting.load(std::memory_order_relaxed)) {
        ++gAllocs;
        gBytes += static_cast<int64_t>(n);
    }
    gLive += static_cast<int64_t>(malloc_usable_size(p));
    return p;
}

void released(void* p) {
    if (p) {
        gLive -= static_cast<int64_t>(malloc_usable_size(p));
        std::free(p);
    }
}

} // namespace

void* operator new(std::size_t n) { return counted(n); }
void* operator new[](std::size_t n) { return counted(n); }
void operator delete(void* p) noexcept { released(p); }
void operator delete[](void* p) noexcept { released(p); }
void operator delete(void* p, std::size_t) noexcept { released(p); }
void operator delete[](void* p, std::size_t) noexcept { released(p); }
// The non-throwing forms too (temporary buffers use them), so that every plain allocation and
// release pairs within this program's own functions.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return counted(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return counted(n);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p, const std::nothrow_t&) noexcept { released(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { released(p); }

namespace {

using Clock = std::chrono::steady_clock;

// The loopback server's allocations are not the client's: counting pauses for its turn.
bool gCountingBeforeServer = false;
void serverTurn(bool begins) {
    if (begins) {
        gCountingBeforeServer = gCounting;
        gCounting = false;
    } else {
        gCounting = gCountingBeforeServer;
    }
}

// The resident set in KB.
long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Figures {
    int actors = 0;
    double medianUs = 0;
    double p99Us = 0;
    double allocsPerFrame = 0;
    double bytesPerFrame = 0;
    long rssKb = 0;
    int64_t liveAt300 = 0;
    int64_t liveAt1300 = 0;
    double quietAllocsPerFrame = 0;
    double quietBytesPerFrame = 0;
    world::Counts counts;
};

double percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())));
    return v[i];
}

bool enter(world::WorldScene& w, int n) {
    w.serverTurn = serverTurn;
    if (!w.started()) {
        std::fprintf(stderr, "the client did not start or its loading did not end\n");
        return false;
    }
    if (!w.login()) {
        std::fprintf(stderr, "the login through the loopback server did not reach the game\n");
        return false;
    }
    w.enterField(n);
    return true;
}

bool measure(int n, int warmup, int frames, int quiet, Figures& f) {
    world::WorldScene w;
    if (!enter(w, n)) {
        return false;
    }
    w.fillChat();
    w.strikeEveryOnce();
    w.coverWalkedCells();
    for (int i = 0; i < warmup; ++i) {
        w.busyFrame();
    }
    // The room for the times is made first, so that it is not counted as the client's growth.
    std::vector<double> times;
    times.reserve(static_cast<size_t>(frames));
    f.actors = n;
    f.rssKb = residentKb();
    f.liveAt300 = gLive;
    gAllocs = gBytes = 0;
    for (int i = 0; i < frames; ++i) {
        const auto t0 = Clock::now();
        gCounting = true;
        w.busyFrame();
        gCounting = false;
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    f.liveAt1300 = gLive;
    f.allocsPerFrame = static_cast<double>(gAllocs) / frames;
    f.bytesPerFrame = static_cast<double>(gBytes) / frames;
    f.medianUs = percentile(times, 0.5);
    f.p99Us = percentile(times, 0.99);
    gAllocs = gBytes = 0;
    for (int i = 0; i < quiet; ++i) {
        gCounting = true;
        w.busyFrame(false);
        gCounting = false;
    }
    f.quietAllocsPerFrame = quiet ? static_cast<double>(gAllocs) / quiet : 0;
    f.quietBytesPerFrame = quiet ? static_cast<double>(gBytes) / quiet : 0;
    f.counts = w.counts();
    return true;
}

int runFrames() {
    std::vector<Figures> all;
    std::printf("%8s %12s %12s %14s %14s %14s %14s %12s %14s\n", "actors", "median us", "p99 us", "allocs/frame",
                "bytes/frame", "quiet allocs", "quiet bytes", "rss KB", "live +bytes");
    for (int n : {50, 200, 800}) {
        Figures f;
        if (!measure(n, 300, 1000, 300, f)) {
            return 1;
        }
        std::printf("%8d %12.1f %12.1f %14.1f %14.1f %14.2f %14.1f %12ld %14lld\n", f.actors, f.medianUs, f.p99Us,
                    f.allocsPerFrame, f.bytesPerFrame, f.quietAllocsPerFrame, f.quietBytesPerFrame, f.rssKb,
                    static_cast<long long>(f.liveAt1300 - f.liveAt300));
        std::printf("         (%zu actors, %zu walking, %lld hits, %lld texts floated, %lld chat lines, %zu views)\n",
                    f.counts.actors, f.counts.walking, static_cast<long long>(f.counts.hits),
                    static_cast<long long>(f.counts.textsShown), static_cast<long long>(f.counts.chats), f.counts.views);
        std::fflush(stdout);
        all.push_back(f);
    }
    std::printf("growth 200 -> 800 actors: %.2f (median frames; goal <= 4.4)\n", all[2].medianUs / all[1].medianUs);
    return 0;
}

int runRounds(int rounds, bool debugRecords) {
    world::WorldScene w;
    if (!w.started()) {
        std::fprintf(stderr, "the client did not start\n");
        return 1;
    }
    // The event debug records (on as shipped) keep one record per listener and owner for good:
    // without them the rest of the client's growth shows alone.
    w.ctx().config().DebugEvent = debugRecords;
    long rss10 = 0;
    int64_t live10 = 0;
    world::Entries first;
    int changed = 0;
    for (int r = 1; r <= rounds; ++r) {
        if (!w.login()) {
            std::fprintf(stderr, "round %d: the login did not reach the game\n", r);
            return 1;
        }
        w.enterField(200);
        for (int i = 0; i < 300; ++i) {
            w.busyFrame();
        }
        w.backToLogin();
        const world::Entries e = w.entries();
        if (r == 1) {
            first = e;
        } else if (!(e == first)) {
            ++changed;
            if (changed <= 5) {
                std::printf("round %d: modules %zu views %zu listeners %zu timers %zu frame timers %zu "
                            "(round 1: %zu %zu %zu %zu %zu)\n",
                            r, e.modules, e.views, e.listeners, e.timers, e.frameTimers, first.modules, first.views,
                            first.listeners, first.timers, first.frameTimers);
            }
        }
        if (r == 10) {
            rss10 = residentKb();
            live10 = gLive;
        }
        if (r % 10 == 0) {
            std::printf("round %3d: rss %ld KB, live heap %lld KB, event debug records %zu\n", r, residentKb(),
                        static_cast<long long>(gLive / 1024), w.ctx().eventCollector().recordCount());
            std::fflush(stdout);
        }
    }
    const long rssEnd = residentKb();
    std::printf("entries after each round: modules %zu views %zu listeners %zu timers %zu frame timers %zu; "
                "%d rounds differed from round 1\n",
                first.modules, first.views, first.listeners, first.timers, first.frameTimers, changed);
    if (rss10 > 0) {
        std::printf("rss after round 10: %ld KB, after round %d: %ld KB (%+.1f%%; goal within 5%%)\n", rss10, rounds,
                    rssEnd, 100.0 * static_cast<double>(rssEnd - rss10) / static_cast<double>(rss10));
        std::printf("live heap after round 10: %lld KB, after round %d: %lld KB\n",
                    static_cast<long long>(live10 / 1024), rounds, static_cast<long long>(gLive / 1024));
    }
    return 0;
}

// The world is really there: the counts of each kind, the walks, a hit and a floating text.
int runCheck() {
    int failures = 0;
    auto expect = [&](bool ok, int n, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "%d actors: %s\n", n, what);
            ++failures;
        }
    };
    for (int n : {50, 200, 800}) {
        world::WorldScene w;
        if (!enter(w, n)) {
            return 1;
        }
        for (int i = 0; i < 30; ++i) {
            w.busyFrame();
        }
        const world::Counts c = w.counts();
        // Kinds go round by four (0 player of camp 1, 1 monster, 2 player of camp 2, 3 pet);
        // actor 0 is the boss.
        const size_t pets = static_cast<size_t>(n / 4);
        const size_t monsters = static_cast<size_t>((n + 2) / 4) + 1;
        expect(c.actors == static_cast<size_t>(n), n, "not every actor is in the scene");
        expect(c.pets == pets, n, "the pets are not all there");
        expect(c.monsters == monsters, n, "the monsters are not all there");
        expect(c.players == static_cast<size_t>(n) - pets - monsters, n, "the players are not all there");
        expect(c.bosses == 1, n, "there is no boss");
        expect(c.walking * 10 >= c.actors * 9, n, "fewer than nine in ten actors are walking");
        expect(c.hits >= n / 10, n, "not every fighter landed a hit");
        expect(c.textsShown > 0, n, "no damage text floated");
        expect(c.chats > 0, n, "the chat strip received nothing");
        expect(c.hud, n, "the HUD is not open");
        expect(c.radarPage, n, "the radar's page is not open");
        expect(c.bagItems == static_cast<size_t>(world::kBagItems), n, "the bag is not full");
        std::printf("%d actors: %zu in the scene (%zu players, %zu monsters, %zu pets, %zu boss), %zu walking, "
                    "%lld hits, %lld texts, %lld chat lines, %zu views, %zu bag items\n",
                    n, c.actors, c.players, c.monsters, c.pets, c.bosses, c.walking, static_cast<long long>(c.hits),
                    static_cast<long long>(c.textsShown), static_cast<long long>(c.chats), c.views, c.bagItems);
    }
    return failures == 0 ? 0 : 1;
}

// One size for a profiler: the warm-up, then the frames, quiet or fighting.
int runProfile(int n, bool fights, int frames) {
    world::WorldScene w;
    if (!enter(w, n)) {
        return 1;
    }
    w.fillChat();
    w.strikeEveryOnce();
    w.coverWalkedCells();
    for (int i = 0; i < 300; ++i) {
        w.busyFrame();
    }
    gAllocs = gBytes = 0;
    const int64_t live = gLive;
    for (int i = 0; i < frames; ++i) {
        gCounting = true;
        w.busyFrame(fights);
        gCounting = false;
    }
    std::printf("%d actors, %s: %.2f allocations and %.1f bytes a frame, live heap %+lld bytes\n", n,
                fights ? "fighting" : "quiet", static_cast<double>(gAllocs) / frames,
                static_cast<double>(gBytes) / frames, static_cast<long long>(gLive - live));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--check") {
        return runCheck();
    }
    if (mode == "--rounds") {
        const bool debugOff = argc > 2 && std::string(argv[argc - 1]) == "--event-records-off";
        const int given = argc > 2 && !(debugOff && argc == 3) ? std::atoi(argv[2]) : 0;
        return runRounds(given > 0 ? given : 100, !debugOff);
    }
    if (mode == "--profile" && argc > 4) {
        return runProfile(std::atoi(argv[2]), std::string(argv[3]) == "busy", std::atoi(argv[4]));
    }
    return runFrames();
}
