#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/camp/model/vo/CampRedPocketVo.h"
#include "game/vip/model/vo/ChargeGiftVo.h"

namespace google::protobuf {
template <typename T>
class RepeatedPtrField;
}
namespace pt {
class pt_charge_gift;
}

// The faction's red envelopes as the server reports them: the player's unposted ones, the
// faction's posted ones with their states, the counts, the paid offers by envelope type, and
// whether a newly posted envelope waits to be looked at (the HUD's envelope icon).
class CampRedPocketManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampRedPocketManager";
    static constexpr int64_t kTypeCount = 4;
    struct LocalEvent {
        // A posted envelope was added or changed its state.
        static constexpr EventName<> RED_POCKET_UPDATE{"RED_POCKET_UPDATE"};
        // Goods data arrived.
        static constexpr EventName<> RED_POCKET_BUY{"RED_POCKET_BUY"};
        static constexpr EventName<> RED_POCKET_REFRESH_NUM{"RED_POCKET_REFRESH_NUM"};
        // The new flag was set, changed or not.
        static constexpr EventName<> RED_POCKET_NEW{"RED_POCKET_NEW"};
        // Reserved; nothing sends it.
        static constexpr EventName<> UPDATE_BUY_POCKET{"UPDATE_BUY_POCKET"};
    };
    // Envelope states of a posted envelope, for this player.
    struct State {
        static constexpr int64_t Unposted = 0;
        static constexpr int64_t CanGrab = 1;
        static constexpr int64_t Grabbed = 2;
        static constexpr int64_t Empty = 3;
    };

    explicit CampRedPocketManager(AppContext& ctx);

    void initRedPocketData(
        const google::protobuf::RepeatedPtrField<CampRedPacketProtocol::pt_camp_unposted_envelope>& unsendList,
        const google::protobuf::RepeatedPtrField<CampRedPacketProtocol::pt_camp_envelope>& sendList);
    void setRedPocketNum(int64_t sendNum, int64_t getNum);
    // The sent count and the got count.
    std::pair<int64_t, int64_t> getRedPocketNum() const { return {mSendNum, mGetNum}; }
    void addSendPocket(const CampRedPacketProtocol::pt_camp_envelope& record);
    bool getHasNew() const { return mHasNew; }
    // Sends RED_POCKET_NEW on every set, then recomputes the faction's envelope flag.
    void setHasNew(bool hasNew);
    // The unposted envelopes then the posted ones, stable-sorted by state.
    std::vector<RedPocketEntry> getUnSendPocket() const;
    const CampRedPocketCfgVo* getRedPocketCfg(int64_t type) const;
    // Applies the record's state to every posted envelope of its id.
    template <class R>
    void changeRedPocketState(const R& record) {
        changeState(record.id(), record.state());
    }
    void removeSendRedPocket(int64_t id);
    void setChargeData(const google::protobuf::RepeatedPtrField<pt::pt_charge_gift>& list);
    const ChargeGiftVo* getChargeData(int64_t type) const;
    bool isBuyRedPocket(int64_t type) const;
    // Whether any type can still be bought today; a type without goods counts as none left.
    bool isTodayHasBuyCount() const;
    void hasRedPoint();

    const std::vector<CampUnpostRedPocketVo>& getUnpostList() const { return mUnpost; }
    const std::vector<CampSendRedPocketVo>& getSendList() const { return mSend; }

    // Back to the state of a new role; sends RED_POCKET_NEW once.
    void reset() override;

private:
    void changeState(int64_t id, int64_t state);
    void ensureCfg() const;

    std::vector<CampUnpostRedPocketVo> mUnpost;
    std::vector<CampSendRedPocketVo> mSend;
    int64_t mSendNum = 0;
    int64_t mGetNum = 0;
    std::map<int64_t, ChargeGiftVo> mGoods;
    bool mHasNew = false;
    mutable std::optional<std::map<int64_t, CampRedPocketCfgVo>> mCfg;
};
