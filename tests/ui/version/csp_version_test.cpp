// The version pane in the main window, against a server of the test on 127.0.0.1: for each kind of
// reply, what the start-up announces and what the Version tab then shows; the check box that asks to
// be told only once, kept across starts; the links; the pictures of the pane.
#include "app/lancement.hpp"
#include "foundation/preferences_dictionnaire.hpp"
#include "foundation/site_web.hpp"
#include "foundation/widgets/page_web.hpp"
#include "outils_test.hpp"
#include "tests/support/captures.hpp"
#include "tests/support/factices.hpp"
#include "tests/support/serveur_local.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/common/case_enregistrable.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/common/w_post_it.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/csp_partage_un.hpp"
#include "ui/shell/demarrage_fenetre.hpp"
#include "ui/shell/evenements_fenetre.hpp"
#include "ui/shell/registre_pages.hpp"
#include "ui/shell/w_main.hpp"
#include "ui/version/csp_version.hpp"
#include "ui/version/petites_fenetres.hpp"
#include "ui/version/w_serveur_web.hpp"

#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace veldarix;
using veldarix::test::quand_visible;
using veldarix::test::reponse_http;
using veldarix::test::serveur_local;

namespace {

const QString annonce = "Attention, ce logiciel n'est pas exécuté dans sa version la plus récente\u00A0!\n\n"
                        "Pour plus d'information, dirigez-vous vers l'onglet «\u00A0Version\u00A0»\u00A0!";

// Gives an address where nothing listens. Port 0 lets the system pick a free port; the number is
// read while the server still listens, and the server closes on return, so that a connection is
// refused instead of being left waiting.
QString racine_fermee() {
    QTcpServer ferme;
    ferme.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("http://127.0.0.1:%1/").arg(ferme.serverPort());
}

// The full interface started as the program starts it, with the preferences of an earlier run in the
// pass dictionary instead of a file; the splash's wait is cut short.
class demarrage {
  public:
    // Runs the launch to its end before returning, so the tests look at a finished start. The site
    // address and the launch stage are set first because the launch depends on them, and the
    // answer to the alert is prepared before the launch can raise one.
    demarrage(const QString& racine, std::int64_t ecran_initial = 0) {
        bibliotheque::definit_racine_site(racine);
        app::stade_lancement = app::enum_stade_lancement::avant;
        shell::application_fenetree::liaisons liaisons;
        // Runs during the launch and hands the pane the dictionary left by preferences_precedentes
        // or by the previous demarrage.
        liaisons.importe_preferences = [] {
            volet().import_export_parametres(contexte_parametres::init, direction_parametres::importe);
            return true;
        };
        liaisons.exporte_preferences = [] {};
        liaisons.detruit_preferences = [] {};
        liaisons.fin_boucle = [] {};
        application_ = std::make_unique<shell::application_fenetree>(liaisons);
        application_->ecran_initial = ecran_initial;
        // Must exist before the launch, which would otherwise stop at an alert that nobody
        // answers. The text is copied before the click that closes the alert; with no alert,
        // alerte stays empty.
        quand_visible reponse(w_alerte::instance(), [this] {
            alerte = w_alerte::instance().label_message_justifie_centre()->Text;
            QTest::mouseClick(w_alerte::instance().bt_un(), Qt::LeftButton);
        });
        application_->lancement_toutes_fonctions_en_tempo_apropos();
        shell::w_main::courante()->memo_numero_veldarix = transcription_partage::numero_codage_appli;
        application_->lancement_termine_toutes_fonctions();
    }
    // Plays the end of the program. The pane is exported while the main window still exists, since
    // volet() reaches it through that window; then the window goes before the application object.
    ~demarrage() {
        // What the next start reads back.
        preferences::dictionnaire_parametres.clear();
        volet().import_export_parametres(contexte_parametres::init, direction_parametres::exporte);
        delete shell::w_main::courante();
        application_.reset();
        // The stage and the site address are global and would otherwise carry over into the next
        // start.
        app::stade_lancement = app::enum_stade_lancement::avant;
        bibliotheque::definit_racine_site("http://127.0.0.1:9/");
    }

    static csp_version& volet() {
        auto* v = shell::w_main::courante()->page_de<csp_version>(shell::contenu::version);
        EXPECT_NE(v, nullptr);
        return *v;
    }
    static shell::w_main& fenetre() { return *shell::w_main::courante(); }
    // Read back from the application, since the launch may replace the value given to the
    // constructor.
    std::int64_t ecran_initial() const { return application_->ecran_initial; }

