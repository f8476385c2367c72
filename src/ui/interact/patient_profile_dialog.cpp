#include "ui/interact/patient_profile_dialog.h"

#include <algorithm>

#include <QFormLayout>
#include <QKeyEvent>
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
const std::array<QString, CDateTyping::kParts> kDatePartNames = {"Month", "Day", "Year"};
constexpr char16_t kLastAscii = 0x7F;

bool IsAscii(QChar c) {
    return c.unicode() <= kLastAscii;
}

// What the typing allows a part of the date to hold; text that it tidies is taken tidied.
class CDatePartValidator final : public QValidator {
public:
    CDatePartValidator(CDateTyping::Place part, QObject* parent)
        : QValidator(parent), m_part(part) {}

    State validate(QString& input, int& position) const override {
        // A blank pasted from elsewhere is any of Unicode's; no other character of it has a place.
        QString plain = input;
        for (QChar& c : plain) {
            if (c.isSpace())
                c = ' ';
        }
        if (!std::ranges::all_of(plain, IsAscii))
            return Invalid;
        const std::optional<std::string> fitted = CDateTyping::Fit(m_part, plain.toStdString());
        if (!fitted)
            return Invalid;
        if (const QString tidy = QString::fromLatin1(*fitted); tidy != input) {
            input = tidy;
            position = static_cast<int>(input.size());
        }
        return Acceptable;
    }

private:
    CDateTyping::Place m_part;
};

CDateTyping::Key KeyOf(const QKeyEvent& key) {
    using enum CDateTyping::Key;
    const bool plain = key.modifiers() == Qt::NoModifier;
    if (plain && key.key() == Qt::Key_Tab)
        return Tab;
    if (plain && key.key() == Qt::Key_Backspace)
        return Backspace;
    const QString text = key.text();
    if (text.size() == 1 && IsAscii(text.front()) &&
        CDateTyping::IsSeparator(text.front().toLatin1()))
        return Separator;
    return Other;
}

// The text typed; one that does not fit the code page is told, and its edit gets the focus.
bool TakeText(QLineEdit& edit, std::string& text) {
    const std::optional<std::string> ansi = ToAnsiOrTell(edit.text());
    if (ansi)
        text = *ansi;
    else
        edit.setFocus();
    return ansi.has_value();
}

}  // namespace

CPatientProfileDlg::CPatientProfileDlg(Profile profile, QWidget* parent, Store store)
    : CDialog("Patient profile", parent),
      m_profile(std::move(profile)),
      m_store(std::move(store)),
      m_name(Add<QLineEdit>(kNameEdit)),
      m_id(Add<QLineEdit>(kIdEdit)),
      m_male(Add<QRadioButton>(kMaleRadio, "Male")),
      m_female(Add<QRadioButton>(kFemaleRadio, "Female")),
      m_date{Add<QLineEdit>(kMonthEdit), Add<QLineEdit>(kDayEdit), Add<QLineEdit>(kYearEdit)},
      m_ok(AddOkButton()) {
    const auto& [month, day, year] = m_date;
    auto* names = new QFormLayout;
    names->addRow("Patient name (last, first):", m_name);
    names->addRow("ID code (optional):", m_id);
    QGroupBox* sex = AddGroup("Sex", Row({m_male, m_female}));
    QGroupBox* birth = AddGroup("Date of birth (mm-dd-yyyy)",
                                Row({month, AddLabel("--"), day, AddLabel("--"), year, kStretch}));
    setLayout(
        Column({names, Row({sex, birth}), kStretch, Row({kStretch, m_ok, AddCancelButton()})}));
    SetHelpContext(HelpContext::InteractionTool);

    m_name->setMinimumWidth(kNameWidth);
    for (std::size_t part = 0; part < m_date.size(); ++part) {
        QLineEdit* edit = m_date[part];
        const auto place = static_cast<Place>(part);
        // Messages about the date name its parts so.
        edit->setPlaceholderText(kDatePartNames.at(part));
        const auto length = static_cast<int>(CDateTyping::kLengths.at(part));
        const int digits = fontMetrics().horizontalAdvance('0') * (length + kDateMargin);
        edit->setFixedWidth(std::max(
            digits, fontMetrics().horizontalAdvance(kDatePartNames.at(part)) + kPlaceholderMargin));
        edit->setValidator(new CDatePartValidator(place, edit));
        edit->installEventFilter(this);
        // What the edit holds now: the change told may have been overtaken by one that the typing
        // made while it was told as edited.
        connect(edit, &QLineEdit::textChanged, this,
                [this, place, edit] { m_typing.Put(place, edit->text().toStdString()); });
        connect(edit, &QLineEdit::textEdited, this,
                [this, place](const QString& text) { OnDateEdited(place, text); });
    }
    m_ok->installEventFilter(this);
    ShowProfile();
}

