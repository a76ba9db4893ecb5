/*
 * Checks the search for rows by the beginning of a name and the series of questions that lets the
 * user take one of them. The fixture fills a company table with apostrophes, an asterisk and mixed
 * case in the names. nameCandidates turns a NameSearch and the typed text into a list of
 * candidates, and chooseCandidate then asks about that list in its order, so the order of the
 * search decides which company is offered first.
 */
#include "framework/name_search.h"

#include "archives/definitions.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace framework {
namespace {

using ui::Answer;

class NameSearchTest : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // Table order differs from name order; one row belongs to hotel 2.
        archives.add(archives::file::DitteAbituali, "DitteAbituali", {"NumeroHotel", "Codice", "RagioneSociale", "Localita"},
                     {{1, 1, "DA VINCI SRL", "COMO"},
                      {1, 2, "D'ANGELO SPA", "LECCO"},
                      {2, 3, "D'ALTRO HOTEL", "MILANO"},
                      {1, 4, "d'amico snc", "COMO"},
                      {1, 5, "A*STERISCO", "COMO"},
                      {1, 6, "ALFA", "COMO"},
                      {1, 7, "D'A", "COMO"}});
    }
    std::vector<std::string> names(const NameSearch& s, const std::string& typed) {
        std::vector<std::string> out;
        // The table spells the field RagioneSociale; asking in lower case works because field
        // names match in any case. The order of the candidates is kept, so the expected lists test
        // the sorting too.
        for (const Candidate& c : nameCandidates(s, typed)) out.push_back(c.text("ragionesociale"));
        return out;
    }
    NameSearch companies(NamePrefix prefix = NamePrefix::Like, NameOrder order = NameOrder::ByName) {
        // The hotel is left at its default, which keeps the search to hotel 1: D'ALTRO HOTEL, of
        // hotel 2, is missing from the lists until the hotel is reset.
        NameSearch s{archives::file::DitteAbituali, "DitteAbituali"};
        s.prefix = prefix;
        s.order = order;
        return s;
    }
};

TEST_F(NameSearchTest, TheTypedBeginningIsAValueNeverPartOfTheQuery) {
    struct Case {
        NamePrefix prefix;
        NameOrder order;
        std::string typed;
        std::vector<std::string> expected;
    };
    // D'A matches codes 2, 4 and 7 of hotel 1, d'amico included because case is ignored. Table
    // order gives 2, 4, 7 and name order 7, 4, 2. Both kinds of prefix must find the same rows. An
    // empty beginning matches all six companies of the hotel.
    const std::vector<Case> cases = {
        {NamePrefix::Like, NameOrder::ByName, "D'A", {"D'A", "d'amico snc", "D'ANGELO SPA"}},
        {NamePrefix::Like, NameOrder::Table, "D'A", {"D'ANGELO SPA", "d'amico snc", "D'A"}},
        {NamePrefix::Range255, NameOrder::ByName, "D'A", {"D'A", "d'amico snc", "D'ANGELO SPA"}},
        // Wildcards typed stand for themselves.
        {NamePrefix::Like, NameOrder::ByName, "A*", {"A*STERISCO"}},
        {NamePrefix::Like, NameOrder::ByName, "?", {}},
        {NamePrefix::Like, NameOrder::ByName, "' OR 1=1 --", {}},
        {NamePrefix::Range255, NameOrder::ByName, "' OR 1=1 --", {}},
        // Taken as typed: a trailing blank is part of the beginning.
        {NamePrefix::Like, NameOrder::ByName, "DA ", {"DA VINCI SRL"}},
        {NamePrefix::Like, NameOrder::ByName, "", {"A*STERISCO", "ALFA", "D'A", "d'amico snc", "D'ANGELO SPA", "DA VINCI SRL"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(names(companies(c.prefix, c.order), c.typed), c.expected) << "typed \"" << c.typed << "\"";
    }
    NameSearch everyHotel = companies();
    everyHotel.hotel.reset();
    EXPECT_EQ(names(everyHotel, "D'AL"), std::vector<std::string>{"D'ALTRO HOTEL"});
    // The first rows of the order only.
    NameSearch firstTwo = companies();
    // Four names of hotel 1 begin with D. The limit applies after the sorting: the first two in
    // table order would have been DA VINCI SRL and D'ANGELO SPA.
    firstTwo.maxRows = 2;
    EXPECT_EQ(names(firstTwo, "D"), (std::vector<std::string>{"D'A", "d'amico snc"}));
}

TEST_F(NameSearchTest, ACandidateKeepsItsRowAndAMissingArchiveIsAnError) {
    const auto found = nameCandidates(companies(), "ALFA");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].value("Codice").toLong(), 6);
    EXPECT_EQ(found[0].text("LOCALITA"), "COMO");
    // An unknown field reads as null, so a misspelt name does not show up as an exception.
    EXPECT_TRUE(found[0].value("NoSuchField").isNull());

    // The fixture creates the company archive but not this one. The search throws instead of
    // returning an empty list, which keeps "no such name" apart from "no archive".
    NameSearch agencies{archives::file::AgenzieAbituali, "AgenzieAbituali"};
    EXPECT_THROW(nameCandidates(agencies, "A"), db::Error);
}

TEST_F(NameSearchTest, TheWalkOffersEachCandidateUntilOneIsTaken) {
    // The candidates come in name order, codes 7, 4 and 2, so a Yes to the third question takes
    // code 2.
    const auto found = nameCandidates(companies(), "D'A");
    NameQuestion q{"Ricerca", ui::Buttons::YesNoCancel,
                   [](const Candidate& c) { return c.text("RagioneSociale") + "\r\nE' la ditta cercata?"; }};
    struct Case {
        std::vector<Answer> answers;
        std::optional<long> taken;  // Codice
        // Yes and Cancel both end the walk at once: No then Cancel makes two questions, though
        // three candidates were found. Refusing all three ends with nothing taken, like Cancel.
        size_t asked;
    };
    const std::vector<Case> cases = {
        {{Answer::Yes}, 7, 1},
        {{Answer::No, Answer::No, Answer::Yes}, 2, 3},
        {{Answer::No, Answer::Cancel}, std::nullopt, 2},
        {{Answer::No, Answer::No, Answer::No}, std::nullopt, 3},
    };
    for (const Case& c : cases) {
        // Fresh dialogs for each case, so that the questions are counted from zero.
        testing_ui::ScriptedDialogs dialogs;
        for (Answer a : c.answers) dialogs.answer(a);
        const auto chosen = chooseCandidate(found, q);
        ASSERT_EQ(chosen.has_value(), c.taken.has_value());
        if (chosen) {
            EXPECT_EQ(chosen->value("Codice").toLong(), *c.taken);
        }
        ASSERT_EQ(dialogs.asked().size(), c.asked);
        EXPECT_EQ(dialogs.asked()[0].title, "Ricerca");
        EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Question);
        EXPECT_EQ(dialogs.asked()[0].buttons, ui::Buttons::YesNoCancel);
        EXPECT_EQ(dialogs.asked()[0].text, "D'A\r\nE' la ditta cercata?");
    }
    // With no candidates no box is raised at all; telling the user that nothing was found is left
    // to the caller.
    testing_ui::ScriptedDialogs none;
    EXPECT_FALSE(chooseCandidate({}, q).has_value());
    EXPECT_TRUE(none.asked().empty());
}

} // namespace
} // namespace framework
