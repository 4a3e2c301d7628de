#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/framework/View.h"

namespace engine {
class Button;
class Label;
class Picture;
} // namespace engine

// Announces a skill just gained: its icon and name from the skills service; its button
// closes it.
class GetNewSkillView : public View {
public:
    GAME_VIEW(GetNewSkillView, View);
    static constexpr std::string_view kModuleName = "GetNewSkillView";
    static constexpr const char* UI_FILENAME = "ui/common/getNewSkillView.ui";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // The skill and where it came from (0 for a growth line).
    void setViewData(int64_t skillId, int source);
    int64_t getSkillId() const { return mSkillId; }
    int getSource() const { return mSource; }

private:
    void onOkClick() { close(); }

    std::shared_ptr<engine::Picture> mImgIcon;
    std::shared_ptr<engine::Label> mLabName;
    std::shared_ptr<engine::Button> mBtnOk;
    int64_t mSkillId = 0;
    int mSource = 0;
};
