#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/campLand/model/vo/ItemCount.h"

class PropsVo;
class PropsCatalogue;

// One privilege (a camp_privilege row): a daily wage, a shop good made buyable, or a bonus
// value, with the texts and item list the windows show for it. Built once.
class PostProfitVo : public BaseVo {
public:
    // The gift is the manager's record for `award` (null when there is none).
    PostProfitVo(int64_t id, cfg::View row, std::shared_ptr<const PropsVo> gift, PropsCatalogue& props);

    int64_t getId() const { return mId; }
    int64_t getIcon() const { return getInt("icon"); }
    int64_t getType() const { return getInt("post_type"); }
    int64_t getProfitType() const { return getInt("post_form"); }
    int64_t getValue() const { return getInt("num"); }
    bool isPre() const { return getInt("num_type") == 1; }
    int64_t getLanId() const { return getInt("language"); }
    int64_t getSumType() const { return getInt("type"); }
    int64_t getShopTid() const { return getInt("shop_item_id"); }
    int64_t getAwardId() const { return getInt("award"); }
    const std::vector<std::shared_ptr<const PropsVo>>& getDailyAwardList() const { return mGifts; }
    const std::optional<std::string>& getDesc() const { return mDesc; }
    const std::optional<std::string>& getFinishDesc() const { return mFinishDesc; }
    const std::vector<ItemCount>& getPostItemArr() const { return mItems; }
    // The value as the descriptions show it: "5%" for 500 hundredths, else in 万 / 亿 units.
    std::string valueText() const;

private:
    int64_t mId;
    std::vector<std::shared_ptr<const PropsVo>> mGifts;
    std::optional<std::string> mDesc;
    std::optional<std::string> mFinishDesc;
    std::vector<ItemCount> mItems;
};
