#pragma once
// What the tests of the file transcription pane share: the main window with the pane in place of its
// stand-in (and test panes for the chooser, the options and the file creation pane, which record how the
// file panes lock them), Code 39 with its check character as the current symbology, file dialogs that
// answer the files the test names, an answerer of every alert, the controls driven from the keyboard and
// the mouse, and the pictures' folder.
#include "fichiers_essai.hpp"
#include "tests/support/options_factices.hpp"
#include "tests/support/repondeur_alertes.hpp"
#include "ui/common/jauge_thread.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/messages_alerte.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/file/csp_trans_fichier.hpp"
#include "ui/file/jobs/colonnes_supplementaires.hpp"
#include "ui/shell/captures.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/outils_shell.hpp"
#include "ui/shell/page_provisoire.hpp"
#include "ui/shell/registre_pages.hpp"
#include "ui/shell/verrou_volets_fichiers.hpp"

#include "foundation/widgets/dialogues_fichiers.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace veldarix::test {

// The chooser and the options as the file panes lock them; the options also give their summary.
class volet_verrou_essai : public shell::page_provisoire,
                           public shell::volet_verrouillable,
                           public shell::volet_objectif_options {
  public:
    volet_verrou_essai(std::int64_t contenu, QWidget* parent, std::vector<bool>& journal)
        : page_provisoire(contenu, parent), journal_(journal) {}
    void activer_interface(bool actif) override { journal_.push_back(actif); }
    bool label_sans_detail_visible() const override { return false; }
    QString mention_objectif_eol_saisi() const override { return {}; }
    QString mention_objectif_eol_ascii() const override { return resume_ascii; }
    QString mention_objectif_eol_syntaxe() const override { return {}; }
    QString popup_fins_ligne_etiquette() const override { return {}; }
    std::int64_t popup_isbn_index() const override { return 0; }

    // The summary given to the file transcription pane; a test may give a longer one.
    QString resume_ascii =
        QStringLiteral(u"Codage Code 39\nCaractère de contrôle ajouté\nFins de ligne : caractère "
                       u"ascii ou syntaxe spéciale §13 et §10");

  private:
    std::vector<bool>& journal_;
};

// The file creation pane, as far as the lock goes.
class volet_creation_essai : public shell::page_provisoire, public shell::volet_fichier {
  public:
    volet_creation_essai(QWidget* parent, QStringList& journal)
        : page_provisoire(5, parent), journal_(journal) {}
    void definir_interface_active(bool actif) override {
        journal_ << QStringLiteral("interface %1").arg(actif);
        interface_active_ = actif;
        shell::miroir_volets_fichiers(shell::contenu::trans_fichier, actif);
    }
    void desactiver_annuler() override { journal_ << QStringLiteral("annuler désactivé"); }

  private:
    QStringList& journal_;
};

class VoletFichier : public ::testing::Test {
  protected:
    VoletFichier() {
        // As in the windowed program: the alert dialog asks (the pane's gauge takes it when it is made).
        installe_messages(&messages_fenetre_);
        shell::enregistre_page(shell::contenu::objectif_codage,
                               [this](QWidget* p) { return new volet_verrou_essai(0, p, verrous_codage); });
        shell::enregistre_page(shell::contenu::objectif_options,
                               [this](QWidget* p) { return new volet_verrou_essai(1, p, verrous_options); });
        shell::enregistre_page(shell::contenu::trans_fichier,
                               [](QWidget* p) { return new csp_trans_fichier(p); });
        shell::enregistre_page(shell::contenu::creer_fichier,
                               [this](QWidget* p) { return new volet_creation_essai(p, journal_creation); });
        numero_avant_ = transcription_partage::numero_codage_appli;
        transcription_partage::numero_codage_appli = 3;
        options.controle = true;
        transcription_partage::enregistre_options_1D(&options);
        csp_partage_deux::detail_checksum = csp_partage_deux::detail_reel = csp_partage_deux::detail_legende =
            true;
        bibliotheque::interface_dialogues dialogues;
        dialogues.choisit_fichier_a_lire = [this](const bibliotheque::demande_dialogue&) {
            ++demandes_lecture;
            return a_lire;
        };
        dialogues.choisit_fichier_a_enregistrer = [this](const bibliotheque::demande_dialogue& d) {
            nom_propose = d.nom_propose;
            return a_enregistrer;
        };
        dialogues.choisit_dossier = [](const bibliotheque::demande_dialogue&) { return QString(); };
        dialogues.dossier_documents = [this] { return dossier.path(); };
        bibliotheque::definit_interface_dialogues(dialogues);
        w_alerte::instance().definir_bip([this](std::int64_t n) { bips += n; });
        principale = std::make_unique<fenetre_principale>();
        principale->w.montrer(shell::contenu::trans_fichier, 0);
        volet = principale->w.page_de<csp_trans_fichier>(shell::contenu::trans_fichier);
    }
    ~VoletFichier() override {
        principale.reset();
        w_alerte::instance().definir_bip({});
        bibliotheque::definit_interface_dialogues({});
        csp_partage_deux::detail_checksum = csp_partage_deux::detail_reel = csp_partage_deux::detail_legende =
            false;
        transcription_partage::enregistre_options_1D(nullptr);
        transcription_partage::numero_codage_appli = numero_avant_;
        shell::oublie_pages_enregistrees();
        installe_messages(nullptr);
    }

    template <class T = QWidget> T* controle(const char* nom) const {
        return volet->findChild<T*>(QString::fromLatin1(nom));
    }
    w_previsu_table& fenetre_previsu() const { return volet->previsualisation(); }

    // Selects a row of a pop-up from the keyboard, as a user who tabs to it and moves through it.
    void choisit(const char* popup, const QString& texte) const {
        auto* p = controle<QComboBox>(popup);
        ASSERT_NE(p->findText(texte), -1) << texte.toStdString();
        p->setFocus();
        QTest::keyClick(p, Qt::Key_Home);
        while (p->currentText() != texte)
            QTest::keyClick(p, Qt::Key_Down);
    }
    void coche(const char* nom, bool cochee) const {
        auto* c = controle<QAbstractButton>(nom);
        if (c->isChecked() != cochee) {
            c->setFocus();
            QTest::keyClick(c, Qt::Key_Space);
        }
    }
    void tape_colonne(const QString& numero) const {
        auto* champ = controle<QLineEdit>("tf_numero_colonne");
        champ->setFocus();
        champ->selectAll();
        QTest::keyClicks(champ, numero);
    }
    // The pane is back at rest, its worker gone.
    bool au_repos() const {
        return volet->stade() == stade_fichier::inactif && !volet->jt_transcrire().run_en_cours() &&
               volet->interface_active();
    }

    QTemporaryDir dossier;
    essais::options_factices options;
    std::vector<bool> verrous_codage;
    std::vector<bool> verrous_options;
    QStringList journal_creation;
    QString a_lire;
    QString a_enregistrer;
    QString nom_propose;
    int demandes_lecture = 0;
    std::int64_t bips = 0;
    repondeur_alertes alertes;
    std::unique_ptr<fenetre_principale> principale;
    csp_trans_fichier* volet = nullptr;

  private:
    messages_alerte messages_fenetre_;
    std::int64_t numero_avant_ = 1;
};

} // namespace veldarix::test
