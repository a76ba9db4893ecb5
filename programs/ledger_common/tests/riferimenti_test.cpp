/*
 * Drives the mapping editor through its widgets against small archives and checks both what the
 * form shows and what ends up in Riferimenti.mdb. The fixture writes the source tables before a
 * form is opened, because attiva() seeds a kind that has no rows from them. From there a test
 * confirms a code and uses button 0 to register, 1 to print and 2 to delete. Messages land in the
 * scripted dialogs, whose texts are checked too.
 */
#include "programs/ledger_common/m_riferimenti.h"
#include "programs/ledger_common/riferimenti.h"

#include "framework/filtered/layout.h"
#include "framework/filtered/stampa_form.h"
#include "platform/files/files.h"
#include "platform/text/vb.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/modal_clerk.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace ledger;
using Strings = std::vector<std::string>;

class Mappe : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        state.NumeroHotel = 1;
        state.CodiceAssistenza = " ";
        state.forms.sistema = sistemaLedger();
        // Codes 2 and 11 sit in groups headed by other codes and 20 belongs to hotel 2, so with
        // NumeroHotel 1 the seeding must keep 1 and 10, the rows whose Codice equals
        // GruppoFatturazione.
        archives.add("VociFattura.mdb", "VociFattura", {"NumeroHotel", "Codice", "GruppoFatturazione", "Descrizione"},
                     {{1, 1, 1, "Pernottamento"},
                      {1, 2, 1, "Supplemento"},
                      {1, 10, 10, "Bar dell'albergo e sala colazioni"},
                      {1, 11, 10, "Caff\xe8"},
                      {2, 20, 20, "Altro albergo"}});
        archives.add("CodiciIva.mdb", "CodiciIva", {"NumeroHotel", "Codice", "Descrizione", "Valore"},
                     {{1, 10, "Iva 10%", 10}, {1, 22, "Iva 22%", 22}, {1, 4, "Esente d'iva", 0}});
        archives.add("CodiciVari.mdb", "CodiciVari", {"NumeroHotel", "Tipo", "Sigla", "Descrizione"},
                     {{1, 4, "CON  ", "Contanti"}, {1, 4, "CC", "Carta di credito"}, {1, 7, "ANNA", "Anna"}});
        CreaRiferimenti(folder.path());
    }
    // The right trim drops the blank reference column, so a row without a reference compares as
    // its code and description alone.
    Strings righe(MRiferimenti& m) {
        Strings r;
        for (int i = 0; i < m.List1->count(); ++i) r.push_back(text::RTrim(m.List1->item(i)));
        return r;
    }
    // Each row becomes one string with its columns joined by a blank, so a one-blank reference
    // shows as two blanks at the end. Originale sorts as text: 10, 22, 4.
    Strings tabella() {
        return archives.rowsAsText("Riferimenti.mdb", "SELECT * FROM Riferimenti ORDER BY TipoCodice, Originale",
                                   {"TipoCodice", "Originale", "Descrizione", "Riferimento"});
    }
    void codice(MRiferimenti& m, const std::string& c) {
        m.Text1(0).setValue(c);
        m.invioCodice();
    }

    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
};

