#pragma once
#include <string>

#include "engine/ui/Widget.h"

namespace engine {

// A picture: an image-set entry ("set.image") or an image file path.
class Picture : public Widget {
public:
    static std::shared_ptr<Picture> create(std::string name = {}) {
        return std::shared_ptr<Picture>(new Picture(std::move(name)));
    }
    std::string_view kind() const override { return "Picture"; }

    const std::string& getTexture() const { return mTexture; }
    void loadTexture(std::string ref) { mTexture = std::move(ref); }
    // Whether the reference names an image-set entry ("common.Bg_15.png": set name, '.',
    // image name) rather than a file; file paths name their folder ("image/bg/x.png").
    bool isImageSetEntry() const { return !mTexture.empty() && mTexture.find('/') == std::string::npos; }
    // Takes the size of its image (ResourceCache::imageSize); an image that cannot be found,
    // or a picture outside a UI system, keeps its size.
    void sizeToImage();
    // Keeps its own size (the one its layout gave it) and scales the image to show at that
    // size: each axis by the picture's size over the image's. An image whose size cannot be
    // found, or of no width or height, shows unscaled.
    void fitToStyleSize();

    void loadProperties(const nlohmann::json& entry, LayoutReader& reader) override;

protected:
    explicit Picture(std::string name) : Widget(std::move(name)) {}
    Picture(const Picture&) = default;
    Ptr cloneSelf() const override { return Ptr(new Picture(*this)); }

private:
    std::string mTexture;
};

} // namespace engine
