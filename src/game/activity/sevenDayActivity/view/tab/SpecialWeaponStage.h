#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/framework/TwoPhase.h"
#include "engine/ui/Widget.h"

class AppContext;
class GrowWeaponManager;
class PropsBaseVo;
class View3DSimpleModelComponentWithUrl;

// The seven-day event's special weapon on a 3D stage: a divine weapon of either hand on the
// weapon stage, or a shield on the shield stage; one stage at a time. A model reloads only when
// its resource changes.
class SpecialWeaponStage {
public:
    struct Settings {
        std::string sceneName;
        bool seeThrough = true;
        // Fitted to the area's height, else to its width, height and ratio.
        bool fitByHeight = true;
    };
    enum class Kind { None, RightWeapon, LeftWeapon, Shield };

    SpecialWeaponStage();
    ~SpecialWeaponStage();
    SpecialWeaponStage(const SpecialWeaponStage&) = delete;
    SpecialWeaponStage& operator=(const SpecialWeaponStage&) = delete;

    // The two stages over the model area.
    void build(AppContext& ctx, engine::Widget::Ptr modelArea, Settings settings);
    // Shows the special weapon of the item; what it found.
    Kind show(int64_t itemTid);
    // Both stages off.
    void hide();
    void release();

    // What the item shows as: a divine weapon only when its hand holds the weapon's row.
    static Kind kindOf(int64_t itemTid);
    // The hand's manager for a divine weapon kind, else null.
    static const GrowWeaponManager* handOf(Kind kind);
    static int career();
    // The item tip of the special weapon, with no anchor.
    static void showItemTip(int64_t itemTid);

    View3DSimpleModelComponentWithUrl* getWeaponStage() const { return mWeapon.get(); }
    View3DSimpleModelComponentWithUrl* getShieldStage() const { return mShield.get(); }

private:
    void showOn(View3DSimpleModelComponentWithUrl& stage);

    Settings mSettings;
    framework::Owned<View3DSimpleModelComponentWithUrl> mWeapon;
    framework::Owned<View3DSimpleModelComponentWithUrl> mShield;
};
