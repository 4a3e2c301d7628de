#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string_view>

#include "core/framework/Model.h"

// The teleport points as far as others ask so far: each scene's default point and which points
// the player has activated (the scene feature sets them).
class TransferManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TransferManager";
    struct LocalEvent {
        // A point was activated.
        static constexpr int64_t TRANSFER_ACTIVE = 1;
    };
    explicit TransferManager(AppContext& ctx) : Model(ctx) {}

    // 0 for a scene without one.
    int64_t getDefaultTransferBySceneTid(int64_t sceneTid) const {
        auto it = mDefaults.find(sceneTid);
        return it == mDefaults.end() ? 0 : it->second;
    }
    void setDefaultTransfer(int64_t sceneTid, int64_t pointId) { mDefaults[sceneTid] = pointId; }
    bool isActivedTransfer(int64_t pointId) const { return mActived.count(pointId) != 0; }
    // A point activated for the first time sends `TRANSFER_ACTIVE`.
    void setActivedTransfer(int64_t pointId) {
        if (mActived.insert(pointId).second) {
            dispatchEvent(LocalEvent::TRANSFER_ACTIVE);
        }
    }
    void reset() override { mActived.clear(); }

private:
    std::map<int64_t, int64_t> mDefaults;
    std::set<int64_t> mActived;
};
