#pragma once
#include <string_view>
#include <string>
#include <unordered_map>

#include "core/common/EventName.h"
#include "core/framework/NewOpenTipSource.h"

// The markers of newly opened features. A key is a function id or one of `NewKey`. Flags are
// kept in memory; a change is announced, with the key, only when the value changes.
class NewOpenTipManager : public NewOpenTipSource {
public:
    static constexpr std::string_view kModuleName = "NewOpenTipManager";
    explicit NewOpenTipManager(AppContext& ctx) : NewOpenTipSource(ctx) {}
    // The marker's change, with its key; the view base hears it too.
    using LocalEvent = NewOpenTipSource::LocalEvent;
    // Keys that are not function ids; function ids are above 0.
    struct NewKey {
        static constexpr int NewSingleBoss = -1;
        static constexpr int NewTreasureBoss = -2;
        static constexpr int NewWorldBoss = -3;
    };
    static constexpr const char* kNewText = "新";

    void setFlagValue(int key, bool flag) override;
    bool getFlagValue(int key) const;
    // The text a red-point badge shows for the marker: empty while the flag is off.
    std::string getNewStr(int key) const;

    void reset() override { mFlags.clear(); }

private:
    std::unordered_map<int, bool> mFlags;
};
