/*
 * Keeps a list of texture names and a state number that picks one of them, so a widget's look
 * changes by an index. The setters don't check the state against the list; the range test sits in
 * getCurrentTexture, so the two may be set in either order.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

// A picture with one texture per state (from 0). Clickable.
class StatePicture : public Widget {
public:
    static std::shared_ptr<StatePicture> create(std::string name = {}) {
        // std::make_shared can't reach the protected constructor, hence the plain new.
        return std::shared_ptr<StatePicture>(new StatePicture(std::move(name)));
    }
    std::string_view kind() const override { return "StatePicture"; }

    void setTextures(std::vector<std::string> textures) { mTextures = std::move(textures); }
    const std::vector<std::string>& getTextures() const { return mTextures; }
    int getState() const { return mState; }
    void setState(int state) { mState = state; }
    // The texture of the state, empty when the state has none.
    std::string getCurrentTexture() const {
        // With two textures, states 0 and 1 give a name, while 2 and -1 give an empty string.
        return mState >= 0 && static_cast<size_t>(mState) < mTextures.size() ? mTextures[static_cast<size_t>(mState)]
                                                                             : std::string();
    }

    void loadProperties(const nlohmann::json& entry, LayoutReader& reader) override;

protected:
    explicit StatePicture(std::string name) : Widget(std::move(name)) { setTouchEnabled(true); }
    StatePicture(const StatePicture&) = default;
    Ptr cloneSelf() const override { return Ptr(new StatePicture(*this)); }

private:
    std::vector<std::string> mTextures;
    int mState = 0;
};

} // namespace engine