void CPatientProfileDlg::ShowProfile() {
    m_name->setText(ToQString(m_profile.key.name));
    m_id->setText(ToQString(m_profile.key.id));
    m_male->setChecked(m_profile.sex.starts_with('M'));
    m_female->setChecked(m_profile.sex.starts_with('F'));
    // A year of the last century that an older file wrote with two digits is shown as the file
    // means it, and stored so if kept.
    m_keptDob = GetFullBirthDate(m_profile.dob);
    const std::vector<std::string_view> parts = Split(m_keptDob, '/');
    for (std::size_t i = 0; i < std::min(parts.size(), m_date.size()); ++i)
        m_shownDate[i] = parts[i];
    for (std::size_t i = 0; i < m_date.size(); ++i)
        m_date[i]->setText(ToQString(m_shownDate[i]));
    m_name->setFocus();
    m_name->selectAll();
}

CDateTyping::Place CPatientProfileDlg::PlaceOf(const QObject* control) const {
    if (control == m_ok)
        return Place::After;
    const auto found = std::ranges::find(m_date, control);
    return found == m_date.end() ? Place::Elsewhere : static_cast<Place>(found - m_date.begin());
}

bool CPatientProfileDlg::eventFilter(QObject* watched, QEvent* event) {
    const Place place = PlaceOf(watched);
    switch (event->type()) {
        case QEvent::KeyPress:
            if (m_typing.Press(place, KeyOf(*static_cast<QKeyEvent*>(event)))) {
                FollowTyping();
                return true;
            }
            break;
        case QEvent::FocusIn: m_typing.Reach(place); break;
        case QEvent::FocusOut: {
            // A message over the dialog takes the keyboard only while it is shown.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_typing.Leave(place);
            break;
        }
        case QEvent::MouseButtonPress: m_typing.Click(place); break;
        default: break;
    }
    return CDialog::eventFilter(watched, event);
}

void CPatientProfileDlg::OnDateEdited(Place part, const QString& text) {
    m_typing.Edit(part, text.toStdString());
    FollowTyping();
    static_cast<void>(CheckDateLengths());
}

void CPatientProfileDlg::FollowTyping() {
    for (std::size_t part = 0; part < m_date.size(); ++part) {
        const QString text = QString::fromStdString(m_typing.GetParts()[part]);
        if (m_date[part]->text() != text)
            m_date[part]->setText(text);
    }
    if (!m_typing.HasMoved())
        return;
    const Place place = m_typing.GetPlace();
    if (place == Place::After) {
        m_ok->setFocus(Qt::TabFocusReason);
        return;
    }
    if (place == Place::Elsewhere)
        return;
    QLineEdit& edit = *m_date.at(static_cast<std::size_t>(place));
    edit.setFocus(Qt::OtherFocusReason);
    if (m_typing.GetArrival() == CDateTyping::Arrival::Selected)
        edit.selectAll();
    else
        edit.end(false);
}

bool CPatientProfileDlg::CheckDateLengths() {
    const std::optional<Place> overlong = m_typing.GetOverlong();
    if (!overlong)
        return true;
    GetPrompter().Tell(
        "Please enter no more than " +
        std::to_string(CDateTyping::kLengths.at(static_cast<std::size_t>(*overlong))) +
        " characters.");
    m_typing.GoToOverlong();
    FollowTyping();
    return false;
}

bool CPatientProfileDlg::CheckDate(const std::string& month, const std::string& day,
                                   const std::string& year) {
    const std::optional<BirthDateFault> fault = CheckBirthDate(month, day, year);
    if (!fault)
        return true;
    GetPrompter().Tell(fault->message);
    QLineEdit& edit = *m_date.at(static_cast<std::size_t>(fault->part));
    edit.setFocus();
    edit.selectAll();
    return false;
}

void CPatientProfileDlg::OnOK() {
    PatientKey key;
    std::array<std::string, CDateTyping::kParts> date;
    if (!TakeText(*m_name, key.name) || !TakeText(*m_id, key.id))
        return;
    for (std::size_t part = 0; part < date.size(); ++part) {
        if (!TakeText(*m_date[part], date[part]))
            return;
    }
    const auto& [month, day, year] = date;
    // A date left as it was shown is kept as it was stored, though it need not be one that could be
    // typed today: a patient of the file's may be older than any typed, or its date damaged.
    const bool dateKept = date == m_shownDate;
    if (!dateKept && (!CheckDateLengths() || !CheckDate(month, day, year)))
        return;
    const char* sex = m_male->isChecked() ? "Male" : m_female->isChecked() ? "Female" : "";
    Profile typed{std::move(key), sex, dateKept ? m_keptDob : MakeBirthDate(month, day, year)};
    if (m_store) {
        if (const ProfileStored stored = m_store(typed); !stored) {
            ShowFault(stored.fault.value_or(ProfileFault::Failed), typed.key);
            return;
        }
    }
    m_profile = std::move(typed);
    EndDialog(IDOK);
}

void CPatientProfileDlg::ShowFault(ProfileFault fault, const PatientKey& key) {
    QLineEdit* edit = m_name;
    switch (fault) {
        case ProfileFault::NoKey: break;
        // The ID code tells apart two patients of the same name.
        case ProfileFault::Duplicate: edit = m_id; break;
        case ProfileFault::TooLong: edit = key.id.size() > key.name.size() ? m_id : m_name; break;
        // Nothing typed is at fault: OK tries again from where it was pressed.
        case ProfileFault::Failed: return;
    }
    edit->setFocus();
    edit->selectAll();
}

}  // namespace vexo
