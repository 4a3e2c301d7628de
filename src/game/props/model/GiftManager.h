#pragma once
#include <cstdint>
#include <map>
#include <string_view>

#include "core/framework/Model.h"
#include "game/props/model/vo/GiftBaseVo.h"

// The gift packs of `gift_data`, each wrapped on its first request.
class GiftManager : public Model {
public:
    static constexpr std::string_view kModuleName = "GiftManager";
    explicit GiftManager(AppContext& ctx) : Model(ctx) {}

    // Null for a gift id without a row.
    const GiftBaseVo* getGift(int64_t giftId);

private:
    std::map<int64_t, GiftBaseVo> mGifts;
};
