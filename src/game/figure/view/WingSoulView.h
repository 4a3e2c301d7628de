#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/figure/view/FigureWindows.h"
#include "game/figure/view/SoulWindowBase.h"

// The soul window of the wing line: the three soul kinds of `WingManager`, values in display
// form, and one line for the special attribute. Button i stands for soul id i in everything
// it shows and sends, whatever order the server listed the kinds in. Its close button tells
// the wing page (`CLOSE_WING_SOUL_VIEW`); a close by other means does not.
class WingSoulView : public SoulWindowBase {
public:
    GAME_VIEW(WingSoulView, SoulWindowBase);
    static constexpr std::string_view kModuleName = FigureWindows::WingSoulView;
    static constexpr const char* UI_FILENAME = "ui/figure/wingSoul.ui";
    static constexpr const char* kTitle = "wingSoul";

    using SoulWindowBase::SoulWindowBase;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

protected:
    void configOwn() override;
    void bindModel() override;
    void unbindModel() override;
    int64_t materialTid(int kind) const override;
    const FigureSoulVo* liveSoul(int kind) const override;
    void sendUse(int kind) override;
    int64_t kindEffect(int kind) const override { return 8010 - kind; }
    const char* kindSound(int kind) const override;
    std::map<int64_t, int64_t> soulMap() override;
    const std::map<int64_t, int64_t>& soulSums() const override;
    int64_t soulFight() const override;
    std::string attValueText(int64_t type, int64_t value) const override;
    bool additionShown(int64_t type) const override { return additionOf(type) > 0; }
    int64_t additionOf(int64_t type) const override;
    void refreshSpecials() override;
    void refreshIcons() override;

private:
    void onSoulUpdate();
    void onRedPointUpdate();
    void onCloseClick();
};
