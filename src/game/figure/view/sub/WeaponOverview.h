#pragma once
#include <cstdint>
#include <memory>

class View;
namespace engine {
class Widget;
} // namespace engine

// The divine-weapon page's overview panel (the sums of both hands) and its side buttons to
// the spirit-stone and soul windows and to resonance. Holds no state beyond its panel.
class WeaponOverview {
public:
    static constexpr double kAttRowH = 27, kSpeRowH = 29, kSkillRowH = 63, kMaxSvHeight = 530, kEmptyHeight = 290;
    static constexpr double kSoulBtnY = 278, kSoulBtnLowY = 427;
    static constexpr int64_t kLevelWord = 60067, kSoulLockedText = 2512, kMergeText = 202095;

    explicit WeaponOverview(View& page);
    void configUI();
    // The panel over a mask: a touch on the mask, or the page's deactivation, hides it.
    void show();
    void hide();
    void updateLeftBtnsStatus();
    void updateSoulBtnStatus();
    void onBtnSpiritClickHandler();
    void onBtnSoulClickHandler();
    void onBtnMergeClickHandler();
    const std::shared_ptr<engine::Widget>& getPanel() const { return mPanel; }

private:
    View& mPage;
    std::shared_ptr<engine::Widget> mPanel;
};
