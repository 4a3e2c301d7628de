#pragma once
#include <string>

// A code profiler of the runtime, behind the developer keys: start, stop and save to a file.
// The client has no script runtime, so the one it carries answers unsupported; a sampling
// profiler can stand in later without touching the keys.
class ICodeProfiler {
public:
    virtual ~ICodeProfiler() = default;
    virtual bool supported() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    // The results into the writable folder under that name.
    virtual void save(const std::string& fileName) = 0;
};

class UnsupportedCodeProfiler : public ICodeProfiler {
public:
    bool supported() const override { return false; }
    void start() override {}
    void stop() override {}
    void save(const std::string&) override {}
};
