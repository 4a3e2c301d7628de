/*
 * Declares the overrides through which the base window learns what a soul kind costs, shows, plays
 * and adds. The base steers the window, while the two private handlers answer the model's events
 * and call the refresh steps again. The special rows are the only widgets held here.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/figure/view/FigureWindows.h"
#include "game/figure/view/SoulWindowBase.h"

// The soul window of the right-hand divine weapons: the three soul kinds of
// `GrowRightWeaponManager`, values as plain numbers, and a second list for the special
// attributes. Closing it tells the model (`CLOSE_SOUL_VIEW`).
class WeaponSoulView : public SoulWindowBase {
public:
    GAME_VIEW(WeaponSoulView, SoulWindowBase);
    static constexpr std::string_view kModuleName = FigureWindows::WeaponSoulView;
    static constexpr const char* UI_FILENAME = "ui/figure/weaponSoul.ui";
    static constexpr const char* kTitle = "weaponSoul";

    using SoulWindowBase::SoulWindowBase;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void close() override;

    std::vector<std::shared_ptr<engine::Widget>> getShownSpeRows() const { return shown(mSpeRows); }

protected:
    void configOwn() override;
    void bindModel() override;
    void unbindModel() override;
    int64_t materialTid(int kind) const override;
    const FigureSoulVo* liveSoul(int kind) const override;
    void sendUse(int kind) override;
    int64_t kindEffect(int kind) const override;
    const char* kindSound(int kind) const override;
    std::map<int64_t, int64_t> soulMap() override;
    const std::map<int64_t, int64_t>& soulSums() const override;
    int64_t soulFight() const override;
    std::string attValueText(int64_t type, int64_t value) const override;
    bool additionShown(int64_t type) const override;
    int64_t additionOf(int64_t type) const override;
    void refreshSpecials() override;
    bool centresFight() const override { return true; }

private:
    // Registered in bindModel and removed in unbindModel; their signatures must suit events
    // without arguments.
    void onSoulUpdate();
    void onRedPointUpdate();

    // Parent and pattern of the special rows. Both are found in configOwn, which must have run
    // before refreshSpecials.
    std::shared_ptr<engine::Widget> mSpeCon;
    std::shared_ptr<engine::Widget> mSpeTemp;
    // Kept between refreshes and passed to takeRows each time, so that it can be fitted to the
    // current number of special attributes.
    std::vector<std::shared_ptr<engine::Widget>> mSpeRows;
};
