// Work from outside (a state file handed over by another start, an error to show) that reaches the
// windows while a job locks the panes (the table preview offering its choices, the file creation
// running) waits for the job's end as it waits for an open dialog: nothing is asked or restored under
// the job, the pane keeps its settings, and once the job has ended the order is carried out.
#include "nom_de_cas.hpp"
#include "outils_fichier.hpp"
#include "server/evenements_serveur.hpp"
#include "ui/file/w_previsu_table.hpp"
#include "ui/shell/evenements_fenetre.hpp"

#include <QCheckBox>

#include <ostream>
#include <thread>

using namespace veldarix;

namespace {

class OrdreSousTravail;

// A job that locks the panes: how it starts and how the user ends it.
struct cas_travail {
    const char* nom;
    void (*commence)(OrdreSousTravail&);
    void (*termine)(OrdreSousTravail&);
};

// An order of another start, as the scanning thread hands it over, and the alert it brings.
struct cas_ordre {
    const char* nom;
    void (*envoie)(const QString& etat);
    const char* alerte; // the start of its text
};

struct cas_sous_travail {
    cas_travail travail;
    cas_ordre ordre;
};

void PrintTo(const cas_sous_travail& c, std::ostream* flux) {
    *flux << c.travail.nom << ' ' << c.ordre.nom;
}

class OrdreSousTravail : public test::VoletFichier, public ::testing::WithParamInterface<cas_sous_travail> {
  public:
    OrdreSousTravail() {
        serveur::installe_evenements(&evenements);
        alertes.choix = [](const test::repondeur_alertes::alerte& a) {
            return a.boutons.contains(QStringLiteral("Annuler")) ? QStringLiteral("Annuler")
                                                                 : QStringLiteral("OK");
        };
        etat = dossier.filePath(QStringLiteral("etat.veldarix"));
        test::ecrit_octets(etat, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><veldarix></veldarix>\n");
    }
    ~OrdreSousTravail() override { serveur::installe_evenements(nullptr); }

    // "Prévisualiser avec ce codage" ticked, a file chosen: the preview offers its choices.
    void ouvre_apercu() {
        coche("cb_previsualiser", true);
        a_lire = dossier.filePath(QStringLiteral("donnees.txt"));
        test::ecrit_octets(a_lire, "123\n456\n");
        QTest::mouseClick(controle("bt_transcrire"), Qt::LeftButton);
        ASSERT_TRUE(test::attend([&] { return fenetre_previsu().bt_transcrire_tout()->isVisible(); }));
    }
    void annule_apercu() { QTest::mouseClick(fenetre_previsu().bt_annuler(), Qt::LeftButton); }
    shell::volet_fichier& creation() const {
        return dynamic_cast<shell::volet_fichier&>(*principale->w.page(shell::contenu::creer_fichier));
    }

    shell::evenements_fenetre evenements;
    QString etat;
};

const cas_travail cas_travaux[] = {
    {"apercu_offert", [](OrdreSousTravail& t) { t.ouvre_apercu(); },
     [](OrdreSousTravail& t) { t.annule_apercu(); }},
    {"creation_en_cours", [](OrdreSousTravail& t) { t.creation().definir_interface_active(false); },
     [](OrdreSousTravail& t) { t.creation().definir_interface_active(true); }},
};

const cas_ordre cas_ordres[] = {
    {"etat", [](const QString& etat) { serveur::evenements().execute_fichier_etat(etat); }, "Veldarix est"},
    {"erreur", [](const QString&) { serveur::evenements().affiche_erreur(QStringLiteral("Sboum")); }, "boum"},
};

std::vector<cas_sous_travail> tous_les_cas() {
    std::vector<cas_sous_travail> cas;
    for (const cas_travail& t : cas_travaux)
        for (const cas_ordre& o : cas_ordres)
            cas.push_back({t, o});
    return cas;
}

} // namespace

TEST_P(OrdreSousTravail, CarriedOutOnceTheJobHasEnded) {
    GetParam().travail.commence(*this);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(volet->interface_active()) << "no job locks the panes";
    alertes.vues.clear(); // what the job itself said
    const bool previsualiser = controle<QCheckBox>("cb_previsualiser")->isChecked();

    std::thread scrutation([&] { GetParam().ordre.envoie(etat); });
    scrutation.join();
    // The main thread's next turn of its events takes the order.
    QCoreApplication::processEvents();
    EXPECT_EQ(alertes.textes().join(u'|').toStdString(), "") << "asked or shown under the job";
    EXPECT_EQ(controle<QCheckBox>("cb_previsualiser")->isChecked(), previsualiser);
    EXPECT_FALSE(volet->interface_active()) << "the job was ended under the user";

    GetParam().travail.termine(*this);
    ASSERT_TRUE(test::attend([&] { return !alertes.vues.empty(); })) << "the order was lost";
    EXPECT_TRUE(alertes.textes().front().startsWith(QString::fromUtf8(GetParam().ordre.alerte)))
        << alertes.textes().front().toStdString();
    EXPECT_EQ(alertes.vues.size(), 1u);
    EXPECT_TRUE(volet->interface_active());
}

INSTANTIATE_TEST_SUITE_P(Cas, OrdreSousTravail, ::testing::ValuesIn(tous_les_cas()), nom_de_cas{});
