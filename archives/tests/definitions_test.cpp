/*
 * Checks the declared table definitions in memory, without making a file. The tests hold the rules
 * other code relies on: distinct field names, widths on text fields only, lookup without regard to
 * case, and field orders shared between tables. Some comparisons are by position or by address, so
 * reordering fields or copying a definition breaks them.
 */
#include "archives/definitions.h"
#include "archives/hall_planner.h"

#include "platform/text/casefold.h"

#include <gtest/gtest.h>

#include <set>

using namespace archives;

TEST(Definitions, EveryTableHasDistinctNamedFields) {
    for (const auto& a : allArchives()) {
        ASSERT_FALSE(a.tables.empty()) << a.file;
        for (const db::TableDef* t : a.tables) {
            std::set<std::string> names;
            for (const auto& f : t->fields) {
                // The set holds upper-case names, so insert also reports two fields that differ
                // only in case as duplicates.
                EXPECT_TRUE(names.insert(text::upper(f.name)).second) << t->name << "." << f.name;
                // Works in both directions: a Text field must have a positive size, and a field of
                // another type must not.
                EXPECT_EQ(f.type == db::FieldType::Text, f.size > 0) << t->name << "." << f.name;
                EXPECT_LE(f.size, 255) << t->name << "." << f.name;
            }
        }
    }
}

TEST(Definitions, FilesAndTablesAreFoundWithoutRegardToCase) {
    ASSERT_NE(findArchive("scheda_cliente.MDB"), nullptr);
    // The address is compared, so the lookup must return the shared definition itself and not an
    // equal copy.
    EXPECT_EQ(findTable("FATTURE.mdb", "dettagliofattura"), &DettaglioFattura::def());
    EXPECT_EQ(findTable("Comuni.mdb", "CodiciVari"), &CodiciVari::def());
    EXPECT_EQ(findTable("Temporaneo.mdb", "Conto_Cliente"), &Conto_Cliente::def());
    // Sospesi is a defined table but does not belong to Fatture.mdb; the lookup stays within the
    // named file and gives null.
    EXPECT_EQ(findTable("Fatture.mdb", "Sospesi"), nullptr);
    EXPECT_EQ(findArchive("Nessuno.mdb"), nullptr);
    EXPECT_EQ(findArchive(file::SchedaStoricoClienti)->place, Place::History);
    EXPECT_TRUE(findArchive(file::Tessere)->optional);
}

TEST(Definitions, NamesKeepTheirAccents) {
    // The accented letter is the single byte E0, not a UTF-8 pair, so the definitions must be
    // compiled with that encoding of their names.
    EXPECT_STREQ(Ditta_Intestataria::Località, "Localit\xE0");
    EXPECT_STREQ(DitteAbituali::Localita, "Localita");
    // The literal is split because C and a are hexadecimal digits and would otherwise be taken
    // into the \xE0 escape.
    EXPECT_STREQ(Camere_Prenotazione::QuantitàCamere, "Quantit\xE0" "Camere");
    // Folding case does not fold accents, so the two spellings remain different field names.
    EXPECT_FALSE(text::equalsNoCase(Ditta_Intestataria::Località, DitteAbituali::Localita));
}

TEST(Definitions, DocumentTablesBeginWithTheDocumentKey) {
    const char* key[] = {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore"};
    // The five names are checked by position, so a field inserted ahead of them or between them
    // fails here.
    for (const db::TableDef* t : {&DettaglioFattura::def(), &ScorporoFattura::def(), &Incassi::def(),
                                  &Sospesi::def(), &Pagamenti::def()})
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(t->fields[i].name, key[i]) << t->name;
}

TEST(Definitions, TheCardCarriesTheRestaurantAccounts) {
    const auto& fields = Scheda_Cliente::def().fields;
    // False means either that the field is absent or that its type is not Integer.
    auto has = [&](const char* n) {
        for (const auto& f : fields)
            if (f.name == n) return f.type == db::FieldType::Integer;
        return false;
    };
    EXPECT_TRUE(has("Beverage"));
    EXPECT_TRUE(has("Food"));
    EXPECT_EQ(Note_Abituali::def().fields.size(), 4u);
}

// The planner's charge list carries a charge line of the outside customers' accounts, so the
// hand-over appends one into the other by field name.
TEST(Definitions, ThePlannerChargeListBeginsWithAChargeLine) {
    const auto& addebiti = SaleCongressi::Addebiti::def().fields;
    const auto& riga = Conto_Cliente::def().fields;
    // One field more than the charge line. Since the loop matches the leading positions, the extra
    // field must come last.
    ASSERT_EQ(addebiti.size(), riga.size() + 1);
    for (size_t i = 0; i < riga.size(); ++i) {
        EXPECT_EQ(addebiti[i].name, riga[i].name);
        EXPECT_EQ(addebiti[i].type, riga[i].type) << riga[i].name;
        EXPECT_EQ(addebiti[i].size, riga[i].size) << riga[i].name;
    }
    // The entries are pointers, so the archive must list the very definitions tabelle() gives, in
    // the same order.
    EXPECT_EQ(findArchive("hallplanner.mdb")->tables, SaleCongressi::tabelle());
}
