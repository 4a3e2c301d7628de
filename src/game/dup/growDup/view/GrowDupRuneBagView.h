#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/base/view/BaseViewT102.h"

namespace engine {
class GridView;
}

// The runes the player holds in a Titan growth dungeon, asked from the server on opening; a
// tap on a rune's icon opens its preview.
class GrowDupRuneBagView : public BaseViewT102 {
public:
    GAME_VIEW(GrowDupRuneBagView, BaseViewT102);
    static constexpr std::string_view kModuleName = "GrowDupRuneBagView";
    static constexpr const char* UI_FILENAME = "ui/growDup/growDupRuneBagView.ui";

    using BaseViewT102::BaseViewT102;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    const std::vector<int64_t>& shownList() const { return mList; }

private:
    void onList(const std::vector<int64_t>& list);
    void onItemEnter(int index, const std::shared_ptr<engine::Widget>& cell);

    std::shared_ptr<engine::GridView> mGv;
    std::vector<int64_t> mList;
};
