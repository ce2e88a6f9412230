// An installation whose fonts are checked for a while ends on a timer of its own, with its message in the
// alert dialog. When the user has an alert open at that moment, the open alert keeps its text and its
// answer, and the installation's message comes once it is closed.
#include "environnement_polices.hpp"

#include "fonts/installation_polices.hpp"
#include "tests/support/repondeur_alertes.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/messages_alerte.hpp"

#include <QPushButton>
#include <QTimer>

using namespace veldarix::polices_fonctions;

namespace veldarix::essais_polices {

class FinInstallationPendantAlerte : public EnvironnementPolices {};

TEST_F(FinInstallationPendantAlerte, LeMessageAttendLaFermetureDeLAlerte) {
    messages_alerte alertes;
    essais::rapport_polices_factice rapport(&alertes);
    ecrit_configuration({utilisateur()}); // nothing scans the computer folder: the check runs to its end
    installe_police("E25T24N", statut_ordinateur, rapport);
    ASSERT_TRUE(installation_en_cours().verification_en_attente);

    w_alerte& alerte = w_alerte::instance();
    const QString ouverte = QStringLiteral("Ouverte");
    QString texte_pendant;
    QTimer::singleShot(0, &alerte, [&] {
        // The check's last look comes while the alert is open.
        EXPECT_TRUE(test::attend([] { return !installation_en_cours().verification_en_attente; }));
        QCoreApplication::processEvents();
        texte_pendant = alerte.label_message_justifie_centre()->Text;
        alerte.bt_un()->click();
    });
    alerte.message(ouverte);
    EXPECT_EQ(texte_pendant.toStdString(), ouverte.toStdString()) << "the alert on screen was rebuilt";
    EXPECT_EQ(alerte.retour_operateur(), 1) << "the open alert did not end with its own OK";
    EXPECT_EQ(rapport.journal, QStringList{QStringLiteral("activer:0")});

    test::repondeur_alertes repondeur;
    EXPECT_TRUE(test::attend([&] { return !repondeur.vues.empty(); }))
        << "the installation's message is lost";
    EXPECT_EQ(repondeur.textes().join(u'|').toStdString(),
              texte_message_installation(0, 1, {}).toStdString());
}

} // namespace veldarix::essais_polices
