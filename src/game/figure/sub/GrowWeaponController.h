#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/framework/Controller.h"
#include "core/framework/ListenerList.h"
#include "game/figure/model/FigureConst.h"

struct BagUpdateRecord;
class GrowWeaponManager;
class WeaponBaseVo;
class WeaponVo;

namespace pt {
class pt_grow_weapon;
}

// What both divine-weapon line controllers do alike: send the hand's requests, open the gain
// window on a gain, recompute the hand's red points when figure items change in the bag, and
// reset the hand on a restart.
class GrowWeaponController : public Controller {
public:
    explicit GrowWeaponController(AppContext& ctx) : Controller(ctx) {}

    // Whether a bag change touches a figure material, a figure item or a spirit stone.
    static bool touchesFigure(const BagUpdateRecord& record) { return touchesFigure(record, true); }
    // The same without the spirit stones, which no other line uses.
    static bool touchesFigure(const BagUpdateRecord& record, bool withStones);

protected:
    void listNotification() override;
    void onGameRestartedHandler() override;

    virtual GrowWeaponManager& model() const = 0;
    // The hand's client packets, each with the event's arguments.
    virtual void sendActive(int64_t tid) = 0;
    virtual void sendStarUp(int64_t tid) = 0;
    virtual void sendLvUp(int64_t tid) = 0;
    virtual void sendFigure(int64_t tid) = 0;
    virtual void sendFightCompare(int64_t tid, int type) = 0;
    virtual void sendSpiritOpr(int pos, int64_t tid, int oper) = 0;

    // The packets of a hand differ in their type only.
    template <class Msg>
    void sendTid(int64_t tid) {
        Msg msg;
        msg.set_tid(tid);
        sendNetMsg(msg);
    }
    template <class Msg>
    void sendFightType(int64_t tid, int type) {
        Msg msg;
        msg.set_tid(tid);
        msg.set_type(type);
        sendNetMsg(msg);
    }
    template <class Msg>
    void sendSpirit(int pos, int64_t tid, int oper) {
        Msg msg;
        msg.set_pos(pos);
        msg.set_tid(tid);
        msg.set_oper(oper);
        sendNetMsg(msg);
    }
    template <class Repeated>
    static auto toVector(const Repeated& list) {
        return std::vector<typename Repeated::value_type>(list.begin(), list.end());
    }

    // Opens the gain window on its own record of the weapon, filled before the model changes.
    void showGain(const pt::pt_grow_weapon& skin, int64_t fight, FigureConst::Weapon hand);
    void onOpenSoulViewHandler();

    ListenerList mModelListeners;

private:
    void onReqActive(const int64_t& tid) { sendActive(tid); }
    void onReqStarUp(const int64_t& tid) { sendStarUp(tid); }
    void onReqLvUp(const int64_t& tid) { sendLvUp(tid); }
    void onReqFigure(const int64_t& tid) { sendFigure(tid); }
    void onReqFightCompare(const int64_t& tid, const int& type) { sendFightCompare(tid, type); }
    void onReqSpiritOpr(const int& pos, const int64_t& tid, const int& oper) { sendSpiritOpr(pos, tid, oper); }
    void onBagUpdate(const BagUpdateRecord& record);

    ListenerList mBagListeners;
};
