#include "foundation/interface_messages.hpp"
#include "server/evenements_serveur.hpp"
#include "server/restauration_etat.hpp"
#include "server/serveur_etat.hpp"

#include <QStringList>

#include <gtest/gtest.h>

using namespace veldarix;

using namespace veldarix::serveur;

namespace {

class messages_releves : public veldarix::interface_messages {
  public:
    void message(const QString&, const QString&, std::int64_t) override {}
    bool proposition_ok_annuler(const QString& texte, bool, const QString&, std::int64_t) override {
        questions << texte;
        return false;
    }
    bool proposition_oui_non(const QString&, bool, const QString&, std::int64_t) override { return false; }
    QString proposition_multi_boutons(const QString&, const QString&, const QString&, const QString&,
                                      const QString&) override {
        return {};
    }
    QString proposition_bouton_lien(const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    void bip(std::int64_t) override {}
    bool alerte_affichee() const override { return false; }
    QStringList questions;
};

} // namespace

TEST(RestaurationEtat, QuestionsByFileTypeAndWindow) {
    evenements_sans_interface evenements;
    installe_evenements(&evenements);
    evenements.definit_cadre(cadre_execution::autre); // the server only
    EXPECT_EQ(question_restauration_etat("/x/a.veldarix", true),
              QString::fromUtf8("Voulez-vous restaurer un état de Veldarix préalablement enregistré ?"));
    EXPECT_EQ(
        question_restauration_etat("/x/a.veldarix", false),
        QString::fromUtf8("Veldarix est actuellement lancé en mode serveur seul.\n\nVoulez-vous restaurer un "
                          "de ses états préalablement enregistré\u00A0?"));
    evenements.definit_cadre(cadre_execution::interface_complete);
    EXPECT_EQ(
        question_restauration_etat("/x/b.xml", false),
        QString::fromUtf8("Veldarix est actuellement en exécution masquée.\n\nLe fichier «\u00A0b.xml\u00A0» "
                          "semble mémoriser un état de Veldarix préalablement enregistré.\n\nVoulez-vous "
                          "tenter de restaurer cet état ?"));
    installe_evenements(nullptr);
}

TEST(RestaurationEtat, CancelRestoresNothing) {
    messages_releves messages;
    serveur_execute_fi_etat_avec_confirmation("/absent/a.veldarix", true, messages);
    EXPECT_EQ(messages.questions.size(), 1);
}
