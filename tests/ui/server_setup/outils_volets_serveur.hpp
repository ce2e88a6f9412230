#pragma once
// What the window tests of the server set-up panes share: a main window whose contents 0, 1, 6 and 12
// are the real panes, with the server folder, the preferences folder, the file dialogs and the
// opening of addresses all kept inside a temporary folder; the answer to the next alert by the
// caption of its button; pictures in build/captures/server_setup/.

#include "foundation/preferences_emplacements.hpp"
#include "foundation/site_web.hpp"
#include "foundation/widgets/dialogues_fichiers.hpp"
#include "outils_symbologies.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/server_setup/cp_serveur_programmer.hpp"
#include "ui/server_setup/csp_serveur_parametrer.hpp"
#include "ui/server_setup/volets_serveur.hpp"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

namespace veldarix::test {

struct fenetre_serveur {
    QTemporaryDir racine;
    QStringList adresses;     // the addresses opened
    QString fichier_a_lire;   // what the open-file dialog answers (empty: cancelled)
    QString fichier_a_ecrire; // what the save dialog answers
    QString dossier_a_lire;   // what the folder dialog answers
    std::unique_ptr<fenetre_objectif> fenetre;

    fenetre_serveur() {
        qputenv("VELDARIX_SHARED_DIR", racine.filePath(QStringLiteral("partage")).toUtf8());
        QDir().mkpath(racine.filePath(QStringLiteral("partage")));
        preferences::definit_emplacements({racine.filePath(QStringLiteral("preferences")), {}});
        bibliotheque::definit_ouvreur_adresse([this](const QUrl& adresse) {
            adresses << adresse.toString();
            return true;
        });
        bibliotheque::interface_dialogues dialogues;
        dialogues.choisit_fichier_a_lire = [this](const bibliotheque::demande_dialogue&) {
            return fichier_a_lire;
        };
        dialogues.choisit_fichier_a_enregistrer = [this](const bibliotheque::demande_dialogue&) {
            return fichier_a_ecrire;
        };
        dialogues.choisit_dossier = [this](const bibliotheque::demande_dialogue&) { return dossier_a_lire; };
        bibliotheque::definit_interface_dialogues(dialogues);
        enregistre_volets_serveur();
        fenetre = std::make_unique<fenetre_objectif>();
    }
    ~fenetre_serveur() {
        fenetre.reset();
        bibliotheque::definit_interface_dialogues({});
        bibliotheque::definit_ouvreur_adresse({});
        preferences::definit_emplacements({});
        qunsetenv("VELDARIX_SHARED_DIR");
    }
    shell::w_main& w() { return fenetre->w(); }
    serveur_programmer::cp_serveur_programmer& programmer() {
        return *w().page_de<serveur_programmer::cp_serveur_programmer>(shell::contenu::serveur_programmer);
    }
    serveur_programmer::csp_serveur_parametrer& parametrer() {
        return *w().page_de<serveur_programmer::csp_serveur_parametrer>(shell::contenu::serveur_parametrer);
    }
    QString partage() const { return racine.filePath(QStringLiteral("partage")); }
};

// Answers the next alert with the button of that caption, keeping its texts and a picture of it; the
// alerts that follow it (as many as said) are answered with their first button. Each showing of the
// dialog counts, even when one alert follows another at once.
class alerte_repondue : public QObject {
  public:
    explicit alerte_repondue(QString bouton, QString capture_nom = {}, int suivantes = 0)
        : bouton_(std::move(bouton)), capture_(std::move(capture_nom)), restantes_(1 + suivantes) {
        w_alerte::instance().installEventFilter(this);
        minuterie_.setInterval(5);
        QObject::connect(&minuterie_, &QTimer::timeout, [this] { repond(); });
        minuterie_.start();
    }
    ~alerte_repondue() override { w_alerte::instance().removeEventFilter(this); }

    bool fait = false;
    QString texte;
    QString texte_long;
    QString titre;
    QStringList boutons;
    QString suivante; // the text of the last alert that followed

  protected:
    bool eventFilter(QObject*, QEvent* evenement) override {
        if (evenement->type() == QEvent::Show)
            ++apparitions_;
        return false;
    }

  private:
    void repond() {
        w_alerte& alerte = w_alerte::instance();
        if (apparitions_ <= traitees_ || !alerte.isVisible() || restantes_ <= 0)
            return;
        ++traitees_;
        if (--restantes_ <= 0)
            minuterie_.stop();
        if (fait) {
            suivante = alerte.label_message_justifie_centre()->Text;
            alerte.bt_un()->click();
            return;
        }
        fait = true;
        texte = alerte.label_message_justifie_centre()->Text;
        texte_long = alerte.ta_texte()->toPlainText();
        titre = alerte.label_titre()->text();
        for (QPushButton* b : {alerte.bt_un(), alerte.bt_deux(), alerte.bt_trois()}) {
            if (!b->isHidden())
                boutons << b->text();
        }
        if (!capture_.isEmpty())
            capture(alerte, capture_);
        for (QPushButton* b : {alerte.bt_un(), alerte.bt_deux(), alerte.bt_trois()}) {
            if (!b->isHidden() && b->text() == bouton_) {
                b->click();
                return;
            }
        }
        alerte.bt_un()->click();
    }

    QString bouton_;
    QString capture_;
    int restantes_;
    int apparitions_ = 0;
    int traitees_ = 0;
    QTimer minuterie_;
};

} // namespace veldarix::test
