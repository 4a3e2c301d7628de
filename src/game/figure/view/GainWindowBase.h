#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/framework/View.h"
#include "game/att/model/vo/KeyValueVo.h"

namespace engine {
class Label;
} // namespace engine

// What the two gain windows share: the cleared flag, the window effect while active, the
// confirm and wear buttons, the fight line and the attribute rows of the star-1 row, and the
// stage rebuilt from the kept record when the window is shown again after another window hid
// it. The twins fill in their stage, their effect and sound, and what wearing asks for.
class GainWindowBase : public View {
public:
    GAME_VIEW_BASE(GainWindowBase, View);
    using View::View;

    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    bool isCleared() const { return mIsCleared; }
    // The attribute rows shown, top first.
    std::vector<std::shared_ptr<engine::Widget>> getShownAttRows() const;

protected:
    virtual void makeStage() = 0;
    // Activates the stage and makes its scene see-through.
    virtual void activeStage() = 0;
    virtual void deactiveStage() = 0;
    // Rebuilds the stage from the kept record; nothing without one.
    virtual void rebuildStage() = 0;
    virtual int64_t windowEffectId() const = 0;
    virtual const char* activeSound() const = 0;
    // Asks the server to show the new look.
    virtual void wear() = 0;

    // The fight in the fight-number format, centred with its icon.
    void showFight(int64_t fight);
    // One row per attribute, in the order given.
    void showAtts(const std::vector<KeyValueVo>& atts);
    // "<name>:<value>" with the caption right after the text.
    static void showSpecialRow(const std::shared_ptr<engine::Widget>& row, const KeyValueVo& att,
                               const std::string& caption);
    static void clearSpecialRow(const std::shared_ptr<engine::Widget>& row);
    // The stages' parts belong to the object pool, which goes first at shutdown.
    static bool stagePartsAlive();

private:
    void onSubmit();
    void onWear();

    bool mIsCleared = true;
    std::shared_ptr<engine::Widget> mEffectCon;
    std::shared_ptr<engine::Widget> mWindowEffect;
    std::shared_ptr<engine::Widget> mFightCon;
    std::shared_ptr<engine::Widget> mImgFight;
    std::shared_ptr<engine::Label> mLabFight;
    std::shared_ptr<engine::Widget> mAttCon;
    std::shared_ptr<engine::Widget> mAttTemp;
    std::vector<std::shared_ptr<engine::Widget>> mAttRows;
};
