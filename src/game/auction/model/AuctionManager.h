#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/auction/model/vo/AuctionItemBaseVo.h"
#include "game/auction/model/vo/AuctionVo.h"

// The auction house, as far as other features ask about it: whether the player can put up
// another lot, and which templates can be auctioned. The sell limit and the player's selling
// counts are handed in by whoever receives the auction packets.
class AuctionManager : public Model {
public:
    static constexpr std::string_view kModuleName = "AuctionManager";
    struct LocalEvent {
        static constexpr EventName<> REMIND_PARAM_CHANGE{"REMIND_PARAM_CHANGE"};
    };
    // The HUD's reminder: its kind (`AuctionConst::RemindType`), the item and the price.
    struct RemindParam {
        int64_t type = 0;
        int64_t tid = 0;
        int64_t price = 0;
    };
    explicit AuctionManager(AppContext& ctx) : Model(ctx) {}

    // The server's limit of lots per channel, 0 for none.
    void setSellLimit(int64_t limit) { mSellLimit = limit; }
    // The player's lots now on sale in the world channel and in the faction channel.
    void setSellingNum(int64_t world, int64_t camp) {
        mWorldSellingNum = world;
        mCampSellingNum = camp;
    }
    // Both channels hold as many of the player's lots as the limit allows.
    bool getSellIsFull() const {
        return mSellLimit != 0 && mWorldSellingNum >= mSellLimit && mCampSellingNum >= mSellLimit;
    }
    // The template's catalogue entry; null when it cannot be auctioned.
    const AuctionItemBaseVo* getBaseVoByTid(int64_t tid);

    // The role's listings of a `MsgMyDataType` (as the auction packets hand them in); empty
    // when none.
    const std::vector<AuctionVo>& getMyDataListByType(int type) const;
    void setMyDataList(int type, std::vector<AuctionVo> list) { mMyDataList[type] = std::move(list); }

    const std::optional<RemindParam>& getRemindParam() const { return mRemindParam; }
    // Sends REMIND_PARAM_CHANGE on every set; none clears it.
    void setRemindParam(std::optional<RemindParam> param = std::nullopt) {
        mRemindParam = param;
        dispatchEvent(LocalEvent::REMIND_PARAM_CHANGE);
    }

private:
    int64_t mSellLimit = 0;
    int64_t mWorldSellingNum = 0;
    int64_t mCampSellingNum = 0;
    std::unordered_map<int64_t, AuctionItemBaseVo> mBaseVos;
    std::optional<RemindParam> mRemindParam;
    std::unordered_map<int, std::vector<AuctionVo>> mMyDataList;
};
