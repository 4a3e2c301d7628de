#pragma once

// A forge tab that works on the worn set of one rebirth tier; the forge window shows the
// tier's badge while it is open.
class EquipZsLvPage {
public:
    virtual ~EquipZsLvPage() = default;
    virtual int getZsLv() const = 0;
};
