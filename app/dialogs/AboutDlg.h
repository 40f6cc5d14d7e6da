#pragma once

#include <QString>

#include "platform/Dialog.h"
#include "resources/dialogs/DialogTemplates.h"

class QWidget;

namespace zorvik {

// The About box (template 100): the program's name with version and build date, the
// application icon and the credit lines. Made for one modal run.
class CAboutDlg : public TemplateDialog<AboutDialogUi> {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // The text of the version line; set by the opener before the run.
    void SetVersionText(const QString& versionText) { versionText_ = versionText; }

protected:
    bool OnInitDialog() override;

private:
    QString versionText_;
};

// Where the About box was opened from; the two show slightly different version texts.
enum class AboutOpener {
    SystemMenu,  // "Zorvik Version 3.0.0.101 b 11.10.2016"
    AboutButton,  // "Zorvik v3.0.0.101 b 11.10.2016"
};

QString AboutVersionText(AboutOpener opener);

// Runs a new About box for `opener` modally over `parent` and returns when it is closed.
void ShowAboutBox(QWidget* parent, AboutOpener opener);

}  // namespace zorvik
