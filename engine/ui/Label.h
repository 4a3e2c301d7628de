#pragma once
#include <string>
#include <vector>
#include <optional>

#include "engine/ui/TextMetrics.h"
#include "engine/ui/TextColored.h"
#include "engine/ui/Widget.h"

namespace engine {

// A text. Without wrapping the label takes the size of its text; with wrapping it keeps its
// width, breaks its lines there and takes the height of its lines (TextMetrics.h).
class Label : public Widget, public TextColored {
public:
    static constexpr double kDefaultFontSize = 20;

    static std::shared_ptr<Label> create(std::string name = {}) {
        return std::shared_ptr<Label>(new Label(std::move(name)));
    }
    std::string_view kind() const override { return "Label"; }

    const std::string& getText() const { return mText; }
    void setText(std::string text);
    double getFontSize() const { return mFontSize; }
    void setFontSize(double size);
    Color4F getTextColor() const override { return mTextColor; }
    void setTextColor(Color4F c) override { mTextColor = c; }
    bool isWrapping() const { return mWrap; }
    void setWrapping(bool wrap);

    // Fonts and text styling are state only: nothing is drawn, and only the style sizing below
    // changes a measure.
    bool isUseDefaultFont() const { return mUseDefaultFont; }
    void setUseDefaultFont(bool use) { mUseDefaultFont = use; }
    const std::string& getFontName() const { return mFontName; }
    void setFontName(std::string name) { mFontName = std::move(name); }
    // Effect 0 is none, 2 an outline in the effect colour.
    static constexpr int kTextEffectNone = 0;
    static constexpr int kTextEffectOutline = 2;
    void setTextEffect(int effect, Color4F color) {
        mTextEffect = effect;
        mTextEffectColor = color;
    }
    int getTextEffect() const { return mTextEffect; }
    Color4F getTextEffectColor() const { return mTextEffectColor; }
    double getWordSpacing() const { return mWordSpacing; }
    void setWordSpacing(double spacing) { mWordSpacing = spacing; }
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Center, Bottom };
    void setTextHorizontalAlignment(HAlign a) { mHAlign = a; }
    void setTextVerticalAlignment(VAlign a) { mVAlign = a; }
    HAlign getTextHorizontalAlignment() const { return mHAlign; }
    VAlign getTextVerticalAlignment() const { return mVAlign; }

    // Sizing to the style: with it on, `adjustLayout` measures the text at the font size the
    // UI system's font-style table gives the label's font (its own size for a font the table
    // does not know) and keeps that as the style's source size; the label's size is left to
    // the caller.
    void setAdapToStyleSize(bool on) { mAdaptToStyle = on; }
    bool isAdapToStyleSize() const { return mAdaptToStyle; }
    void adjustLayout();
    Size getStyleSourceSize() const { return mStyleSource; }

    // The measured text: widest line by the height of the lines.
    Size getContentSize() const { return mContent; }
    // Laid out when asked: a label rewritten every second is only measured.
    const std::vector<text::Line>& getLines() const;

    void loadProperties(const nlohmann::json& entry, LayoutReader& reader) override;

protected:
    explicit Label(std::string name) : Widget(std::move(name)) {}
    Label(const Label&) = default;
    Ptr cloneSelf() const override { return Ptr(new Label(*this)); }
    void onSizeChanged() override;

private:
    void relayout();
    std::string mText;
    double mFontSize = kDefaultFontSize;
    Color4F mTextColor;
    bool mWrap = false;
    bool mInLayout = false;
    Size mContent;
    mutable std::vector<text::Line> mLines;
    mutable bool mLinesStale = false;
    bool mUseDefaultFont = true;
    std::string mFontName;
    int mTextEffect = kTextEffectNone;
    Color4F mTextEffectColor;
    double mWordSpacing = 0;
    HAlign mHAlign = HAlign::Left;
    VAlign mVAlign = VAlign::Top;
    bool mAdaptToStyle = false;
    Size mStyleSource;
};

} // namespace engine
