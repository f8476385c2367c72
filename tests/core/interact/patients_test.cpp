/*
 * Stores, changes and deletes patient profiles in the sandbox, and works out ages and full birth
 * dates against a clock that each date test sets. Most storage tests compare the whole state
 * before and after a call, read back as the general record followed by the patients. A refused or
 * failed change has to show a message and leave that state alone. The date tests keep two readings
 * of a short year apart: a year typed now is read by today's date, while one already in a file has
 * a fixed century.
 */
#include "core/interact/patients.h"

#include <array>
#include <functional>

#include "support/failing_writes.h"
#include "support/sandbox.h"

namespace vexo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The two sort in opposite ways by name and by ID code, so a list in the wrong order is noticed.
// The comma and the bar must come through storage unchanged.
const PatientKey kAnn{"Young, Ann", "A|1"};
const PatientKey kBob{"Old, Bob", "B2"};

class Patients : public CSandboxTest {
protected:
    // The general record, then the patients by name.
    static std::vector<std::optional<Patient>> ReadAll() {
        // The empty key is the general record's. It can be read before any patient is stored and
        // ListPatients leaves it out, so it is fetched by itself.
        std::vector<std::optional<Patient>> all{GetPatient({})};
        for (const PatientKey& key : ListPatients(PatientOrder::ByName))
            all.push_back(GetPatient(key));
        return all;
    }

    static void AddAnnAndBob() {
        // Lists can be set only for a patient who is stored, so the inserts come first, and &&
        // stops at the first step that fails. The drug junk is no number, yet has to be kept as it
        // stands.
        ASSERT_TRUE(InsertPatient({kAnn, "Female", "5/15/1950"}) && InsertPatient({kBob}) &&
                    SetDrugs(kAnn, {"000001", "junk"}) && SetAllergies(kAnn, {"000002"}) &&
                    SetDrugs({}, {"000003"}));
    }

    // Until it succeeds, `change` must say that it failed and leave everything as it was.
    void FailEachWrite(const std::function<bool()>& change, CFailingWrites::Duration duration) {
        const auto before = ReadAll();
        // Each round lets one more write through before the failure, so every write of the change
        // fails in turn. A change of three writes fails in rounds 0, 1 and 2 and succeeds in round
        // 3, which ends the loop.
        for (int successes = 0;; ++successes) {
            {
                // Lives in its own block so that writes work again before the state is read back.
                const CFailingWrites writes(successes, duration);
                const bool stored = change();
                ASSERT_EQ(stored, !writes.HasFailed()) << successes;
                ASSERT_EQ(m_prompter.TakeMessages().empty(), stored) << successes;
                if (stored)
                    break;
            }
            ASSERT_EQ(ReadAll(), before) << successes;
            ASSERT_THAT(m_prompter.messages, IsEmpty()) << successes;
        }
        // Shows that the change did something; otherwise the rounds above would prove nothing.
        EXPECT_NE(ReadAll(), before);
    }
};

TEST_F(Patients, EachKeepsTheirOwnListsThroughEveryChange) {
    EXPECT_THAT(ReadAll(), ElementsAre(Patient{}));
    AddAnnAndBob();
    EXPECT_THAT(ListPatients(PatientOrder::ByName), ElementsAre(kBob, kAnn));
    EXPECT_THAT(ListPatients(PatientOrder::ById), ElementsAre(kAnn, kBob));

    // 150 IDs of six digits make 900 characters, so a list may be longer than a name or ID code,
    // where 505 is already refused.
    const std::vector<DrugId> many(150, "123456");
    const Profile renamed{{"Abel, Ann", ""}, "Female", "5/16/1950"};
    // Differs from Bob's key in case only, which must not count as a duplicate of himself.
    const Profile shouted{{"OLD, BOB", "b2"}};
    EXPECT_TRUE(SetDrugs(kBob, many) && ModifyPatient(kAnn, renamed) &&
                ModifyPatient(kBob, shouted));
    EXPECT_THAT(ReadAll(), ElementsAre(Patient{{}, {"000003"}},
                                       Patient{renamed, {"000001", "junk"}, {"000002"}},
                                       Patient{shouted, many}));

    // Bob is stored in capitals by now, so finding him by kBob shows that keys ignore case. Stored
    // anew, he must not get his 150 drugs back.
    EXPECT_TRUE(DeletePatient(kBob) && InsertPatient({kBob}));
    EXPECT_EQ(GetPatient(kBob), Patient{{kBob}});
    EXPECT_THAT(m_prompter.messages, IsEmpty());
}

