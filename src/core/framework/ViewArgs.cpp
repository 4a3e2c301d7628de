/*
 * Builds the message for each wrong read of view arguments and raises it through `error`, which
 * does not return control to the template that called.
 */
#include "core/framework/ViewArgs.h"

#include "core/common/ClassName.h"
#include "core/utils/NumberText.h"

namespace viewargsdetail {

void badType(size_t index, const std::type_info& held, const std::type_info& asked) {
    std::string text = "view argument ";
    // Positions count from 0 in code and from 1 in the text: index 0 reads "view argument 1".
    text += numberToText(index + 1);
    text += " is ";
    text += className(held);
    text += ", read as ";
    text += className(asked);
    error(text);
}

void missing(size_t index, size_t count) {
    std::string text = "view argument ";
    text += numberToText(index + 1);
    text += " is missing: ";
    text += numberToText(count);
    text += " given";
    error(text);
}

void notTheStruct(const std::type_info* held, size_t positional, const std::type_info& asked) {
    std::string text = "view arguments are ";
    // `as` passes a null `held` when no struct was stored, and then at least one positional value
    // exists.
    if (held) {
        text += className(*held);
    } else {
        text += "positional (";
        text += numberToText(positional);
        text += " given)";
    }
    text += ", read as ";
    text += className(asked);
    error(text);
}

} // namespace viewargsdetail
