#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/Forward.h"

// What the faction's new level brings: the armour level cap, academy role skills, the pet
// skill cap, new faction-shop goods and territory stations, each item shown only when the
// level brings it, the shown ones centred as a group.
class CampLevelUpView : public View {
public:
    GAME_VIEW(CampLevelUpView, View);
    static constexpr std::string_view kModuleName = "CampLevelUpView";
    static constexpr const char* UI_FILENAME = "ui/camp/campLevelup.ui";
    static constexpr int kItemCount = 5;

    // The faction's effect by faction id (1 to 3).
    static int64_t effectIdOf(int64_t camp);

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // The labels in use, in fill order.
    const std::vector<std::shared_ptr<engine::Label>>& getNameLabels() const { return mInUse; }

private:
    void fill();
    void fillNames(const engine::Widget::Ptr& item, const std::vector<std::pair<std::string, std::string>>& names);
    void onGoClick();
    void onExitClick();

    std::array<engine::Widget::Ptr, kItemCount> mItems;
    std::shared_ptr<engine::Label> mTemplateName;
    std::vector<std::shared_ptr<engine::Label>> mSpare;
    std::vector<std::shared_ptr<engine::Label>> mInUse;
    engine::Widget::Ptr mEffect;
    double mLineHeight = 0;
    double mItemWidth = 0;
};