TEST_F(Patients, ARefusalIsToldAndChangesNothing) {
    AddAnnAndBob();
    const auto before = ReadAll();
    // Takes a bool or a ProfileStored, both of which test as false on refusal. Taking the messages
    // proves that there was exactly one and clears them for the next call.
    const auto expectRefusal = [&](const auto& succeeded, const std::string& message) {
        EXPECT_FALSE(succeeded) << message;
        EXPECT_THAT(m_prompter.TakeMessages(), ElementsAre(message));
        EXPECT_EQ(ReadAll(), before) << message;
    };
    const auto expectFault = [&](const ProfileStored& stored, ProfileFault fault,
                                 const std::string& message) {
        EXPECT_EQ(stored.fault, fault) << message;
        expectRefusal(stored, message);
    };
    using enum ProfileFault;
    // The general record's key is no patient's, and not another patient's either.
    const std::string noKey = "A profile needs a name or an ID code: enter one of them, or both.";
    expectFault(InsertPatient({}), NoKey, noKey);
    expectFault(ModifyPatient(kAnn, {{}, "Female", "5/15/1950"}), NoKey, noKey);
    const PatientKey bobShouted{"old, bob", "b2"};
    expectFault(InsertPatient({bobShouted}), Duplicate, "Duplicate entries are not allowed");
    expectFault(ModifyPatient(kAnn, {bobShouted}), Duplicate, "Duplicate entries are not allowed");
    const std::string tooLong = "The name, ID code or list is too long to store.";
    for (const std::size_t length : {505, 600, 40000}) {
        expectFault(InsertPatient({{std::string(length, 'n'), ""}}), TooLong, tooLong);
        expectFault(ModifyPatient(kAnn, {{"n", std::string(length, 'i')}}), TooLong, tooLong);
    }
    expectRefusal(SetDrugs(kAnn, std::vector<DrugId>(5000, "123456")), tooLong);

    // The search for this one ends on Bob.
    const PatientKey nobody{"Old, Bob", "B1"};
    // Only the ID code differs from Bob's, so a change must compare the whole key or it would fall
    // on him.
    expectRefusal(SetDrugs(nobody, {"000009"}), "Database error");
    expectFault(ModifyPatient(nobody, {{"New", ""}}), Failed, "Database error");
    expectRefusal(DeletePatient(nobody), "Database error");
}

TEST_F(Patients, EveryFailedWriteIsToldAndLosesNothing) {
    using enum CFailingWrites::Duration;
    // The five changes build on each other and end with no patient stored, so the second duration
    // can insert Ann again.
    for (const auto duration : {Once, FromThenOn}) {
        FailEachWrite([] { return static_cast<bool>(InsertPatient({kAnn})); }, duration);
        FailEachWrite([] { return SetDrugs(kAnn, {"000001", "000002"}); }, duration);
        FailEachWrite([] { return SetAllergies(kAnn, {"000003"}); }, duration);
        FailEachWrite(
            [] {
                return static_cast<bool>(ModifyPatient(kAnn, {kBob, "Male"}));
            },
            duration);
        FailEachWrite([] { return DeletePatient(kBob); }, duration);
    }
}

TEST_F(Patients, AFailedCreationCanBeTriedAgain) {
    // Nothing is restored between rounds, so each attempt has to cope with what the failed one
    // before it left behind. The result is one Ann, not several.
    for (int successes = 0;; ++successes) {
        const CFailingWrites writes(successes, CFailingWrites::Duration::FromThenOn);
        if (InsertPatient({kAnn}))
            break;
        ASSERT_THAT(m_prompter.TakeMessages(), testing::Not(IsEmpty()));
    }
    EXPECT_THAT(ReadAll(), ElementsAre(Patient{}, Patient{{kAnn}}));
}

