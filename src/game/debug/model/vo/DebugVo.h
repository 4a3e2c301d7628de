#pragma once
#include <optional>
#include <string>

// One entry of the GM command catalogue: its module (group), the command text shown, its
// description and the example line a click puts into the console's text box.
class DebugVo {
public:
    DebugVo() = default;
    DebugVo(std::string module, std::string gm, std::string desc, std::string eg)
        : mModule(std::move(module)), mGm(std::move(gm)), mDesc(std::move(desc)), mEg(std::move(eg)) {}

    void setModule(std::string v) { mModule = std::move(v); }
    const std::optional<std::string>& getModule() const { return mModule; }
    void setGm(std::string v) { mGm = std::move(v); }
    const std::optional<std::string>& getGm() const { return mGm; }
    void setDesc(std::string v) { mDesc = std::move(v); }
    const std::optional<std::string>& getDesc() const { return mDesc; }
    void setEg(std::string v) { mEg = std::move(v); }
    const std::optional<std::string>& getEg() const { return mEg; }

    std::string toString() const { return "module:" + mModule.value_or("") + " gm:" + mGm.value_or(""); }

private:
    std::optional<std::string> mModule;
    std::optional<std::string> mGm;
    std::optional<std::string> mDesc;
    std::optional<std::string> mEg;
};
