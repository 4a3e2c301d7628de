/*
 * Declares a small view whose one piece of state, the effect widget, is set in active and given up
 * in deactive.
 */
#pragma once
#include <memory>
#include <string_view>

#include "core/framework/View.h"

// The notice after the privilege was bought: its two benefits under an effect, and OK.
class SevenActivityPrivilegeGetView : public View {
public:
    GAME_VIEW(SevenActivityPrivilegeGetView, View);
    static constexpr std::string_view kModuleName = "SevenActivityPrivilegeGetView";
    static constexpr const char* UI_FILENAME = "ui/sevenDayActivity/sevenActivityPrivilegeGetView.ui";
    static constexpr int64_t kFirstLine = 170001;
    static constexpr int64_t kSecondLine = 170002;
    static constexpr int64_t kEffectId = 8350;

    using View::View;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // Null until the first active, and also when no effect could be played.
    const std::shared_ptr<engine::Widget>& getEffect() const { return mEffect; }

private:
    // Kept so that deactive or a repeated active can dispose of it.
    std::shared_ptr<engine::Widget> mEffect;
};