TEST_F(Patients, ADamagedTableIsLeftAsItIs) {
    AddAnnAndBob();
    const auto before = ReadAll();
    for (const char* file : {"PATIENTS.DB", "PATIENTS.IDX"}) {
        const std::string sound = ReadFile(file);
        WriteFile(file, "x");
        EXPECT_THAT(ListPatients(PatientOrder::ByName), IsEmpty());
        // Each call returns false, so || goes on to the next: three messages here and one from
        // ListPatients make four.
        EXPECT_FALSE(GetPatient({}) || InsertPatient({{"New", ""}}) || SetDrugs({}, {}));
        EXPECT_EQ(
            m_prompter.TakeMessages(),
            std::vector<std::string>(4, "Database error: the patient profiles cannot be read"));
        // A refused call must not replace the file with a new one, so that restoring its content
        // brings everyone back.
        EXPECT_EQ(ReadFile(file), "x");
        WriteFile(file, sound);
        EXPECT_EQ(ReadAll(), before);
    }
}

TEST_F(Patients, AgeCountsWholeMonths) {
    // On May 14, someone born on May 15, 1950 is one day short of 48 years, so the last month does
    // not count: 47 years 11 months.
    m_clock.today = std::chrono::year(1998) / 5 / 14;
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"5/15/1950", "47 years 11 months"}, {"05/14/1950", "48 years 0 months"},
        {"1/1/45", "53 years 4 months"},     {"", std::nullopt},
        {"1/1/abcd", std::nullopt},
    };
    for (const auto& [dob, age] : cases)
        EXPECT_EQ(GetAgeText(dob), age) << dob;
}

TEST_F(Patients, ABirthDateIsNeverAfterToday) {
    m_clock.today = std::chrono::year(2026) / 6 / 15;
    // Two digits mean the 1900s here and one digit the 2000s, as does 00: 26 is 1926 and 5 is
    // 2005. A four-digit year that puts the date after today gives no age.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"1/1/15", "111 years 5 months"},  {"6/15/26", "100 years 0 months"},
        {"6/16/26", "99 years 11 months"}, {"7/1/26", "99 years 11 months"},
        {"1/1/5", "21 years 5 months"},    {"1/1/00", "26 years 5 months"},
        {"6/15/2026", "0 years 0 months"}, {"6/16/2026", std::nullopt},
        {"1/1/2027", std::nullopt},        {"5/15/1950", "76 years 1 months"},
    };
    for (const auto& [dob, age] : cases)
        EXPECT_EQ(GetAgeText(dob), age) << dob;

    m_clock.today = std::chrono::year(1998) / 5 / 14;
    EXPECT_EQ(GetAgeText("1/1/05"), std::nullopt) << "a file's 05 is 2005";
    EXPECT_EQ(GetAgeText("1/1/97"), "1 years 4 months");
}

TEST_F(Patients, OnlyADayOfTheCalendarHasAnAge) {
    m_clock.today = std::chrono::year(2026) / 6 / 15;
    // Spaces around a part are allowed, but not inside a number, and a year needs one, two or four
    // digits. 02/29/23 fails because it is read as 1923, no leap year. 1875 still has an age,
    // although a date typed on this day may not go back that far.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"00/00/00", std::nullopt},
        {"13/01/1990", std::nullopt},
        {"0/1/1990", std::nullopt},
        {"12/31/1990", "35 years 5 months"},
        {"04/31/1990", std::nullopt},
        {"04/30/1990", "36 years 1 months"},
        {"01/45/1990", std::nullopt},
        {"01/0/1990", std::nullopt},
        {"02/29/2023", std::nullopt},
        {"02/29/23", std::nullopt},
        {"02/28/2023", "3 years 3 months"},
        {"02/29/2024", "2 years 3 months"},
        {"2/29/00", "26 years 3 months"},  // 2000 is a leap year, 1900 is not
        {"2/29/1900", std::nullopt},
        {"1/1/1876", "150 years 5 months"},
        {"1/1/1875", "151 years 5 months"},
        {"1/1/195", std::nullopt},
        {"1/1/0195", std::nullopt},
        {"1/1/19510", std::nullopt},
        {" 3/ 14 /1951 ", "75 years 3 months"},
        {"3/1 4/1951", std::nullopt},
        {"+3/14/1951", std::nullopt},
        {"3/14/1951x", std::nullopt},
        {"3/14", std::nullopt},
        {"3/14/1951/1", std::nullopt},
        {"3//1951", std::nullopt},
    };
    for (const auto& [dob, age] : cases)
        EXPECT_EQ(GetAgeText(dob), age) << dob;
}