    QString alerte;

  private:
    std::unique_ptr<shell::application_fenetree> application_;
};

// What the Version tab shows: title, latest version, message, download link, advantages link.
struct vue_volet {
    QString titre;
    QString disponible;
    QString message;
    bool telecharger;
    bool avantages;
};

// isHidden tells whether the link itself was hidden, whatever the state of its parents, so the
// answer holds even while another tab is on show.
vue_volet vue(const csp_version& v) {
    return {v.label_titre()->text(), v.tf_version_disponible()->text(), v.label_message_disponible()->text(),
            !v.lien_telecharger()->isHidden(), !v.lien_les_avantages()->isHidden()};
}

// Must come before a demarrage, which reads the dictionary while it launches. Clearing first drops
// the keys of an earlier start. Values are kept as text: true becomes "True", 7.2 becomes "7.2".
void preferences_precedentes(bool une_fois, double derniere) {
    preferences::dictionnaire_parametres.clear();
    preferences::dictionnaire_parametres["version_cb_prevenir_une_fois"] = une_fois ? "True" : "False";
    preferences::dictionnaire_parametres["version_derniere_version_disponible_observee"] =
        QString::number(derniere);
}

class VoletVersion : public ::testing::Test {
  protected:
    // The pane must be registered before a window looks for it, as volet() expects a real
    // csp_version.
    void SetUp() override { enregistre_volet_version(); }
    void TearDown() override {
        shell::oublie_pages_enregistrees();
        preferences::dictionnaire_parametres.clear();
    }
};

const QString nouvelle = "Nouvelle version disponible !";
const QString versions = "Versions du logiciel";
const QString sans_connexion = "L'acquisition de cette information\nnécessite une connexion Internet !";
const QString a_jour = "La version en exécution est\nla version la plus récente !";

} // namespace

// Each case seeds the preferences, starts the program against one reply, then checks what the
// launch announced, what the tab shows and what was kept at the end. The running version is 6.1,
// so 7.2 is new and 6.1 is up to date.
TEST_F(VoletVersion, ChaqueReponseDonneSonAnnonceEtSonAffichage) {
    const struct {
        const char* nom;
        // A second space before the equals sign makes the text unreadable as a version, and status
        // 404 discards the body even though it says "version = 9"; both show "?" and keep the
        // earlier 7.
        QByteArray reponse;
        // With the box ticked, an announcement needs an earlier version seen and a newer one now:
        // 0 then 7.2 is silent, 7.2 then 7.2 is silent, 7.2 then 7.3 is announced.
        bool une_fois;
        double derniere_avant;
        bool annonce;
        // Follows the version read, announced or not: the silent case that goes from 0 to 7.2
        // still stores 7.2.
        double derniere_apres;
        QString titre;
        // The text received, without its line end but otherwise untouched: "7.5<b>x</b>" appears
        // with its tags, while the number remembered is 7.5.
        QString disponible;
        bool message_mise_a_jour;
        QString message;
        bool telecharger;
        bool avantages;
    } cas[] = {
        {"newer",
         reponse_http(200, "version = 7.2\r\n"),
         false,
         0,
         true,
         7.2,
         nouvelle,
         "7.2",
         true,
         {},
         true,
         true},
        {"current", reponse_http(200, "version = 6.1"), false, 0, false, 6.1, versions, "6.1", false, a_jour,
         false, false},
        {"malformed", reponse_http(200, "version  = 7.2"), false, 7, false, 7, versions, "?", false,
         sans_connexion, true, false},
        {"error page", reponse_http(404, "version = 9"), false, 7, false, 7, versions, "?", false,
         sans_connexion, true, false},
        {"once, first seen",
         reponse_http(200, "version = 7.2"),
         true,
         0,
         false,
         7.2,
         nouvelle,
         "7.2",
         true,
         {},
         true,
         true},
        {"once, seen before",
         reponse_http(200, "version = 7.2"),
         true,
         7.2,
         false,
         7.2,
         nouvelle,
         "7.2",
         true,
         {},
         true,
         true},
        {"once, newer than seen",
         reponse_http(200, "version = 7.3"),
         true,
         7.2,
         true,
         7.3,
         nouvelle,
         "7.3",
         true,
         {},
         true,
         true},
        {"shown as plain text",
         reponse_http(200, "version = 7.5<b>x</b>"),
         false,
         0,
         true,
         7.5,
         nouvelle,
         "7.5<b>x</b>",
         true,
         {},
         true,
         true},
    };
    // One server for all cases; its list of request lines grows over the starts and is checked at
    // the end.
    serveur_local serveur;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        serveur.par_defaut = {c.reponse};
        preferences_precedentes(c.une_fois, c.derniere_avant);
        {
            // The inner block ends with the destructor, whose export fills the dictionary read
            // after it.
            demarrage d(serveur.racine());
            EXPECT_EQ(d.alerte, c.annonce ? annonce : QString());
            // Over the welcome pane the announcement sends the way back to the Version tab.
            EXPECT_EQ(d.fenetre().contenu_courant, shell::contenu::accueil);
            if (c.annonce) {
                EXPECT_EQ(d.fenetre().contenu_onglet_precedent, shell::contenu::version);
            }
            EXPECT_EQ(d.volet().prevenir_version_web(), c.annonce);

            d.fenetre().montrer(shell::contenu::version, 0);
            const vue_volet v = vue(d.volet());
            EXPECT_EQ(v.titre, c.titre);
            EXPECT_EQ(v.disponible, c.disponible);
            if (c.message_mise_a_jour) {
                EXPECT_TRUE(v.message.startsWith("La mise à jour vers cette nouvelle version est gratuite et "
                                                 "recommandée."));
            } else {
                EXPECT_EQ(v.message, c.message);
            }
            EXPECT_EQ(v.telecharger, c.telecharger);
            EXPECT_EQ(v.avantages, c.avantages);
            EXPECT_FALSE(d.volet().lien_historique()->isHidden());
            EXPECT_EQ(d.volet().tf_version_executee()->text(), "6.1");
        }
        EXPECT_EQ(
            preferences::dictionnaire_parametres["version_derniere_version_disponible_observee"].toDouble(),
            c.derniere_apres);
        EXPECT_EQ(preferences::dictionnaire_parametres["version_cb_prevenir_une_fois"],
                  c.une_fois ? "True" : "False");
    }
    for (const QString& ligne : serveur.lignes_requete)
        EXPECT_EQ(ligne, "GET /serveur/version.html?cp=veldarix&plateforme=linux HTTP/1.1");
}

