#pragma once

// Shows the busy (wait) cursor over the whole application for the object's lifetime. Busy
// cursors nest: the normal cursor comes back when the last live one is destroyed. User-interface
// thread only.
class BusyCursor {
public:
    BusyCursor();
    virtual ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // True while at least one BusyCursor lives.
    static bool IsActive();
    // Puts the busy cursor back on top while one is active (after something else changed the
    // application's cursor); does nothing otherwise.
    static void Reapply();
};
