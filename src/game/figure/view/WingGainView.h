#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/framework/TwoPhase.h"
#include "game/figure/view/FigureWindows.h"
#include "game/figure/view/GainWindowBase.h"

class FigureVo;
class View3DModelComponent;

// The window that greets a newly gained wing: the player's own figure wearing it, its name in
// its quality colour, fight, star-1 attributes and the rare attribute of each of its five stars.
class WingGainView : public GainWindowBase, public IWingGainView {
public:
    GAME_VIEW(WingGainView, GainWindowBase);
    static constexpr std::string_view kModuleName = FigureWindows::WingGainView;
    static constexpr const char* UI_FILENAME = "ui/figure/wingGain.ui";
    static constexpr int64_t kWindowEffect = 5115;
    static constexpr int64_t kActivesAtText = 202023;
    static constexpr int kStarRows = 5;
    // The special attribute owned at the first star, and those of later stars.
    static constexpr const char* kActive = "#f272ff";
    static constexpr const char* kNotActive = "#a7a5a5";

    explicit WingGainView(const ViewInit& init);
    ~WingGainView() override;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void close() override;
    std::optional<int> getFightUpType() override;

    void setData(const FigureVo& skin, int64_t fight) override;

    std::optional<int64_t> getWingTid() const { return mTid; }
    View3DModelComponent* getStage() const { return mStage.get(); }

protected:
    void dtor() override;
    void makeStage() override;
    void activeStage() override;
    void deactiveStage() override;
    void rebuildStage() override;
    int64_t windowEffectId() const override { return kWindowEffect; }
    const char* activeSound() const override { return "ui_cb_jihuo"; }
    void wear() override;

private:
    void showSpecials(int64_t tid);

    // The record is the model's; the window keeps its tid.
    std::optional<int64_t> mTid;
    framework::Owned<View3DModelComponent> mStage;
};
