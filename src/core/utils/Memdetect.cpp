/*
 * Measures memory growth between successive onLine calls and writes the totals as comma-separated
 * text. Starting sets a baseline and installs the object as the context's execution hook; each
 * later call charges the growth to the remembered place, then remembers the new one. Stopping
 * removes the hook, sorts the records and clears them once the report is written.
 */
#include "core/utils/Memdetect.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "core/common/AppContext.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps its own books; mallinfo2 does not see its blocks.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

Memdetect::Memdetect(AppContext& ctx) : mCtx(ctx), mReader(&Memdetect::allocatedKB) {}

// Removes only its own hook, so that the context keeps no pointer to a dead object and another
// hook stays in place. The context must outlive this object.
Memdetect::~Memdetect() {
    if (mCtx.executionHook() == this) {
        mCtx.setExecutionHook(nullptr);
    }
}

double Memdetect::allocatedKB() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1024.0;
#else
    struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped on their own and counted apart.
    return static_cast<double>(info.uordblks + info.hblkhd) / 1024.0;
#endif
}

void Memdetect::StartRecordAlloc(std::optional<bool> igoreLine, std::source_location where) {
    if (mRecording) {
        StopRecordAllocAndDumpStat();
        return;
    }
    // Replaces any records left from a report that could not be opened.
    mStat.emplace();
    mPerLine = !igoreLine.value_or(false);
    remember(where.file_name(), where.line());
    // Read after the setup above, so its allocations are not charged to the first place.
    mBaseline = mReader();
    mRecording = true;
    mCtx.setExecutionHook(this);
}

void Memdetect::remember(const char* source, uint32_t line) {
    mLastSource = source ? source : "?";
    mLastLine = line;
}

std::string Memdetect::keyOfLast() const {
    if (!mPerLine) {
        return mLastSource;
    }
    return mLastSource + "__" + numberToText(uint64_t(mLastLine));
}

void Memdetect::onLine(const char* source, uint32_t line) {
    // Negative after frees, and the baseline then stays: from 100, a reading of 103 charges 3, a
    // following 101 charges nothing.
    double growth = mReader() - mBaseline;
    if (growth > kThresholdKB && mStat) {
        std::string key = keyOfLast();
        // The map copies the key, so it can still be moved into the record below.
        auto [it, fresh] = mStat->try_emplace(key);
        if (fresh) {
            it->second.key = std::move(key);
        }
        ++it->second.count;
        it->second.totalKB += growth;
    }
    // Charged or not, the code about to run is what the next growth belongs to.
    remember(source, line);
    if (growth > kThresholdKB) {
        // Read after the bookkeeping, so that the profiler's own allocations are nobody's.
        mBaseline = mReader();
    }
}

void Memdetect::StopRecordAllocAndDumpStat(const std::optional<std::string>& filename) {
    if (mCtx.executionHook() == this) {
        mCtx.setExecutionHook(nullptr);
    }
    mRecording = false;
    if (!mStat) {
        return;
    }
    std::vector<const Record*> rows;
    rows.reserve(mStat->size());
    for (const auto& [key, r] : *mStat) {
        rows.push_back(&r);
    }
    // Rows start in key order, and the stable sort keeps that order among equal amounts.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Record* a, const Record* b) { return a->totalKB > b->totalKB; });

    const std::string name = filename.value_or(kDefaultFile);
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    if (!out) {
        log_error("can't open file:", name);
        // The records stay, so another stop with a different name can still write them.
        return;
    }
    out << "fileLine, count, mem K, avg K\n";
    std::vector<char> buf;
    for (const Record* r : rows) {
        const char* fmt = "%s, %lld, %f, %f\n";
        // The count is at least 1, as onLine raises it as soon as it creates a record.
        const double avg = r->totalKB / static_cast<double>(r->count);
        // The first call only measures, so keys of any length fit; the extra byte holds the
        // terminator, which is not written out.
        int n = std::snprintf(nullptr, 0, fmt, r->key.c_str(), static_cast<long long>(r->count), r->totalKB, avg);
        buf.resize(static_cast<size_t>(n) + 1);
        std::snprintf(buf.data(), buf.size(), fmt, r->key.c_str(), static_cast<long long>(r->count), r->totalKB, avg);
        out.write(buf.data(), n);
    }
    out.close();
    mStat.reset();
}
