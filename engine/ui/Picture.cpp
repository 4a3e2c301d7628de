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

} // namespace engine
