#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/TextColored.h"
#include "engine/ui/Widget.h"

namespace engine {

// A label of rich-text markup (RichText.h). Its runs are laid out in lines that wrap at the
// label's width (no wrapping at width 0) by the rule of TextMetrics.h; an image without a
// size given takes the font size for the missing side; a line is as high as its highest
// piece (an empty line 1.25 times the label's font size). A line that a centred or
// right-aligned text element starts sits so in the wrapping width (without one, in the widest
// line's). A tap on a touchable span sends LinkTouched with the span's value; the label takes
// touches only when touch is enabled.
class RichLabel : public Widget, public TextColored {
public:
    static constexpr double kDefaultFontSize = 20;

    // A laid-out piece of one run, in the label's local space.
    struct Piece {
        size_t run = 0;
        std::string text; // Text runs: the characters on this line
        Vector2 origin;   // top-left corner
        Size size;
    };

    static std::shared_ptr<RichLabel> create(std::string name = {}) {
        return std::shared_ptr<RichLabel>(new RichLabel(std::move(name)));
    }
    std::string_view kind() const override { return "RichLabel"; }

    const std::string& getText() const { return mText; }
    void setText(std::string markup);
    double getFontSize() const { return mFontSize; }
    void setFontSize(double size);
    Color4F getTextColor() const override { return mTextColor; }
    void setTextColor(Color4F c) override { mTextColor = c; }

    const std::vector<RichRun>& getRuns() const { return mRuns; }
    const std::vector<Piece>& getPieces() const { return mPieces; }
    // The plain text shown, line breaks as "\n".
    std::string getPlainText() const;
    Size getContentSize() const { return mContent; }
    // The value of the touchable span under a local point.
    std::optional<std::string> valueAt(Vector2 local) const;

    void loadProperties(const nlohmann::json& entry, LayoutReader& reader) override;

protected:
    explicit RichLabel(std::string name) : Widget(std::move(name)) {}
    RichLabel(const RichLabel&) = default;
    Ptr cloneSelf() const override { return Ptr(new RichLabel(*this)); }
    void onSizeChanged() override { relayout(); }
    void onClick(const TouchInfo& t) override;

private:
    void relayout();
    std::string mText;
    double mFontSize = kDefaultFontSize;
    Color4F mTextColor;
    std::vector<RichRun> mRuns;
    std::vector<Piece> mPieces;
    Size mContent;
};

} // namespace engine
