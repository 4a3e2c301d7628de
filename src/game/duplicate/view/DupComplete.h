#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "core/framework/View.h"

namespace engine {
class Picture;
}

// The base of every settlement window: the switch between the success and the fail panel, the
// two placements of the success panel, the title picture and the fail panel's three
// become-stronger buttons, the recommended one marked by an effect.
//
// What a subclass keeps to:
// 1. Its own layout holds `wtSuccess`, `wtFail`, `btn1` to `btn3` each with a picture
//    `imgIcon`, and `title` when it calls `setTitle`.
// 2. It decides the outcome and calls exactly one of `showFail` or `showSuccess` each time it
//    fills the window; a window reused from the cache may call them again.
// 3. `showSuccess` runs `successAmimationFinish` before it returns.
// 4. The base fills no content: stars, awards, labels and the subclass's own buttons are the
//    subclass's.
// 5. Its overrides of `configUI`, `active`, `deactive` and the binding hooks call the base
//    first, so that the base's `deactive` disposes the recommended-button effect.
class DupComplete : public View {
public:
    GAME_VIEW_BASE(DupComplete, View);
    static constexpr const char* UI_FILENAME = "ui/dup/dupComplete.ui";
    // The success panel's Y: the standard placement and the second one.
    struct Type {
        static constexpr double Nomal = -192;
        static constexpr double Hight = -232;
    };
    // The become-stronger group of each fail button; the same number names its icon.
    static constexpr std::array<int, 3> FUNC_ICON{1, 2, 3};
    static constexpr int64_t kRecommendEffect = 2222;
    static constexpr double kRecommendScale = 1.4;
    static constexpr int kRecommendOrder = 22;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    void stopRecommendEffect();
    virtual void showFail();
    void showSuccess();
    void setNormalTypePosition();
    void setHightTypePosition();
    // What follows the success display; nothing in the base.
    virtual void successAmimationFinish() {}
    // The `title` picture takes the image-set style and its size.
    void setTitle(std::string_view styleName);

    const engine::Widget::Ptr& successPanel() const { return mWtSuccess; }
    const engine::Widget::Ptr& failPanel() const { return mWtFail; }
    const engine::Widget::Ptr& failButton(size_t i) const { return mBtns.at(i); }
    const std::shared_ptr<engine::Widget>& recommendEffect() const { return mRecommendEffect; }

private:
    void openBeStrong(int group);

    engine::Widget::Ptr mWtSuccess;
    engine::Widget::Ptr mWtFail;
    std::array<engine::Widget::Ptr, 3> mBtns;
    std::array<std::shared_ptr<engine::Picture>, 3> mIcons;
    std::shared_ptr<engine::Widget> mRecommendEffect;
};
