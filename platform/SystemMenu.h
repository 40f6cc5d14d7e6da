#pragma once

#include <QObject>

#include <functional>

class QMenu;
class QWidget;

namespace zorvik {

namespace SystemCommand {
// Command of the "Close" entry that every system menu starts with.
inline constexpr unsigned kClose = 0xF060;
// The low four bits of a system command are reserved for the window system; compare ids under
// this mask.
inline constexpr unsigned kCommandMask = 0xFFF0;
}  // namespace SystemCommand

// A window's own system menu. The window manager's menu of the title bar cannot be extended
// from here, so the window gets a menu of its own, opened by Alt+Space (and by the window when
// the user right-clicks its free area), holding "Close" and what the window appends. A chosen
// entry calls the command callback with the entry's command id. Alt+Space in the window, with
// whatever control focused, only opens the menu; it never reaches the control.
class SystemMenu : public QObject {
public:
    using CommandCallback = std::function<void(unsigned commandId)>;

    SystemMenu(QWidget* window, CommandCallback onCommand);

    void AppendCommand(unsigned commandId, const QString& text);

    // The menu itself, for separators and for opening it (popup) where the window wants it.
    QMenu* Menu() const { return menu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QMenu* menu_;
};

}  // namespace zorvik
