#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/fashion/model/FashionConst.h"

class FashionManager;
class PropsBaseVo;

// The config record of one costume: a `fashion_base` row. The per-sex lists are read once;
// each getter answers the own character's sex at the moment it is asked. The live-state
// operations answer for a costume that is not owned; the live record overrides them.
class FashionBaseVo : public BaseVo {
public:
    FashionBaseVo(cfg::View row, int64_t tid, const FashionManager& manager);
    virtual ~FashionBaseVo() = default;
    FashionBaseVo(FashionBaseVo&&) = default;

    int64_t getTid() const { return mTid; }
    FashionConst::Type getType() const { return mType; }
    std::string_view getName() const;
    int64_t getModelId() const;
    int64_t getIcon() const;
    std::string_view getDes() const;
    // The own sex's activation item of that kind: item tid and count.
    std::optional<KeyValueVo> getActivityItem(FashionConst::LimitType kind) const;
    // The item template of that activation item; null without one.
    const PropsBaseVo* getActivityPropsBaseVo(FashionConst::LimitType kind) const;
    // Whether the item is any of its activation items, of either sex and either kind.
    bool checkTidIsMaterial(int64_t itemTid) const;
    int getMaxStar() const;

    virtual int getStar() const { return 0; }
    virtual bool getIsWearing() const { return false; }
    virtual int64_t getExpireTime() const { return -1; }
    virtual bool getIsNew() const { return false; }
    virtual int64_t getFight() const { return 0; }
    virtual int64_t getNextFight() const { return 0; }
    virtual bool getIsCanUpgrade() const { return false; }
    virtual bool getIsMaxStar() const { return false; }
    virtual bool getIsActive() const { return false; }

    // The model that filed it; it outlives its records.
    const FashionManager& manager() const { return *mManager; }

private:
    void parseConfigData();

    int64_t mTid;
    FashionConst::Type mType = FashionConst::Type::Cloth;
    std::array<std::string_view, 2> mNameBySex{};
    std::array<int64_t, 2> mModelIdBySex{};
    std::array<int64_t, 2> mIconBySex{};
    std::array<std::string_view, 2> mDesBySex{};
    // By sex index, then by kind.
    std::array<std::array<std::optional<KeyValueVo>, 2>, 2> mActivityItemBySex{};
    const FashionManager* mManager;
};