TEST_F(Mappe, EachKindIsSeededFromItsOwnTableOnItsFirstOpening) {
    struct Caso {
        int tipo;
        std::string cornice;
        Strings righe;
    };
    // The cut to 30 comes before the normalising: "Bar dell'albergo e sala colazi" is 30
    // characters, and losing its apostrophe leaves 29. In the other order the expected text would
    // end in COLAZIO.
    const std::vector<Caso> casi = {
        {kCausali,
         "Scheda Causali Contabili ",
         {"F           Fattura", "FA          Fattura di Accredito", "R           Ricevuta",
          "RA          Ricevuta di Accredito"}},
        // Only the heads of the invoicing groups of hotel 1, cut to 30 and normalised.
        {kContropartite, "Scheda ControPartite ", {"1           PERNOTTAMENTO", "10          BAR DELLALBERGO E SALA COLAZI"}},
        {kCodiciIva, "Scheda Codici IVA ", {"10          IVA 10%", "22          IVA 22%", "4           ESENTE DIVA"}},
        {kFormePagamento, "Scheda Forme di Pagamento ", {"CC          CARTA DI CREDITO", "CON         CONTANTI"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        MRiferimenti m(c.tipo, state, folder.path());
        m.attiva();
        EXPECT_EQ(ui::cp(m.Frame1->title()), c.cornice);
        EXPECT_EQ(righe(m), c.righe);
        EXPECT_EQ(text::RTrim(ui::cp(m.Label1(3).text())), "Sigla       Descrizione                    Rifer.");
    }
    // The seed rows carry a blank reference, the descriptions of kind 1 as written.
    EXPECT_EQ(tabella().front(), "1 F Fattura  ");
    EXPECT_EQ(dialogs.texts().size(), 0u);
}

TEST_F(Mappe, RegisteringAnExistingCodeChangesItsRowAndAddsNone) {
    MRiferimenti m(kCodiciIva, state, folder.path());
    m.attiva();
    codice(m, "22");
    EXPECT_EQ(ui::cp(m.Label1(2).text()), "IVA 22%");
    // The seeded row is found, so the box shows its stored reference of one blank; after the
    // deletion further down no row is found and the box is really empty.
    EXPECT_EQ(m.Text1(1).value(), " ");
    m.Text1(1).setValue("v22'a");
    m.invioRiferimento();
    EXPECT_EQ(m.Text1(1).value(), "V22A");
    m.Tasto_Click(0);
    codice(m, " 22");
    m.Text1(1).setValue("V23");
    m.Tasto_Click(0);
    EXPECT_EQ(tabella(), (Strings{"3 10 IVA 10%  ", "3 22 IVA 22% V23", "3 4 ESENTE DIVA  "}));
    EXPECT_EQ(righe(m), (Strings{"22          IVA 22%                        V23", "4           ESENTE DIVA"}))
        << "the list starts at the stored code";

    // An unmapped VAT code shows its table's description and an empty reference.
    codice(m, "22");
    EXPECT_EQ(m.Text1(1).value(), "V23");
    // Deletes the row of the code in the box, so the next look-up falls back to CodiciIva, whose
    // description keeps its small letters.
    m.Tasto_Click(2);
    codice(m, "22");
    EXPECT_EQ(ui::cp(m.Label1(2).text()), "Iva 22%");
    EXPECT_EQ(m.Text1(1).value(), "");
    // A click on a row takes its code.
    m.attiva();
    // Opening again lists the kind from its first code, where the list above began at 22; row 0 is
    // therefore 10.
    m.clickRiga(0);
    EXPECT_EQ(m.Text1(0).value(), "10");
    EXPECT_EQ(ui::cp(m.Label1(2).text()), "IVA 10%");
}

// The case of the label tells which table answered: CONTANTI comes from the seeded mapping,
// Contanti from CodiciVari once that mapping is deleted. The code typed as "con" must find CON as
// well.
TEST_F(Mappe, AnUnmappedPaymentFormShowsItsOwnDescription) {
    MRiferimenti m(kFormePagamento, state, folder.path());
    m.attiva();
    codice(m, "con");
    EXPECT_EQ(ui::cp(m.Label1(2).text()), "CONTANTI");
    m.Tasto_Click(2);
    codice(m, "CON");
    EXPECT_EQ(ui::cp(m.Label1(2).text()), "Contanti") << "the blanks after the form's code do not count";
    // A code nobody knows keeps the description shown before.
    codice(m, "XYZ");
    EXPECT_EQ(ui::cp(m.Label1(2).text()), "Contanti");
    EXPECT_EQ(m.Text1(1).value(), "");
}

// Seeding depends on the kind having no rows, not on a mark left by the first opening: with the
// four causali deleted, a new form brings all four back.
TEST_F(Mappe, AKindEmptiedIsSeededAgainAtTheNextOpening) {
    {
        MRiferimenti m(kCausali, state, folder.path());
        m.attiva();
        for (const char* c : {"F", "FA", "R", "RA"}) {
            codice(m, c);
            m.Tasto_Click(2);
        }
        EXPECT_TRUE(tabella().empty());
        m.Tasto_Click(2);  // nothing left: nothing happens
    }
    MRiferimenti m(kCausali, state, folder.path());
    m.attiva();
    EXPECT_EQ(righe(m).size(), 4u);
    EXPECT_EQ(tabella().size(), 4u);
}

TEST_F(Mappe, TheEditorAsTheClerkSeesIt) {
    MRiferimenti m(kContropartite, state, folder.path());
    // hasFocus() holds only in the active window, so the form has to be shown active before the
    // focus checks mean anything.
    testing_ui::showActive(m);
    testing_ui::settle();
    EXPECT_TRUE(m.Text1(0).hasFocus());
    codice(m, "1");
    m.Text1(1).setValue("7010");
    m.Tasto_Click(0);
    EXPECT_TRUE(m.Text1(0).hasFocus());
    codice(m, "10");
    testing_ui::saveScreenshot(m, "LedgerFeed_MRiferimenti");
    EXPECT_TRUE(m.Text1(1).hasFocus());
}

TEST_F(Mappe, StampaPreviewsTheShippedListOfEveryKind) {
    const std::filesystem::path stp = testing_support::sourceDir() / "programs/ledger_common/install/Riferimenti.stp";
    const framework::filtered::Layout l = framework::filtered::readLayout(stp);
    EXPECT_TRUE(l.warnings.empty());
    EXPECT_EQ(l.header.Database, "Riferimenti.mdb");
    EXPECT_EQ(l.header.Tabella, "Riferimenti");
    for (const auto& c : l.columns)
        EXPECT_TRUE(std::ranges::any_of(riferimentiDef().fields, [&](const db::FieldDef& f) { return f.name == c.Campo; }))
            << c.Campo;
    folder.write("Riferimenti.stp", files::readFile(stp));
    testing_support::ScopedEnv station("PCLocal", "1");
    // A row of kind 3 goes in before the form opens for kind 1, so the report can prove that it
    // covers both: "Fattura di Accredito" comes from the seeding, V22 from here.
    registraRiferimento(folder.path(), kCodiciIva, "22", "IVA 22%", "V22");
    MRiferimenti m(kCausali, state, folder.path());
    testing_ui::showActive(m);
    bool previewed = false;
    framework::filtered::Stampa::setPreviewHook([&](ui::Form&) { previewed = true; });
    // The clerk has to be in place before button 1 is clicked, since it works the modal window
    // while that click is still running.
    testing_ui::ModalClerk<framework::filtered::Stampa> clerk([&](framework::filtered::Stampa& f) {
        EXPECT_EQ(f.caption(), "Stampa - Riferimenti");
        f.Combo1(0).setCurrentIndex(f.Combo1(0).findText("TipoCodice"));
        f.Combo2(0).setCurrentIndex(f.Combo2(0).findText(" superiore a "));
        f.Text1(0).setValue("0");
        f.Combo1(8).setCurrentIndex(f.Combo1(8).findText("Originale"));
        f.Tasto_Click(2);
        f.Tasto_Click(1);
    });
    m.Tasto_Click(1);
    // The hook is static and refers to the local `previewed`, so it has to be taken off before the
    // test returns.
    framework::filtered::Stampa::setPreviewHook(nullptr);
    EXPECT_EQ(state.NomeStampa, "Riferimenti");
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(dialogs.texts().empty()) << dialogs.texts().front();
    const std::string report = folder.read("fd1");
    EXPECT_NE(report.find("Fattura di Accredito"), std::string::npos) << report;
    EXPECT_NE(report.find("V22"), std::string::npos) << report;
}

// The failure must be told inside attiva() and not thrown out of it: the form stays usable, with
// no rows and exactly one message.
TEST_F(Mappe, AMissingSourceTableIsToldAndTheListStaysEmpty) {
    std::filesystem::remove(folder.path() / "VociFattura.mdb");
    MRiferimenti m(kContropartite, state, folder.path());
    m.attiva();
    EXPECT_EQ(m.List1->count(), 0);
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_NE(dialogs.texts()[0].find("VociFattura.mdb"), std::string::npos) << dialogs.texts()[0];
}

} // namespace
