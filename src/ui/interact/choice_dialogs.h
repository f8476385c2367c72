// The interaction tool's two questions. Each ends with the id of the radio button chosen.
#pragma once

#include <string_view>

#include <QRadioButton>

#include "ui/toolkit/dialog.h"

namespace vexo {

class CTwoChoicesDlg : public CDialog {
protected:
    // The second radio button has the id after `firstId`. The first is on.
    CTwoChoicesDlg(const QString& title, int firstId, const QString& first, const QString& second,
                   QWidget* parent);

    void DisableFirst();

private:
    void OnOK() override;

    int m_firstId;
    QRadioButton* m_first;
    QRadioButton* m_second;
};

class CPrintInteractionsDlg : public CTwoChoicesDlg {
public:
    enum : int { kSelectedOnly = 239, kAll };

    CPrintInteractionsDlg(bool findingSelected, QWidget* parent);
};

class CChooseLinkDlg : public CTwoChoicesDlg {
public:
    enum : int { kFirstDrug = 180, kSecondDrug };

    CChooseLinkDlg(std::string_view firstName, std::string_view secondName, QWidget* parent);
};

// A name for the caption of a button or a group, where '&' would mark a key.
[[nodiscard]] QString ToCaption(std::string_view name);

}  // namespace vexo
