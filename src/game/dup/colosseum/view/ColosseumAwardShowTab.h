#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/base/view/ITabPage.h"

namespace engine {
class CheckBox;
class GridView;
} // namespace engine
class PropsVo;

// The content of every award show tab: the award of one star count of one floor, without
// counts, optionally only the items of the own career. One instance serves the three tabs,
// so the floor stays across tab switches.
class ColosseumAwardShowTab : public View, public ITabPage {
public:
    GAME_VIEW(ColosseumAwardShowTab, View);
    static constexpr std::string_view kModuleName = "ColosseumAwardShowTab";
    static constexpr const char* UI_FILENAME = "ui/colosseum/colosseumAwardShow.ui";

    using View::View;
    void configUI() override;
    void bindAllEvents() override;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override;

    // The floor when one is given; without one the floor stays.
    void setParam(const ViewArgs& args) override;
    void setShowType(int64_t type) override;
    void updateListShow();

    const std::vector<std::shared_ptr<const PropsVo>>& getShowList() const { return mShowList; }
    std::optional<int64_t> getDupId() const { return mDupId; }

private:
    void onClickCb();
    void onItemEnter(const engine::WidgetEvent& e);
    void onItemLeave(const engine::WidgetEvent& e);

    std::shared_ptr<engine::GridView> mGv;
    std::shared_ptr<engine::CheckBox> mCb;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
    std::optional<int64_t> mShowType;
    std::optional<int64_t> mDupId;
    std::vector<std::shared_ptr<const PropsVo>> mShowList;
};
