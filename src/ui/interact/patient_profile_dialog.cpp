#include "ui/interact/patient_profile_dialog.h"

#include <algorithm>

#include <QFormLayout>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QValidator>

#include "platform/ascii.h"
#include "platform/prompter.h"
#include "ui/toolkit/ansi.h"

namespace vexo {
namespace {

// What a date edit is wider than its digits, in digits.
constexpr int kDateMargin = 3;
constexpr int kNameWidth = 240;
// What an edit is wider than its placeholder, in pixels.
constexpr int kPlaceholderMargin = 12;
const std::array<QString, 3> kDatePartNames = {"Month", "Day", "Year"};
// Between the parts of a date as people write it.
const QString kDateSeparators = "/-. ";

bool IsDateSeparator(QChar c) {
    return kDateSeparators.contains(c);
}

// A date as it comes from elsewhere, " 03 / 14 / 1951\n", as it would have been typed.
QString TidyPastedDate(const QString& text) {
    static const QRegularExpression blanksAroundSeparator(" ?([/.-]) ?");
    return text.simplified().replace(blanksAroundSeparator, "\\1");
}

// Digits, and separators enough to reach the last part of the date from this one. Text that does
// not fit only for its blanks, as a date pasted from elsewhere, is taken tidied.
class CDatePartValidator final : public QValidator {
public:
    CDatePartValidator(qsizetype partsAfter, QObject* parent)
        : QValidator(parent), m_partsAfter(partsAfter) {}

    State validate(QString& input, int& position) const override {
        if (Fits(input))
            return Acceptable;
        if (QString tidy = TidyPastedDate(input); Fits(tidy)) {
            input = std::move(tidy);
            position = static_cast<int>(input.size());
            return Acceptable;
        }
        return Invalid;
    }

private:
    [[nodiscard]] bool Fits(const QString& input) const {
        const bool typable = std::ranges::all_of(
            input, [](QChar c) { return (c >= '0' && c <= '9') || IsDateSeparator(c); });
        return typable && std::ranges::count_if(input, IsDateSeparator) <= m_partsAfter;
    }

    qsizetype m_partsAfter;
};

// The text typed; one that does not fit the code page is told, and its edit gets the focus.
bool TakeText(QLineEdit& edit, std::string& text) {
    const std::optional<std::string> ansi = ToAnsiOrTell(edit.text());
    if (ansi)
        text = *ansi;
    else
        edit.setFocus();
    return ansi.has_value();
}

bool IsSwallowedAfterMovingOn(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Tab && key.modifiers() == Qt::NoModifier)
        return true;
    return key.text().size() == 1 && IsDateSeparator(key.text().front());
}

}  // namespace

CPatientProfileDlg::CPatientProfileDlg(Profile profile, QWidget* parent)
    : CDialog("Patient profile", parent),
      m_profile(std::move(profile)),
      m_name(Add<QLineEdit>(kNameEdit)),
      m_id(Add<QLineEdit>(kIdEdit)),
      m_male(Add<QRadioButton>(kMaleRadio, "Male")),
      m_female(Add<QRadioButton>(kFemaleRadio, "Female")),
      m_date{{{Add<QLineEdit>(kMonthEdit), 2},
              {Add<QLineEdit>(kDayEdit), 2},
              {Add<QLineEdit>(kYearEdit), 4}}},
      m_ok(AddOkButton()) {
    const auto& [month, day, year] = m_date;
    auto* names = new QFormLayout;
    names->addRow("Patient name (last, first):", m_name);
    names->addRow("ID code (optional):", m_id);
    QGroupBox* sex = AddGroup("Sex", Row({m_male, m_female}));
    QGroupBox* birth =
        AddGroup("Date of birth (mm-dd-yyyy)",
                 Row({month.edit, AddLabel("--"), day.edit, AddLabel("--"), year.edit, kStretch}));
    setLayout(
        Column({names, Row({sex, birth}), kStretch, Row({kStretch, m_ok, AddCancelButton()})}));
    SetHelpContext(HelpContext::InteractionTool);

    m_name->setMinimumWidth(kNameWidth);
    for (std::size_t part = 0; part < m_date.size(); ++part) {
        const auto& [edit, length] = m_date[part];
        // Messages about the date name its parts so.
        edit->setPlaceholderText(kDatePartNames.at(part));
        const int digits = fontMetrics().horizontalAdvance('0') * (length + kDateMargin);
        edit->setFixedWidth(std::max(
            digits, fontMetrics().horizontalAdvance(kDatePartNames.at(part)) + kPlaceholderMargin));
        edit->setValidator(new CDatePartValidator(std::ssize(m_date) - 1 - part, edit));
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this,
                [this, part](const QString& text) { OnDateEdited(part, text); });
    }
    m_ok->installEventFilter(this);
    ShowProfile();
}

