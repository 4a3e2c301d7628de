#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/View.h"

namespace engine {
class Label;
class Picture;
} // namespace engine

// The failed faction task dungeon: a message and an exit button that counts 10 down and then
// leaves the dungeon by itself. Closed any other way, it sends nothing.
class CampTaskDupCompleteView : public View {
public:
    GAME_VIEW(CampTaskDupCompleteView, View);
    static constexpr std::string_view kModuleName = "CampTaskDupCompleteView";
    static constexpr const char* UI_FILENAME = "ui/camp/campTaskDupComplete.ui";
    static constexpr int64_t kCountFrom = 10;
    static constexpr int64_t kDescText = 17180;
    static constexpr int64_t kCountText = 70093;
    static constexpr const char* kMenuIcon = "101";

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

private:
    void showDownTime();
    void tick();
    void stopDownTime();
    void exit();

    std::shared_ptr<engine::Label> mLabBtn;
    std::shared_ptr<engine::Picture> mIconFunc;
    std::optional<int64_t> mTimer;
    int64_t mCount = 0;
};
