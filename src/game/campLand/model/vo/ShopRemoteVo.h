#pragma once
#include <cstdint>
#include <memory>

class ChargeGiftVo;

namespace CampLandProtocol {
class pt_camp_land_goods;
class pt_camp_land_charge;
} // namespace CampLandProtocol

// One good of the territory shop: a currency good or a paid offer. Parsing again overwrites it.
class ShopRemoteVo {
public:
    // Paid offers sort before every currency good.
    static constexpr int64_t kChargeSort = 999999999;

    void parseServerMsg(const CampLandProtocol::pt_camp_land_goods& record);
    void parseServerChargeMsg(const CampLandProtocol::pt_camp_land_charge& record);

    int64_t getId() const { return mId; }
    int64_t getTid() const { return mTid; }
    int64_t getPostStationId() const { return mPostStationId; }
    int64_t getPostId() const { return mPostId; }
    int64_t getSort() const { return mSort; }
    int64_t getPayType() const { return mPayType; }
    int64_t getPrice() const { return mPrice; }
    // For a paid offer too: the period its limit counts over.
    int64_t getLimitType() const { return mLimitType; }
    // 0: no limit.
    int64_t getLimitNum() const { return mLimit; }
    int64_t getHadNum() const { return mHadNum; }
    int64_t getState() const { return mState; }
    // Pieces left; meaningful only with a limit.
    int64_t getBuyNum() const { return mLimit - mHadNum; }
    // 1: sold out.
    int64_t getBuyState() const { return mBuyState; }
    bool isCharge() const { return mCharge; }
    const ChargeGiftVo* getChargeVo() const { return mChargeVo.get(); }

private:
    int64_t mId = 0;
    int64_t mTid = 0;
    int64_t mPostStationId = 0;
    int64_t mPostId = 0;
    int64_t mSort = 0;
    int64_t mPayType = 0;
    int64_t mPrice = 0;
    int64_t mLimitType = 0;
    int64_t mLimit = 0;
    int64_t mHadNum = 0;
    int64_t mState = 0;
    int64_t mBuyState = 0;
    bool mCharge = false;
    std::shared_ptr<const ChargeGiftVo> mChargeVo;
};
