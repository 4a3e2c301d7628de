#pragma once
#include <map>
#include <optional>
#include <string_view>

#include "engine/scene/Geometry.h"
#include "game/bag/model/BagBaseManager.h"

// The bag: the common store with its red points and its full prompt, where the tavrin-coin
// exchange fly effect ends, and which rebirth levels' sets are new.
class BagManager : public BagBaseManager {
public:
    static constexpr std::string_view kModuleName = "BagManager";
    // Cells of margin for the full prompt.
    static constexpr int64_t FULL_ALERT_VALUE = 5;

    explicit BagManager(AppContext& ctx) : BagBaseManager(ctx) {}

    // Then the red-point rule; no full prompt follows a full load.
    void parseDataMsg(int bagType, int64_t bagSize, const Records& records) override;
    // Then the red-point rule, and the full prompt when the bag was below the margin before.
    void parseDataUpdateMsg(const Records& records, const std::vector<int64_t>& removedIds, int bagType) override;
    // "Bag full" or "almost full" once the bag is within the margin; nothing before the
    // first full load.
    void checkFullAlert();
    // The bag button's flag on the main menu, and the bag's own flag (the exchange is due).
    void checkIsNeedShowTip();
    void setIsNeedShowThingTip(bool show);
    bool getIsNeedShowThingTip() const { return mIsNeedShowThingTip; }

    void setExchangeTavrinCoinPos(std::optional<engine::Vector2> pos) { mExchangeTavrinCoinPos = pos; }
    // None until set.
    std::optional<engine::Vector2> getExchangeTavrinCoinPos() const { return mExchangeTavrinCoinPos; }

    // A rebirth level's set is new (and still locked in the bag window) while marked.
    void setNewZsLv(int level, bool isNew) { mNewZsLvDic[level] = isNew; }
    bool getIsNewByZsLv(int level) const;
    // Clears every new-level mark; items and counts stay.
    void resetData() { mNewZsLvDic.clear(); }

private:
    bool mIsNeedShowThingTip = false;
    std::optional<engine::Vector2> mExchangeTavrinCoinPos;
    std::map<int, bool> mNewZsLvDic;
};
