#pragma once
#include <string>

#include "engine/ui/TextColored.h"
#include "engine/ui/Widget.h"

namespace engine {

// A button: a title and three texture states (normal, pressed while held inside, disabled).
class Button : public Widget, public TextColored {
public:
    static std::shared_ptr<Button> create(std::string name = {}) {
        return std::shared_ptr<Button>(new Button(std::move(name)));
    }
    std::string_view kind() const override { return "Button"; }

    const std::string& getTitleText() const { return mTitle; }
    void setTitleText(std::string t) { mTitle = std::move(t); }
    double getTitleFontSize() const { return mTitleFontSize; }
    void setTitleFontSize(double s) { mTitleFontSize = s; }
    Color4F getTitleColor() const { return mTitleColor; }
    void setTitleColor(Color4F c) { mTitleColor = c; }
    Color4F getTextColor() const override { return mTitleColor; }
    void setTextColor(Color4F c) override { mTitleColor = c; }

    void loadTextures(std::string normal, std::string pressed = {}, std::string disabled = {});
    const std::string& getTextureNormal() const { return mNormal; }
    const std::string& getTexturePressed() const { return mPressed; }
    const std::string& getTextureDisabled() const { return mDisabled; }
    // The texture shown now: disabled, pressed or normal, falling back to normal when unset.
    const std::string& getCurrentTexture() const;
    bool isPressed() const { return mIsPressed; }
    // The look the button shows: 0 normal, 1 selected, which shows the pressed texture as a
    // held button does.
    int getState() const { return mState; }
    void setState(int state) { mState = state; }
    // Takes the size of its normal texture, as a picture does.
    void sizeToImage();
    // A held button grows by the zoom share while the touch stays inside it (on by default;
    // layout property "pressedAction"). Drawn only: the widget's own scale, and so where it
    // takes touches, does not change.
    static constexpr double kPressedZoom = 0.1;
    void setPressedActionEnabled(bool enabled) { mPressedActionEnabled = enabled; }
    bool isPressedActionEnabled() const { return mPressedActionEnabled; }
    // The factor the button is drawn at over its scale: 1 + the zoom while held, else 1.
    double getPressedScale() const { return mPressedActionEnabled && mIsPressed ? 1 + kPressedZoom : 1; }

    void onTouchBegan(const TouchInfo& t) override;
    void onTouchMoved(const TouchInfo& t, bool inside) override;
    void onTouchEnded(const TouchInfo& t, bool inside) override;
    void onTouchCancelled(const TouchInfo& t) override;
    void loadProperties(const nlohmann::json& entry, LayoutReader& reader) override;

protected:
    explicit Button(std::string name) : Widget(std::move(name)) { setTouchEnabled(true); }
    Button(const Button& o)
        : Widget(o), TextColored(), mTitle(o.mTitle), mTitleFontSize(o.mTitleFontSize), mTitleColor(o.mTitleColor),
          mNormal(o.mNormal), mPressed(o.mPressed), mDisabled(o.mDisabled), mState(o.mState),
          mPressedActionEnabled(o.mPressedActionEnabled) {}
    Ptr cloneSelf() const override { return Ptr(new Button(*this)); }

private:
    std::string mTitle;
    double mTitleFontSize = 20;
    Color4F mTitleColor;
    std::string mNormal, mPressed, mDisabled;
    bool mIsPressed = false;
    int mState = 0;
    bool mPressedActionEnabled = true;
};

} // namespace engine
