#pragma once

#include <QCursor>
#include <QPointer>

class QWidget;

namespace zorvik {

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

// The busy cursor of a calculation. It is counted with every other BusyCursor; while any lives,
// the main window puts the busy cursor back over itself when something changed it.
class CPersistentWaitCursor : public BusyCursor { };

// For its lifetime the busy cursor of the live BusyCursors shows over `window` alone (child
// widgets with a cursor of their own keep theirs), and everywhere else the normal cursor: a
// modal box shown during a busy time takes clicks like any box. With a null window it only lifts
// the busy cursor; while no BusyCursor lives it does nothing. The live BusyCursors must outlive
// it, and no new one may come meanwhile.
class BusyCursorConfinedTo {
public:
    explicit BusyCursorConfinedTo(QWidget* window);
    ~BusyCursorConfinedTo();
    BusyCursorConfinedTo(const BusyCursorConfinedTo&) = delete;
    BusyCursorConfinedTo& operator=(const BusyCursorConfinedTo&) = delete;

private:
    QPointer<QWidget> window_;
    int lifted_ = 0;
    bool windowHadCursor_ = false;
    QCursor windowCursor_;
};

}  // namespace zorvik
