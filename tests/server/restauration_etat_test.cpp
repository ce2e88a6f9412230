/*
 * Checks the wording of the question asked before a saved state is restored, which depends on the
 * file's extension, a flag and the installed execution frame, then checks that a cancelled
 * question leads to no further message.
 */
#include "server/evenements_serveur.hpp"
#include "server/restauration_etat.hpp"
#include "server/serveur_etat.hpp"
#include "tests/support/factices.hpp"

#include <gtest/gtest.h>

using namespace veldarix;

using namespace veldarix::serveur;

TEST(RestaurationEtat, QuestionsByFileTypeAndWindow) {
    evenements_sans_interface evenements;
    installe_evenements(&evenements);
    evenements.definit_cadre(cadre_execution::autre); // the server only
    // With true, the text says nothing of how the program is running, although the frame is
    // already set.
    EXPECT_EQ(question_restauration_etat("/x/a.veldarix", true),
              QString::fromUtf8("Voulez-vous restaurer un état de Veldarix préalablement enregistré ?"));
    EXPECT_EQ(
        question_restauration_etat("/x/a.veldarix", false),
        QString::fromUtf8("Veldarix est actuellement lancé en mode serveur seul.\n\nVoulez-vous restaurer un "
                          "de ses états préalablement enregistré\u00A0?"));
    // Frame and extension both change here: the .xml name gives the more cautious wording, which
    // quotes b.xml without its folder.
    evenements.definit_cadre(cadre_execution::interface_complete);
    EXPECT_EQ(
        question_restauration_etat("/x/b.xml", false),
        QString::fromUtf8("Veldarix est actuellement en exécution masquée.\n\nLe fichier «\u00A0b.xml\u00A0» "
                          "semble mémoriser un état de Veldarix préalablement enregistré.\n\nVoulez-vous "
                          "tenter de restaurer cet état ?"));
    // The installed object is local to this test, so it is uninstalled before it goes out of
    // scope.
    installe_evenements(nullptr);
}

TEST(RestaurationEtat, CancelRestoresNothing) {
    essais::messages_factices messages; // no answer set: the question takes its default, Cancel
    serveur_execute_fi_etat_avec_confirmation("/absent/a.veldarix", true, messages);
    // The one message is the question itself; anything shown after the cancel would make it two.
    EXPECT_EQ(messages.montres.size(), 1);
}
