// The path texts for client programmers, and the result file named as the server names it.

#include "ui/server_setup/exemples/chemins_clients.hpp"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace veldarix::serveur_programmer;

namespace {

// The title ends with a no-break space, a colon and a plain space, then one empty line comes
// before the path, which is given as it stands.
TEST(CheminsClients, APathWithoutSpacesFollowsItsTitle) {
    EXPECT_EQ(texte_chemin(sorte_chemin::fichier, "/tmp/a.txt"),
              u"Chemin du fichier sélectionné\u00A0: \n\n/tmp/a.txt");
}

TEST(CheminsClients, APathWithSpacesIsGivenQuotedAndWithBackslashes) {
    EXPECT_EQ(
        texte_chemin(sorte_chemin::dossier, "/tmp/mon dossier"),
        u"Chemin du dossier sélectionné, protégé en totalité par des guillemets car il comporte un ou "
        u"plusieurs "
        u"caractères espaces\u00A0:\n\n\"/tmp/mon dossier\"\n\nou, autre solution, espaces protegés par des "
        u"barres obliques inverses\u00A0:\n\n/tmp/mon\\ dossier");
}

TEST(CheminsClients, SomeKindsAddTheirNote) {
    EXPECT_TRUE(texte_chemin(sorte_chemin::resultat, "/r/Result_1.txt")
                    .endsWith(u"/r/Result_1.txt\n\nAttention, ce chemin dépend du numéro de process-client "
                              u"actuellement saisi\u00A0!"));
    EXPECT_TRUE(texte_chemin(sorte_chemin::exe, "/usr/bin/veldarix")
                    .startsWith(u"Chemin actuel du fichier exécutable"));
    EXPECT_FALSE(texte_chemin(sorte_chemin::exe, "/usr/bin/veldarix").contains(u".app"));
    EXPECT_TRUE(texte_chemin(sorte_chemin::principal, "/p").endsWith(u"»\u00A0: \n\n/p"));
}

TEST(CheminsClients, TheResultFileIsNamedByTheNumbersValue) {
    QTemporaryDir partage;
    // The server's folders are looked for under this variable, so the test works in a temporary
    // folder and not in the machine's real shared one.
    qputenv("VELDARIX_SHARED_DIR", partage.path().toUtf8());
    const QString resultats = chemin_du_serveur(sorte_chemin::resultats, {});
    // The typed text is read as a number before the name is made: "007" gives 7, hence
    // Result_7.txt.
    EXPECT_EQ(chemin_du_serveur(sorte_chemin::resultat, "007"), QDir(resultats).filePath("Result_7.txt"));
    EXPECT_EQ(chemin_du_serveur(sorte_chemin::resultat, "12"), QDir(resultats).filePath("Result_12.txt"));
    EXPECT_TRUE(resultats.startsWith(chemin_du_serveur(sorte_chemin::principal, {})));
    // The temporary folder started empty, so asking for the paths is what created this one.
    EXPECT_TRUE(QDir(chemin_du_serveur(sorte_chemin::instructions, {})).exists());
    qunsetenv("VELDARIX_SHARED_DIR");
}

} // namespace
