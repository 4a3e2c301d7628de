#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/Model.h"
#include "game/activity/model/vo/MainUIActivityVo.h"

// The random encounters, as far as the HUD asks about them: those the player can still do, as
// the encounter feature hands them in, and the link that acts on one.
class TavrinManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TavrinManager";
    explicit TavrinManager(AppContext& ctx) : Model(ctx) {}

    using Ptr = std::shared_ptr<const MainUIActivityVo>;
    void setCanDoTavrniList(std::vector<Ptr> list) { mCanDo = std::move(list); }
    const std::vector<Ptr>& getCanDoTavrniList() const { return mCanDo; }
    // The encounter flows come with the encounter feature: until then the link is logged.
    void linkToActivity(const MainUIActivityVo* record);

    void reset() override { mCanDo.clear(); }

private:
    std::vector<Ptr> mCanDo;
};