TEST_F(VoletVersion, UneNouvelleVersionAvecUnAutrePremierContenuOuvreLOngletVersion) {
    serveur_local serveur;
    serveur.par_defaut = {reponse_http(200, "version = 7.2")};
    preferences_precedentes(false, 0);
    // Started on a content other than the welcome pane, the program opens the Version tab instead
    // of raising the alert, and the initial screen itself is changed to match.
    demarrage d(serveur.racine(), shell::contenu::creer_un);
    EXPECT_TRUE(d.alerte.isEmpty());
    EXPECT_EQ(d.ecran_initial(), shell::contenu::version);
    EXPECT_EQ(d.fenetre().contenu_courant, shell::contenu::version);
    EXPECT_EQ(d.volet().label_titre()->text(), nouvelle);
    EXPECT_EQ(serveur.lignes_requete.size(), 1); // read once, at start-up
}

TEST_F(VoletVersion, LaCocheEstGardeeDUnDemarrageAuSuivant) {
    serveur_local serveur;
    serveur.par_defaut = {reponse_http(200, "version = 7.2")};
    preferences_precedentes(false, 0);
    {
        demarrage d(serveur.racine());
        EXPECT_EQ(d.alerte, annonce);
        // The tick is saved when the block ends, along with 7.2 as the version seen.
        QTest::mouseClick(d.volet().cb_prevenir_une_fois(), Qt::LeftButton);
    }
    {
        // Told once: the same version is not announced again.
        demarrage d(serveur.racine());
        EXPECT_TRUE(d.volet().cb_prevenir_une_fois()->isChecked());
        EXPECT_TRUE(d.alerte.isEmpty());
    }
    // 7.3 exceeds the remembered 7.2, so the ticked box does not keep it quiet.
    serveur.par_defaut = {reponse_http(200, "version = 7.3")};
    {
        demarrage d(serveur.racine());
        EXPECT_EQ(d.alerte, annonce);
    }
}

