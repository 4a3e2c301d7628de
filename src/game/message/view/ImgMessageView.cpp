/*
 * Shows entries made of up to two pictures, each picked by an optional index, and leaves pooling
 * and animation to the base class.
 */
#include "game/message/view/ImgMessageView.h"

#include <string>

#include "core/utils/NumberText.h"
#include "engine/ui/Picture.h"

namespace {

void showPicture(const engine::Widget::Ptr& entry, std::string_view name, std::string_view prefix,
                 std::optional<int> index) {
    auto picture = entry->seek<engine::Picture>(name);
    // Set both ways, since a reused entry may have had this picture hidden. Index 3 with the
    // background prefix loads imgMessage.bg_3.png.
    picture->setVisible(index.has_value());
    if (index) {
        std::string frame(prefix);
        frame += numberToText(*index);
        frame += ".png";
        picture->loadTexture(std::move(frame));
        picture->sizeToImage();
    }
}

} // namespace

void ImgMessageView::showMessage(std::optional<int> bgIndex, std::optional<int> decIndex) {
    engine::Widget::Ptr item = takeEntry();
    showPicture(item, "bgImg", "imgMessage.bg_", bgIndex);
    showPicture(item, "decImg", "imgMessage.dec_", decIndex);
    flyEntry(item);
}
