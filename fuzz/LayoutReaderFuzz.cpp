// libFuzzer target for the layout reader: any text either builds a widget tree or fails with a
// LayoutError; any other exception escaping is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/storage/FileSystem.h"
#include "engine/ui/LayoutLoader.h"

namespace {
// No resources: a master layout named by the input is a missing file.
const engine::FileSystem gFiles("/nonexistent-resources", "/nonexistent-data");
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LayoutLoader loader(gFiles);
    try {
        engine::Widget::Ptr root =
            loader.loadText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.ui");
        (void)root->seekByName("btnClose");
    } catch (const engine::LayoutError&) {
    }
    return 0;
}
