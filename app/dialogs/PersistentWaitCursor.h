#pragma once

#include "BusyCursor.h"

// The busy cursor of a calculation. Besides showing the busy cursor for its lifetime (nesting
// like any BusyCursor) it counts the live objects process-wide, so the main window can keep
// the busy cursor over itself while one lives (WaitCursorActive).
class CPersistentWaitCursor : public BusyCursor {
public:
    CPersistentWaitCursor();
    ~CPersistentWaitCursor() override;
};

// True while at least one CPersistentWaitCursor lives.
bool WaitCursorActive();