TEST_F(VoletVersion, SansReponseAvecLOngletVersionEnPremier) {
    preferences_precedentes(false, 6.5);
    serveur_local serveur;
    serveur.par_defaut = {reponse_http(200, "version = 7.2")};
    // The launch finds nothing listening, while the server above keeps its reply for the second
    // part of the test.
    demarrage d(racine_fermee(), shell::contenu::version);
    EXPECT_TRUE(d.alerte.isEmpty());
    // Shown first: the Internet message at once, without a second wait.
    EXPECT_EQ(d.fenetre().contenu_courant, shell::contenu::version);
    EXPECT_EQ(vue(d.volet()).message, sans_connexion);
    EXPECT_EQ(d.volet().etat().version_disponible_numerique, 0);

    // Left and shown again: the request goes out, with the window allowed.
    bibliotheque::definit_racine_site(serveur.racine());
    // The request is made when the tab is shown, so another content has to come in between.
    d.fenetre().montrer(shell::contenu::creer_un, 0);
    d.fenetre().montrer(shell::contenu::version, 0);
    EXPECT_EQ(serveur.lignes_requete.size(), 1);
    EXPECT_EQ(vue(d.volet()).titre, nouvelle);
    // Read once the interface is up: remembered, never announced.
    EXPECT_FALSE(d.volet().prevenir_version_web());
    EXPECT_EQ(d.volet().etat().derniere_version_disponible_observee, 7.2);

    // Once read, no further request.
    d.fenetre().montrer(shell::contenu::creer_un, 0);
    d.fenetre().montrer(shell::contenu::version, 0);
    EXPECT_EQ(serveur.lignes_requete.size(), 1);
}

TEST_F(VoletVersion, UneReponseLenteSurLOngletMontreLaFenetreAuCentre) {
    serveur_local serveur;
    preferences_precedentes(false, 0);
    // Without a reply at the launch the version is still unknown, so showing the tab below sends a
    // request to the slow server.
    demarrage d(racine_fermee());
    bibliotheque::definit_racine_site(serveur.racine());
    serveur.par_defaut = {reponse_http(200, "version = 7.2"), 1200};
    QPoint centre_fenetre;
    QSignalSpy affichages(&w_serveur_web::instance(), &w_serveur_web::affiche);
    // The position is taken at the moment of the signal, as the window may be gone when montrer
    // returns. The main window as context ends the connection with it; the w_serveur_web instance
    // is shared and could otherwise call a lambda whose variables no longer exist.
    QObject::connect(&w_serveur_web::instance(), &w_serveur_web::affiche, &d.fenetre(),
                     [&] { centre_fenetre = w_serveur_web::instance().frameGeometry().center(); });
    QElapsedTimer chrono;
    chrono.start();
    d.fenetre().montrer(shell::contenu::version, 0);
    EXPECT_LT(chrono.elapsed(), 2200);
    EXPECT_EQ(affichages.count(), 1);
    // Centred over the main window, within the rounding of the halves.
    const QPoint ecart = centre_fenetre - d.fenetre().frameGeometry().center();
    EXPECT_LE(std::abs(ecart.x()), 2);
    EXPECT_LE(std::abs(ecart.y()), 2);
    EXPECT_EQ(vue(d.volet()).titre, nouvelle);
}

// A state file handed over by a second start while the Version tab waits for a site that never answers:
// its question waits for the end of the request, which would otherwise resume under settings restored
// meanwhile. It comes in the first second, before the request's window makes anything modal.
TEST_F(VoletVersion, UnFichierDEtatRecuPendantLaRequeteAttendSaFin) {
    serveur_local serveur;
    preferences_precedentes(false, 0);
    demarrage d(racine_fermee());
    bibliotheque::definit_racine_site(serveur.racine());
    serveur.par_defaut = {reponse_http(200, "version = 7.2"), 0, true};
    QTemporaryDir dossier;
    const QString etat = dossier.filePath(QStringLiteral("etat.veldarix"));
    QFile fichier(etat);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly) && fichier.write("etat") > 0);
    fichier.close();

    bool requete_finie = false;
    // Three states: empty if the question never came, false if it came while montrer was still
    // running, true if it came afterwards.
    std::optional<bool> posee_apres_la_requete;
    essais::messages_factices messages;
    // Notes the moment of the question and answers "Annuler", so the small file is not restored.
    messages.sur_question = [&](const QString&) {
        posee_apres_la_requete = requete_finie;
        return QStringLiteral("Annuler");
    };
    installe_messages(&messages);
    shell::evenements_fenetre evenements;
    // montrer blocks until the request ends but keeps the event loop running, so this timer fires
    // in the middle of it. It has to be started before that call.
    QTimer::singleShot(100, &d.fenetre(), [&] { evenements.execute_fichier_etat(etat); });
    d.fenetre().montrer(shell::contenu::version, 0);
    requete_finie = true;
    EXPECT_EQ(serveur.lignes_requete.size(), 1);
    // The postponed question comes from the event loop, which qWaitFor keeps running for up to 10
    // seconds.
    const bool posee = QTest::qWaitFor([&] { return posee_apres_la_requete.has_value(); }, 10000);
    // Comes before the ASSERT, which leaves the test at once: messages is a local object and must
    // not stay installed after it.
    installe_messages(nullptr);
    ASSERT_TRUE(posee) << "the state file was never asked about";
    EXPECT_TRUE(*posee_apres_la_requete) << "asked inside the request";
}

