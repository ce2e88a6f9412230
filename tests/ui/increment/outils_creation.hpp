#pragma once
// What the tests of the pane of incremented barcodes share: the main window with the pane in place of its
// stand-in, the real file transcription pane beside it (the two lock each other), test panes for the
// chooser and the options (which record how they are locked and give the objective), Code 39 with its
// check character as the current symbology, a save dialog that answers the file the test names, the
// answerer of every alert, and the controls driven from the keyboard and the mouse.
#include "ui/common/messages_alerte.hpp"
#include "ui/file/outils_fichier.hpp"
#include "ui/increment/csp_creer_fichier.hpp"

namespace veldarix::test {

class volet_options_essai : public volet_verrou_essai {
  public:
    using volet_verrou_essai::volet_verrou_essai;
    QString mention_objectif_eol_syntaxe() const override { return resume_syntaxe; }

    // The summary given to the file creation pane; a test may give a longer one.
    QString resume_syntaxe = QStringLiteral(u"Codage Code 39\nCaractère de contrôle ajouté\nFins de ligne : "
                                            u"syntaxe spéciale §13 et §10");
};

class VoletCreation : public ::testing::Test {
  protected:
    VoletCreation() {
        // As in the windowed program: the alert dialog asks (the pane's gauge takes it when it is made).
        installe_messages(&messages_fenetre_);
        shell::enregistre_page(shell::contenu::objectif_codage,
                               [this](QWidget* p) { return new volet_verrou_essai(0, p, verrous_codage); });
        shell::enregistre_page(shell::contenu::objectif_options,
                               [this](QWidget* p) { return new volet_options_essai(1, p, verrous_options); });
        shell::enregistre_page(shell::contenu::trans_fichier,
                               [](QWidget* p) { return new csp_trans_fichier(p); });
        shell::enregistre_page(shell::contenu::creer_fichier,
                               [](QWidget* p) { return new csp_creer_fichier(p); });
        numero_avant_ = transcription_partage::numero_codage_appli;
        transcription_partage::numero_codage_appli = 3;
        options.controle = true;
        transcription_partage::enregistre_options_1D(&options);
        csp_partage_deux::detail_checksum = csp_partage_deux::detail_reel = csp_partage_deux::detail_legende =
            true;
        bibliotheque::interface_dialogues dialogues;
        dialogues.choisit_fichier_a_lire = [](const bibliotheque::demande_dialogue&) { return QString(); };
        dialogues.choisit_fichier_a_enregistrer = [this](const bibliotheque::demande_dialogue& d) {
            ++demandes_enregistrement;
            nom_propose = d.nom_propose;
            return a_enregistrer;
        };
        dialogues.choisit_dossier = [](const bibliotheque::demande_dialogue&) { return QString(); };
        dialogues.dossier_documents = [this] { return dossier.path(); };
        bibliotheque::definit_interface_dialogues(dialogues);
        w_alerte::instance().definir_bip([this](std::int64_t n) { bips += n; });
        ouvre_fenetre();
    }
    ~VoletCreation() override {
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

    // A new main window showing the pane (as after a start of the program).
    void ouvre_fenetre() {
        principale.reset();
        principale = std::make_unique<fenetre_principale>();
        principale->w.montrer(shell::contenu::creer_fichier, 0);
        volet = principale->w.page_de<csp_creer_fichier>(shell::contenu::creer_fichier);
        ASSERT_NE(volet, nullptr);
    }

    template <class T = QWidget> T* controle(const char* nom) const {
        return volet->findChild<T*>(QString::fromLatin1(nom));
    }
    QString texte(const char* champ) const { return controle<QLineEdit>(champ)->text(); }

    // Types into a field as a user who clicks in it, selects all and types.
    void tape(const char* champ, const QString& texte) const {
        auto* c = controle<QLineEdit>(champ);
        QTest::mouseClick(c, Qt::LeftButton);
        c->selectAll();
        if (texte.isEmpty())
            QTest::keyClick(c, Qt::Key_Delete);
        QTest::keyClicks(c, texte);
    }
    // Empties a field with the keyboard (a number field puts its text back).
    void efface(const char* champ) const {
        auto* c = controle<QLineEdit>(champ);
        QTest::mouseClick(c, Qt::LeftButton);
        c->selectAll();
        QTest::keyClick(c, Qt::Key_Backspace);
    }
    // Selects a row of a pop-up from the keyboard.
    void choisit(const char* popup, const QString& texte) const {
        auto* p = controle<QComboBox>(popup);
        ASSERT_NE(p->findText(texte), -1) << texte.toStdString();
        p->setFocus();
        QTest::keyClick(p, Qt::Key_Home);
        while (p->currentText() != texte)
            QTest::keyClick(p, Qt::Key_Down);
    }
    // The line end, from the pane's own menu.
    void choisit_fin_ligne(const QString& texte) const {
        choix_menu choix(texte);
        QTest::mouseClick(controle("popup_fin_ligne"), Qt::LeftButton);
        EXPECT_TRUE(choix.trouve) << texte.toStdString();
    }
    void coche(const char* nom, bool cochee) const {
        auto* c = controle<QAbstractButton>(nom);
        if (c->isChecked() != cochee)
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
    }
    // Switches the extra columns to exactly those asked, through the button's menu.
    void colonnes(bool checksum, bool reel, bool legende) const {
        const std::pair<bool, const char*> voulues[] = {{checksum, "caractère de contrôle"},
                                                        {reel, "information réellement codée"},
                                                        {legende, "légende"}};
        const csp_partage_deux::colonnes& choix = volet->colonnes_choisies();
        const bool actuelles[] = {choix.checksum, choix.reel, choix.legende};
        for (std::size_t i = 0; i < 3; ++i)
            if (voulues[i].first != actuelles[i]) {
                choix_menu menu(QString::fromUtf8(voulues[i].second));
                QTest::mouseClick(controle("bt_colonnes_a_ajouter"), Qt::LeftButton);
                EXPECT_TRUE(menu.trouve);
            }
    }
    // The first and last data to code, then the job to its end, the pane given back.
    void cree(const QString& fichier) {
        a_enregistrer = fichier;
        QTest::mouseClick(controle("bt_creer"), Qt::LeftButton);
        ASSERT_TRUE(attend([this] { return au_repos(); }, 30000));
    }
    bool au_repos() const {
        return volet->stade() == enum_stade_creer::inactif && !volet->jt_creer().run_en_cours() &&
               volet->interface_active();
    }
    // The report: the job's title, and "OK" with no "Annuler" (its questions have both).
    QString rapport() const {
        for (const auto& a : alertes.vues)
            if (a.texte.startsWith(csp_partage_un::titre_creation) && a.boutons.contains("OK") &&
                !a.boutons.contains("Annuler"))
                return a.texte;
        return {};
    }

    QTemporaryDir dossier;
    essais::options_factices options;
    std::vector<bool> verrous_codage;
    std::vector<bool> verrous_options;
    QString a_enregistrer;
    QString nom_propose;
    int demandes_enregistrement = 0;
    std::int64_t bips = 0;
    repondeur_alertes alertes;
    std::unique_ptr<fenetre_principale> principale;
    csp_creer_fichier* volet = nullptr;

  private:
    messages_alerte messages_fenetre_;
    std::int64_t numero_avant_ = 1;
};

} // namespace veldarix::test
