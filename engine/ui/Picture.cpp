/*
 * Matches a picture to its image, either by taking the image's size or by scaling. Both look the
 * size up through the UI system's resource cache.
 */
#include "engine/ui/Picture.h"

#include "engine/resource/ResourceCache.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Picture::sizeToImage() {
    if (ResourceCache* cache = uiSystem() ? uiSystem()->resources() : nullptr) {
        if (auto size = cache->imageSize(mTexture)) {
            setSize(*size);
        }
    }
}

void Picture::fitToStyleSize() {
    double sx = 1;
    double sy = 1;
    if (ResourceCache* cache = uiSystem() ? uiSystem()->resources() : nullptr) {
        // Zero sides are excluded before dividing. A 100 by 100 picture of a 200 by 100 image gets
        // scales 0.5 and 1.
        if (auto image = cache->imageSize(mTexture); image && image->width > 0 && image->height > 0) {
            sx = getSize().width / image->width;
            sy = getSize().height / image->height;
        }
    }
    setScale(sx, sy);
}

} // namespace engine
