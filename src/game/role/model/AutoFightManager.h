#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/Timer.h"
#include "core/framework/Model.h"
#include "game/role/model/vo/AutoFightVo.h"

class Livething;

// The state of auto-battle that the fight, the HUD and the strategies read: whether it runs,
// the pause the joystick sets, the black list of monsters given up on, and the wanted list
// of the current run with the search for the nearest wanted monster.
class AutoFightManager : public Model {
public:
    static constexpr std::string_view kModuleName = "AutoFightManager";
    struct LocalEvent {
        static constexpr int64_t AUTO_FIGHT_STATE_CHANGE = 1;
    };
    // How long the pause lasts after the last call that set it, ms.
    static constexpr int64_t IgnoreAutoFightTime = 1000;

    explicit AutoFightManager(AppContext& ctx) : Model(ctx) {}

    bool getIsAutoFight() const { return mIsAutoFighting; }
    // A change sends AUTO_FIGHT_STATE_CHANGE and marks the role's AutoFight action state.
    void setIsAutoFight(bool value);

    bool getIgnoreAutoFight() const { return mIgnoreAutoFight; }
    // True pauses the loop until IgnoreAutoFightTime after the last such call; false ends
    // the pause at once.
    void setIgnoreAutoFight(bool value);

    // The id when it is black-listed, else none.
    std::optional<int64_t> isInBalckList(int64_t id) const;
    void addBackList(int64_t id);
    // Server ids are handed to other monsters in another scene or after a new login: the
    // controller empties the list on leaving a scene and on a restart.
    void clearBackList() { mBackList.clear(); }

    void addTargetList(const AutoFightVo& vo) { mTargetList.push_back(vo); }
    std::vector<AutoFightVo>& getTargetList() { return mTargetList; }
    size_t targetListLen() const { return mTargetList.size(); }
    void resetTargetList() { mTargetList = {}; }
    // Whether a record of the wanted list names the template.
    bool isInTargetList(int64_t monsterTid) const;
    // The scene monster of a wanted template nearest to the own character (planar), nearer
    // than the scene's largest target distance; the first met of equal ones. Death, hiding,
    // hostility and the black list are the callers' to test.
    Livething* findMonsterByTargetId(const MonsterTid& wanted) const;

    // The own role's active skills.
    const std::vector<int64_t>& getSkillList() const;
    // How far the strategies search for targets.
    double getCheckDis() const;

private:
    bool mIsAutoFighting = false;
    bool mIgnoreAutoFight = false;
    TimerHandle mIgnoreAutoFightTimerIndex;
    std::vector<int64_t> mBackList;
    std::vector<AutoFightVo> mTargetList;
};