TEST_F(Patients, ARefusedDateOfBirthNamesThePartToCorrect) {
    m_clock.today = std::chrono::year(2026) / 6 / 15;
    using enum DatePart;
    const std::string range =
        "Year must be from 1876 to 2026, written with four digits, or with one or two.";
    struct Case {
        std::array<const char*, 3> typed;
        std::optional<BirthDateFault> fault;
    };
    // An entirely empty date is accepted, but a partly filled one is refused at its empty part.
    // Month is judged before Day, so 00/00/00 names Month. A typed 23 is read as 2023, which the
    // February message shows.
    const Case cases[] = {
        {{"", "", ""}, std::nullopt},
        {{"03", "14", "1951"}, std::nullopt},
        {{"2", "29", "24"}, std::nullopt},
        {{"3", "", "1951"}, {{Day, "Day is empty: fill it in, or clear Month and Year as well."}}},
        {{"", "", "1951"}, {{Month, "Month is empty: fill it in, or clear Year as well."}}},
        {{"3", "14", ""}, {{Year, "Year is empty: fill it in, or clear Month and Day as well."}}},
        {{"13", "1", "1990"}, {{Month, "Month must be a number from 1 to 12."}}},
        {{"00", "00", "00"}, {{Month, "Month must be a number from 1 to 12."}}},
        {{"4", "31", "1990"}, {{Day, "Day must be a number from 1 to 30 in April."}}},
        {{"1", "0", "1990"}, {{Day, "Day must be a number from 1 to 31 in January."}}},
        {{"2", "29", "23"}, {{Day, "Day must be a number from 1 to 28 in February 2023."}}},
        {{"2", "30", "2024"}, {{Day, "Day must be a number from 1 to 29 in February 2024."}}},
        {{"1", "1", "195"}, {{Year, range}}},
        {{"1", "1", "1875"}, {{Year, range}}},
        {{"1", "1", "2027"}, {{Year, range}}},
        {{"6", "16", "2026"}, {{Year, "The date of birth is later than today."}}},
    };
    for (const auto& [typed, fault] : cases) {
        const auto& [month, day, year] = typed;
        EXPECT_EQ(CheckBirthDate(month, day, year), fault) << month << '/' << day << '/' << year;
        // A date that passes must also give an age once it is put together; the empty one is left
        // out, as it has none.
        if (!fault && *month) {
            EXPECT_TRUE(GetAgeText(MakeBirthDate(month, day, year))) << month << '/' << day;
        }
    }
}

