#pragma once
#include <functional>

#include "game/autoFight/ctrls/AutoFightBaseCtrl.h"
#include "game/scene/SceneManager.h"

// The faction war: waits out the preparation, prefers enemy players to monsters, lets the
// defenders gather what they may, walks to the armour points while auto-armour is wanted, and
// with nothing in reach leads defenders to their standing gate and attackers to the tower.
class CampWarAutoFightCtr : public AutoFightBaseCtrl {
public:
    static constexpr std::string_view kModuleName = "CampWarAutoFightCtr";
    using Filter = std::function<bool(const Livething&)>;
    explicit CampWarAutoFightCtr(AppContext& ctx) : AutoFightBaseCtrl(ctx) {}

    void step() override;
    Search findMonster() override;
    void findMonsterPoint() override;
    bool meetCheck() override;

    bool getAutoMakeUp() const;
    Livething* getTarget(const SceneManager::ThingDic& things, const Filter& filter) const;
    bool moveToGatherPos();
};
