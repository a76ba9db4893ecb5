// The call logger's demonstration folder: settings an exchange on COM2 can be read with, and
// the site's password beside the other programs' settings.
#include "programs/MakeDemoArchives/demo_barcharges.h"
#include "programs/MakeDemoArchives/demo_zidirurovo.h"
#include "programs/telephony_common/file_telefonia.h"
#include "programs/telephony_common/impostazioni.h"

#include "platform/files/files.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoZidirurovo, SettingsStateAndPassword) {
    testing_support::TempFolder folder;
    files::makeFolder(folder.path() / demo::kCartellaImpostazioni);
    folder.write(std::string(demo::kCartellaImpostazioni) + "/OSTRIVO.ini", "[GESTIONE_BAR]\nX=1");
    demo::writeZidirurovo(folder.path());
    const telefonia::Impostazioni s = telefonia::leggiImpostazioni(folder.path() / "Zidirurovo" / "ZIDIRUROVO.INI");
    EXPECT_EQ(telefonia::impostazioniPorta(s), "9600,N,8,1");
    EXPECT_EQ(s.indicePorta, 1);
    EXPECT_EQ(telefonia::fineRiga(s.c_fineriga), "\r\n");
    EXPECT_EQ(telefonia::leggiStato(folder.path() / "Zidirurovo" / "ZIDIRUROVO.CHK"), "OFF");
    EXPECT_EQ(folder.read(std::string(demo::kCartellaImpostazioni) + "/OSTRIVO.ini"),
              "[GESTIONE_BAR]\nX=1\n[ZIDIRUROVO]\nPASSWORD=centralino\n");
}

} // namespace
