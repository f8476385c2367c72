#pragma once

#include <functional>
#include <utility>

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ui/toolkit/control_id.h"
#include "ui/toolkit/help.h"
#include "ui/toolkit/layout.h"

namespace vexo {

constexpr int ID_HELP = 57669;

// The base of every dialog. It opens in the middle of the screen and ends with a number: IDCANCEL
// for Cancel, Escape and the close box. Tab visits the controls in the order in which they were
// added.
class CDialog : public QDialog {
public:
    explicit CDialog(const QString& title, QWidget* parent = nullptr);

    // Returns what was passed to EndDialog, with the keyboard back in the window that it was opened
    // from. Wait cursors are set aside meanwhile.
    int DoModal();
    void EndDialog(int result) { done(result); }

    void accept() final { OnOK(); }
    void reject() final { OnCancel(); }

protected:
    // An override that does not end the dialog keeps it open.
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }

    // F1 and the Help button. Until a context is set they lead to the contents.
    virtual void OnHelp() { ShowHelpContext(m_helpContext); }
    void SetHelpContext(HelpContext context) { m_helpContext = context; }

    // Makes a control from `arguments` and this dialog as its parent.
    template <typename Control, typename... Arguments>
    Control* Add(int id, Arguments&&... arguments) {
        return WithId(id, new Control(std::forward<Arguments>(arguments)..., this));
    }

    QPushButton* AddButton(int id, const QString& caption, std::function<void()> onClick);
    // The default button.
    QPushButton* AddOkButton(const QString& caption = "OK");
    QPushButton* AddCancelButton(const QString& caption = "Cancel");
    QPushButton* AddHelpButton(HelpContext context, int id = ID_HELP,
                               const QString& caption = "&Help");

    // Call it once the buttons are there. Enter then presses the button that has the focus, and
    // elsewhere calls OnOK.
    void UseNoDefaultButton();

    // Plain text. With a buddy, '&' marks the key that moves the focus there.
    QLabel* AddLabel(const QString& text, QWidget* buddy = nullptr);
    QGroupBox* AddGroup(const QString& caption, QLayout* content);

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    HelpContext m_helpContext = HelpContext::Contents;
    bool m_hasDefaultButton = true;
};

}  // namespace vexo
