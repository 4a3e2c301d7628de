#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/Forward.h"
#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"

class PropsVo;

// One step of the heart demon: a row of `heart_boss_config`.
class DemonsStepVo : public BaseVo {
public:
    using DropList = std::vector<std::shared_ptr<const PropsVo>>;

    // A row without `class_attribute` has no attributes.
    DemonsStepVo(AppContext& ctx, cfg::View row);

    int getStep() const { return mStep; }
    // The monster template of the step's boss.
    int64_t getBossTid() const { return mBossTid; }
    // The award package of the shown drops.
    int64_t getDropId() const { return mDropId; }
    const std::vector<KeyValueVo>& getAttrs() const { return mAttList; }
    // The experience a won challenge gives, shown as that item and amount.
    int64_t getExpItemId() const { return mExpItemId; }
    int64_t getExpNum() const { return mExpNum; }
    // The recommended combat power.
    int64_t getFight() const { return mFight; }
    // The number of the boss's head and body pictures.
    int64_t getHeadIcon() const { return mHeadIcon; }

    // The package's items for the own character's career, highest colour first (equal colours
    // in package order), built once per career and sex. The cached list itself: a caller that
    // adds entries copies it.
    const DropList& getDropList() const;

private:
    AppContext* mCtx;
    int mStep;
    int64_t mBossTid;
    int64_t mDropId;
    int64_t mExpItemId = 0;
    int64_t mExpNum = 0;
    int64_t mFight;
    int64_t mHeadIcon;
    std::vector<KeyValueVo> mAttList;
    // By career, then sex.
    mutable std::map<std::pair<int, int>, DropList> mDropArr;
};
