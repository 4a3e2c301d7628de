#pragma once
#include <string_view>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "core/Forward.h"
#include "core/common/ExecutionHook.h"

// The allocation profiler: while it records, every growth of the memory in use is charged to
// the code that ran just before it, per source line or per source file, and the report lists
// the charges by amount. The places it can see are the dispatch points that know where their
// code was registered (timers, event and packet listeners, coroutines): growth measured at one
// of them is charged to the registration whose code ran before it, or, first, to the place
// that started the recording.
class Memdetect final : public ExecutionHook {
public:
    static constexpr std::string_view kModuleName = "Memdetect";
    // The memory in use, in kilobytes with a fraction.
    using MemoryReader = std::function<double()>;
    static constexpr const char* kDefaultFile = "memAlloc.csv";
    static constexpr double kThresholdKB = 0.000001;

    struct Record {
        std::string key;
        int64_t count = 0;
        double totalKB = 0;
    };

    explicit Memdetect(AppContext& ctx);
    ~Memdetect();
    Memdetect(const Memdetect&) = delete;
    Memdetect& operator=(const Memdetect&) = delete;

    // With `igoreLine` true whole files are charged. While recording, a start stops instead
    // and writes the report to the default file.
    void StartRecordAlloc(std::optional<bool> igoreLine = std::nullopt,
                          std::source_location where = std::source_location::current());
    // Stops and writes the report; the name is used as given, relative to the working folder.
    void StopRecordAllocAndDumpStat(const std::optional<std::string>& filename = std::nullopt);

    void onLine(const char* source, uint32_t line) override;

    void setMemoryReader(MemoryReader reader) { mReader = std::move(reader); }
    // The allocator's figure: its own counters under the address sanitizer, else mallinfo2.
    static double allocatedKB();

    bool recording() const { return mRecording; }
    // The records gathered since the start, by key; none once a report has been written.
    const std::optional<std::map<std::string, Record>>& statistics() const { return mStat; }

private:
    void remember(const char* source, uint32_t line);
    std::string keyOfLast() const;

    AppContext& mCtx;
    MemoryReader mReader;
    bool mRecording = false;
    bool mPerLine = true;
    double mBaseline = 0;
    std::optional<std::map<std::string, Record>> mStat;
    std::string mLastSource;
    uint32_t mLastLine = 0;
};