TEST_F(VoletVersion, LesLiensOuvrentLesPagesDuSite) {
    QStringList ouvertes;
    // Takes the place of the browser and notes each address. It holds a reference to the local
    // list, so it is removed again before the test ends.
    bibliotheque::definit_ouvreur_adresse([&](const QUrl& adresse) {
        ouvertes << adresse.toString();
        return true;
    });
    preferences_precedentes(false, 0);
    serveur_local serveur;
    // A newer version is needed here, since the advantages link stays hidden without one.
    serveur.par_defaut = {reponse_http(200, "version = 7.2")};
    demarrage d(serveur.racine());
    d.fenetre().montrer(shell::contenu::version, 0);
    for (label_lien* lien :
         {d.volet().lien_historique(), d.volet().lien_les_avantages(), d.volet().lien_telecharger()})
        QTest::mouseClick(lien, Qt::LeftButton, {}, QPoint(5, 5));
    const QString racine = serveur.racine();
    EXPECT_EQ(ouvertes, QStringList({racine + "utiliser/historique.html?lg=fr",
                                     racine + "utiliser/historique.html?lg=fr",
                                     racine + "telecharger.html?lg=fr#veldarix"}));
    bibliotheque::definit_ouvreur_adresse({});
}

TEST_F(VoletVersion, UneEtapeDAutoformationParControle) {
    preferences_precedentes(false, 0);
    demarrage d(racine_fermee());
    const csp_version& v = d.volet();
    EXPECT_EQ(v.nombre_etapes(), 7);
    EXPECT_TRUE(v.messages_formation()[3].startsWith(
        "Ce champ détaille les conditions de la mise à jour vers la version la plus récente\u00A0:\r- "));
}

TEST_F(VoletVersion, Images) {
    const struct {
        const char* nom;
        QByteArray reponse;
    } cas[] = {
        {"csp_version_nouvelle", reponse_http(200, "version = 7.2")},
        {"csp_version_a_jour", reponse_http(200, "version = 6.1")},
        {"csp_version_sans_connexion", reponse_http(404, "")},
    };
    serveur_local serveur;
    // Saving a picture does not create its folder, so the folder has to be there first.
    QDir().mkpath(test::dossier_captures() + QStringLiteral("/version"));
    for (const auto& c : cas) {
        serveur.par_defaut = {c.reponse};
        preferences_precedentes(false, 0);
        demarrage d(serveur.racine(), shell::contenu::version);
        d.fenetre().montrer(shell::contenu::version, 0);
        QTest::qWait(20);
        EXPECT_TRUE(d.fenetre().grab().save(
            (test::dossier_captures() + QStringLiteral("/version/%1.png")).arg(c.nom)));
    }
}

TEST(PetitesFenetres, LesNotesDesVoletsOuvrentLaFenetreDeNote) {
    // No fixture registers the pane for this test, so the page created at the end depends on this
    // call too.
    installe_petites_fenetres();
    QCursor::setPos(300, 200);
    shell::csp_partage_un::w_post_it().montre("Caractères acceptables", 0);
    ASSERT_NE(w_post_it::existante(), nullptr);
    EXPECT_TRUE(w_post_it::existante()->isVisible());
    // The note opens relative to the cursor, 203 to the left and 2 above: from (300, 200) to (97,
    // 198).
    EXPECT_EQ(w_post_it::existante()->pos(), QPoint(300 - 203, 198));
    shell::csp_partage_un::w_post_it().ferme();
    EXPECT_EQ(w_post_it::existante(), nullptr);
    // Created without a parent, so the test has to delete it itself.
    auto* volet = dynamic_cast<csp_version*>(shell::cree_page(shell::contenu::version, nullptr));
    EXPECT_NE(volet, nullptr);
    delete volet;
    // There is no TearDown here to undo the registration.
    shell::oublie_pages_enregistrees();
}