void CPatientProfileDlg::ShowProfile() {
    m_name->setText(ToQString(m_profile.key.name));
    m_id->setText(ToQString(m_profile.key.id));
    m_male->setChecked(m_profile.sex.starts_with('M'));
    m_female->setChecked(m_profile.sex.starts_with('F'));
    const std::vector<std::string_view> parts = Split(m_profile.dob, '/');
    for (std::size_t i = 0; i < std::min(parts.size(), m_date.size()); ++i)
        m_date[i].edit->setText(ToQString(parts[i]));
    m_name->setFocus();
    m_name->selectAll();
}

bool CPatientProfileDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && StepBack(watched, *static_cast<QKeyEvent*>(event)))
        return true;
    if (watched != m_movedTo || !m_movedTo)
        return CDialog::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::KeyPress:
            m_movedTo = nullptr;
            if (IsSwallowedAfterMovingOn(*static_cast<QKeyEvent*>(event)))
                return true;
            break;
        case QEvent::FocusOut:
        case QEvent::MouseButtonPress: m_movedTo = nullptr; break;
        default: break;
    }
    return CDialog::eventFilter(watched, event);
}

bool CPatientProfileDlg::StepBack(QObject* watched, const QKeyEvent& key) {
    if (key.key() != Qt::Key_Backspace || key.modifiers() != Qt::NoModifier)
        return false;
    // The part before the one that Backspace is pressed in, when there is nothing left to delete.
    QLineEdit* previous = nullptr;
    if (watched == m_ok && m_movedTo == m_ok)
        previous = m_date.back().edit;
    for (std::size_t part = 1; part < m_date.size(); ++part) {
        if (watched == m_date[part].edit && m_date[part].edit->text().isEmpty())
            previous = m_date[part - 1].edit;
    }
    if (!previous)
        return false;
    // Only over the separator, as in a date written on one line: pressed once too often, Backspace
    // costs no digit.
    m_movedTo = nullptr;
    previous->setFocus(Qt::OtherFocusReason);
    previous->end(false);
    return true;
}

void CPatientProfileDlg::OnDateEdited(std::size_t part, const QString& text) {
    if (std::ranges::any_of(text, IsDateSeparator))
        SpreadDate(part, text);
    else if (CheckDateLengths())
        MoveOnWhenFull(part);
}

void CPatientProfileDlg::SpreadDate(std::size_t part, const QString& text) {
    QStringList pieces{""};
    for (const QChar c : text) {
        if (IsDateSeparator(c))
            pieces.append("");
        else
            pieces.back().append(c);
    }
    // The validator allows no more pieces than there are parts.
    const std::size_t last =
        std::min(part + static_cast<std::size_t>(pieces.size()) - 1, m_date.size() - 1);
    for (std::size_t i = part; i <= last; ++i) {
        // What follows the last separator typed is still to come.
        if (i < last || !pieces[static_cast<qsizetype>(i - part)].isEmpty())
            m_date[i].edit->setText(pieces[static_cast<qsizetype>(i - part)]);
    }
    QLineEdit& reached = *m_date[last].edit;
    if (pieces.back().isEmpty()) {
        reached.setFocus(Qt::TabFocusReason);
        reached.selectAll();
    } else {
        reached.setFocus(Qt::OtherFocusReason);
        reached.end(false);
    }
    if (CheckDateLengths() && !pieces.back().isEmpty())
        MoveOnWhenFull(last);
}

void CPatientProfileDlg::MoveOnWhenFull(std::size_t part) {
    if (m_date[part].edit->text().size() != m_date[part].length)
        return;
    QWidget* next = m_ok;
    if (part + 1 < m_date.size())
        next = m_date[part + 1].edit;
    next->setFocus(Qt::TabFocusReason);
    m_movedTo = next;
}

bool CPatientProfileDlg::CheckDateLengths() {
    const auto tooLong = std::ranges::find_if(
        m_date, [](const DateEdit& part) { return part.edit->text().size() > part.length; });
    if (tooLong == m_date.end())
        return true;
    GetPrompter().Tell("Please enter no more than " + std::to_string(tooLong->length) +
                       " characters.");
    tooLong->edit->setFocus();
    tooLong->edit->selectAll();
    return false;
}

bool CPatientProfileDlg::CheckDate(const std::string& month, const std::string& day,
                                   const std::string& year) {
    const std::optional<BirthDateFault> fault = CheckBirthDate(month, day, year);
    if (!fault)
        return true;
    GetPrompter().Tell(fault->message);
    QLineEdit& edit = *m_date.at(static_cast<std::size_t>(fault->part)).edit;
    edit.setFocus();
    edit.selectAll();
    return false;
}

void CPatientProfileDlg::OnOK() {
    PatientKey key;
    std::string month;
    std::string day;
    std::string year;
    if (!CheckDateLengths() || !TakeText(*m_name, key.name) || !TakeText(*m_id, key.id) ||
        !TakeText(*m_date[0].edit, month) || !TakeText(*m_date[1].edit, day) ||
        !TakeText(*m_date[2].edit, year) || !CheckDate(month, day, year))
        return;
    m_profile.key = std::move(key);
    m_profile.sex = m_male->isChecked() ? "Male" : m_female->isChecked() ? "Female" : "";
    m_profile.dob = MakeBirthDate(month, day, year);
    EndDialog(IDOK);
}

}  // namespace vexo