TEST_F(Patients, AYearTypedShortIsStoredWithTheCenturyThatItWasReadIn) {
    m_clock.today = std::chrono::year(2026) / 12 / 29;
    struct Case {
        std::array<const char*, 3> typed;
        const char* stored;
        const char* age;
    };
    // A short year takes the latest century that does not put the date after today: on December
    // 29, 2026, 12/29/26 is 2026 but 12/31/26 is 1926. Month and day keep the digits typed.
    const Case cases[] = {
        {{"", "", ""}, "", nullptr},
        {{"03", "14", "1951"}, "03/14/1951", "75 years 9 months"},
        {{"3", "14", "51"}, "3/14/1951", "75 years 9 months"},
        {{"12", "29", "26"}, "12/29/2026", "0 years 0 months"},
        {{"12", "31", "26"}, "12/31/1926", "99 years 11 months"},
        {{"01", "01", "27"}, "01/01/1927", "99 years 11 months"},
        {{"2", "29", "00"}, "2/29/2000", "26 years 10 months"},
        {{"5", "1", "5"}, "5/1/2005", "21 years 7 months"},
    };
    for (const auto& [typed, stored, age] : cases) {
        const auto& [month, day, year] = typed;
        ASSERT_EQ(CheckBirthDate(month, day, year), std::nullopt) << stored;
        EXPECT_EQ(MakeBirthDate(month, day, year), stored);
        EXPECT_EQ(GetAgeText(stored), age ? std::optional<std::string>(age) : std::nullopt)
            << stored;
    }
    // Days later, when 2026 and 2027 have both come round, each is still the same person.
    const std::string stored[] = {MakeBirthDate("12", "31", "26"), MakeBirthDate("01", "01", "27")};
    m_clock.today = std::chrono::year(2027) / 1 / 2;
    for (const std::string& dob : stored)
        EXPECT_EQ(GetAgeText(dob), "100 years 0 months") << dob;
}

TEST_F(Patients, AStoredYearKeepsTheMeaningOfItsFile) {
    using namespace std::chrono;
    constexpr year_month_day kDecember = year(2026) / 12 / 29;
    constexpr year_month_day kJanuary = year(2027) / 1 / 2;
    struct Case {
        year_month_day today;
        const char* stored;
        const char* full;
        const char* age;
    };
    // A short year from a file does not depend on today: 0 to 9 are the 2000s, 10 to 99 the 1900s.
    // So 01/05/26 is 1926, where the same date typed on that day would be 2026.
    const Case cases[] = {
        {kDecember, "3/14/15", "3/14/1915", "111 years 9 months"},
        {kDecember, "01/05/26", "01/05/1926", "100 years 11 months"},
        {kDecember, "12/31/26", "12/31/1926", "99 years 11 months"},
        {kJanuary, "12/31/26", "12/31/1926", "100 years 0 months"},
        {kDecember, "1/1/5", "1/1/2005", "21 years 11 months"},
        {kDecember, "1/1/09", "1/1/2009", "17 years 11 months"},
        {kDecember, "1/1/10", "1/1/1910", "116 years 11 months"},
        {kDecember, "2/29/00", "2/29/2000", "26 years 10 months"},
        {kDecember, " 3/ 14 /99 ", "3/14/1999", "27 years 9 months"},
        {kDecember, "03/14/1951", "03/14/1951", "75 years 9 months"},
        // Older than any date typed now may be, it keeps its age year after year.
        {kDecember, "01/01/1876", "01/01/1876", "150 years 11 months"},
        {kJanuary, "01/01/1876", "01/01/1876", "151 years 0 months"},
        {kJanuary, "06/30/1850", "06/30/1850", "176 years 6 months"},
        // No day of the calendar, or later than today: left as it stands.
        {year(1998) / 5 / 14, "1/1/05", "1/1/05", nullptr},
        {kDecember, "2/29/23", "2/29/23", nullptr},
        {kDecember, "00/00/00", "00/00/00", nullptr},
        {kDecember, "1/1/195", "1/1/195", nullptr},
        {kDecember, "1/1/0195", "1/1/0195", nullptr},
        {kDecember, "12/30/2026", "12/30/2026", nullptr},
        {kDecember, "3/14", "3/14", nullptr},
    };
    for (const auto& [today, stored, full, age] : cases) {
        m_clock.today = today;
        EXPECT_EQ(GetFullBirthDate(stored), full) << stored;
        EXPECT_EQ(GetAgeText(stored), age ? std::optional<std::string>(age) : std::nullopt)
            << stored;
        // Writing the year out must not change the age, also where there is none.
        EXPECT_EQ(GetAgeText(full), GetAgeText(stored)) << stored;
    }
}

}  // namespace
}  // namespace vexo
