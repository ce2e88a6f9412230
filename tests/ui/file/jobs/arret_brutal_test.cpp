// A file transcription killed in the middle of its job (SIGKILL, no clean-up at all) leaves nothing
// half-written under the name chosen for its result: an earlier file of that name stays whole.
#include "fichiers_essai.hpp"
#include "tests/support/impression_qt.hpp"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace veldarix;

TEST(ArretBrutal, TranscriptionTueeEnCoursDeTravail) {
    QTemporaryDir dossier;
    const QString entree = dossier.filePath("donnees.csv");
    QByteArray donnees;
    for (int i = 0; i < 20000; ++i)
        donnees += "L" + QByteArray::number(i) + ";CODE" + QByteArray::number(i) + "\n";
    donnees += "L;refus\n"; // the job stops to ask about this one
    test::ecrit_octets(entree, donnees);
    const QString sortie = dossier.filePath("resultat.csv");
    test::ecrit_octets(sortie, "ancien");

    test::enfant_travail enfant({"transcription", sortie, entree});
    ASSERT_TRUE(enfant.attend_question());
    // Mid-job: the records written so far are in a temporary file beside the result.
    const QStringList pendant = test::noms_dans(dossier.path());
    ASSERT_EQ(pendant.size(), 3) << pendant.join(" ").toStdString();
    enfant.tue();

    EXPECT_EQ(test::octets(sortie), "ancien");
    const QStringList apres = test::noms_dans(dossier.path());
    EXPECT_TRUE(apres.contains("donnees.csv"));
    EXPECT_TRUE(apres.contains("resultat.csv"));
}
