/*
 * Builds the clipboard text from an opening rule, then each part followed by a rule; an empty part
 * still gets its line.
 */
#include "ui/model/error_box_copy.h"

std::u16string ErrorBoxCopy(std::u16string_view caption, std::u16string_view whole, std::u16string_view button) {
    const std::u16string rule = u"---------------------------\n";
    std::u16string copy = rule;
    for (const std::u16string_view part : {caption, whole}) {
        copy.append(part);
        copy += u'\n';
        copy += rule;
    }
    copy.append(button);
    copy += u"   \n";
    copy += rule;
    return copy;
}
