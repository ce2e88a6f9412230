#pragma once
// What the server windows' tests share: private preferences and server folders, the web addresses and
// folders that the windows open (recorded, nothing is opened), the module state put back after each
// test, the windows' single instances ended, and the application object of the windowed program
// with its quit recorded.

#include "app/lancement.hpp"
#include "captures.hpp"
#include "foundation/preferences_emplacements.hpp"
#include "foundation/widgets/page_web.hpp"
#include "server/erreurs_serveur.hpp"
#include "server/evenements_serveur.hpp"
#include "server/serveur_etat.hpp"
#include "ui/server/evenements_fenetres.hpp"
#include "ui/server/w_serveur_documentation.hpp"
#include "ui/server/w_serveur_erreur_simple.hpp"
#include "ui/server/w_serveur_erreurs_liste.hpp"
#include "ui/server/w_serveur_seul.hpp"
#include "ui/shell/demarrage_fenetre.hpp"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace veldarix::test {

// Pictures the first widget of a kind as it appears (a pop-up menu, the alert), before a test's
// timer answers it: the show event comes synchronously inside the call that opens it.
template <class Fenetre> class cliche_a_l_apparition : public QObject {
  public:
    explicit cliche_a_l_apparition(QString nom) : nom_(std::move(nom)) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Show && !pris) {
            if (auto* fenetre = dynamic_cast<Fenetre*>(objet)) {
                pris = enregistre(*fenetre, nom_);
            }
        }
        return false;
    }
    bool pris = false;

  private:
    QString nom_;
};

// The folders that the desktop is asked to open.
struct gestionnaire_dossiers {
    QList<QUrl> ouverts;
};

// The application object of the windowed program, every effect recorded.
struct application_enregistree {
    QStringList effets;
    bool preferences_lues = true; // as when a preferences file was applied
    std::unique_ptr<shell::application_fenetree> app;
    application_enregistree() {
        shell::application_fenetree::liaisons l;
        l.importe_preferences = [this] {
            effets << QStringLiteral("importe");
            return preferences_lues;
        };
        l.exporte_preferences = [this] { effets << QStringLiteral("exporte"); };
        l.detruit_preferences = [] {};
        l.arrete_serveur = [this] { effets << QStringLiteral("arrete_serveur"); };
        l.fin_boucle = [this] { effets << QStringLiteral("fin_boucle"); };
        app = std::make_unique<shell::application_fenetree>(std::move(l));
    }
    bool quitte() const { return effets.contains(QStringLiteral("fin_boucle")); }
};

class EnvironnementServeur : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(prefs()));
        preferences::definit_emplacements({prefs(), partage.path()});
        qputenv("VELDARIX_SHARED_DIR", partage.path().toUtf8());
        bibliotheque::definit_ouvreur_adresse([this](const QUrl& adresse) {
            if (adresse.isLocalFile()) {
                dossiers.ouverts << adresse;
            } else {
                adresses << adresse.toString();
            }
            return true;
        });
        shell::installe_affichage_serveur(&affichage);
        serveur::installe_evenements(&evenements);
        remet_etat();
        app::lancement_reel = app::enum_lancement::serveur_seul;
    }
    void TearDown() override {
        for (QWidget* fenetre : QApplication::topLevelWidgets()) {
            if (fenetre->isVisible() && fenetre->isModal()) {
                fenetre->hide();
            }
        }
        if (w_serveur_erreurs_liste::existe()) {
            delete &w_serveur_erreurs_liste::instance();
        }
        if (w_serveur_erreur_simple::existe()) {
            delete &w_serveur_erreur_simple::instance();
        }
        if (w_serveur_documentation::existe()) {
            delete &w_serveur_documentation::instance();
        }
        if (w_serveur_seul::existe()) {
            delete &w_serveur_seul::instance();
        }
        serveur::installe_evenements(nullptr);
        shell::installe_affichage_serveur(nullptr);
        bibliotheque::definit_ouvreur_adresse({});
        preferences::definit_emplacements({});
        qunsetenv("VELDARIX_SHARED_DIR");
        remet_etat();
    }
    static void remet_etat() {
        serveur::serveur_en_erreur_bloquante = false;
        serveur::serveur_arret_scan_demande = false;
        serveur::serveur_rapport_type = serveur::enum_rapport_serveur::liste_decompte;
        serveur::serveur_nb_erreurs_gardees = 5;
        serveur::serveur_afficher_ligne_commande = 0;
        app::lancement_reel = app::enum_lancement::aucun;
        app::stade_lancement = app::enum_stade_lancement::avant;
        app::lancement_selon_preferences_operateur = app::enum_lancement::aucun;
    }
    QString prefs() const { return partage.filePath(QStringLiteral("prefs")); }
    QString fichier_prefs(const char* nom) const { return QDir(prefs()).filePath(QString::fromLatin1(nom)); }
    QString lit(const QString& chemin) const {
        QFile fichier(chemin);
        return fichier.open(QIODevice::ReadOnly) ? QString::fromUtf8(fichier.readAll()) : QString();
    }
    // A stamped entry deposited as the scanning would (report types 0 to 2).
    QString depose_erreur(const QString& message) {
        return serveur::serveur_erreur_contextualise_enregistre_si_necessaire(message);
    }

    QTemporaryDir partage;
    evenements_fenetres affichage;
    shell::evenements_fenetre evenements;
    gestionnaire_dossiers dossiers;
    QStringList adresses;
};

} // namespace veldarix::test
