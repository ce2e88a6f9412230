// The state-memo pane: its texts as drawn, its two buttons saving and restoring a real state file (the
// settings it holds go round; the welcome pane's box is not among them), and its way back.
#include "foundation/interface_messages.hpp"
#include "foundation/preferences_accesseurs.hpp"
#include "foundation/preferences_liaisons.hpp"
#include "montage_accueil.hpp"
#include "tests/support/factices.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/home/cp_accueil.hpp"
#include "ui/home/cp_formation_memo.hpp"
#include "ui/shell/captures.hpp"
#include "ui/shell/demarrage_fenetre.hpp"
#include "ui/shell/outils_shell.hpp"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <array>

using namespace veldarix;

namespace {

// The program's settings passes, with the file dialogs answered by one file, and settings of a test
// section enough for a state file to count as complete.
struct etat_sur_disque {
    // Declared ahead of fichier, whose initialiser calls dossier.filePath(): members are built in
    // declaration order, so swapping the two would use a directory that does not exist yet. The
    // directory and the state file in it go when this object is destroyed.
    QTemporaryDir dossier;
    QString fichier = dossier.filePath(QStringLiteral("mon etat.veldarix"));
    std::array<std::int64_t, 60> reglages{};
    essais::messages_factices messages;
    etat_sur_disque() {
        // Starts from the window's own bindings, so the real settings passes run, then replaces
        // the two file dialogs and adds one participant. The lambdas capture this, so the object
        // has to stay where it was built until the destructor takes the bindings out.
        preferences::liaisons_application l = shell::liaisons_preferences_fenetre();
        l.choisit_fichier_a_enregistrer = [this](const QString&) { return std::optional<QString>(fichier); };
        l.choisit_fichier_a_lire = [this](const QString&) { return std::optional<QString>(fichier); };
        l.participants.push_back([this](contexte_parametres, direction_parametres direction) {
            for (std::size_t i = 0; i < reglages.size(); ++i) {
                // One call serves both directions: a save writes reglages[i] under section "essai"
                // and key i, and a restore fills the same slot from that key. Slot 5, for
                // instance, travels under key "5".
                preferences::parametre_integer(reglages[i], direction, QStringLiteral("essai"),
                                               QString::number(i));
            }
        });
        preferences::installe_liaisons(l);
        installe_messages(&messages);
    }
    // The destructor body runs before the members are destroyed, so the program lets go of
    // messages and of the lambdas holding this while both are still valid.
    ~etat_sur_disque() {
        installe_messages(nullptr);
        preferences::installe_liaisons({});
    }
};

struct memo_ouvert {
    // The order of the members matters. famille registers the panes before f builds the main
    // window, memo is then bound to the pane inside f, and destruction runs the other way, so the
    // window is gone before the registry is emptied.
    test::famille_accueil famille;
    test::fenetre_principale f;
    cp_formation_memo& memo = dynamic_cast<cp_formation_memo&>(*f.w.p_formation_memo);
    memo_ouvert() {
        // Shown first to give the way back a tab to return to: the last test expects to land on
        // this one.
        f.w.montrer(shell::contenu::objectif_options, 1);
        f.w.gere_menu_formation();
        f.w.montrer(shell::contenu::formation_memo, 1);
    }
};

} // namespace

TEST(Memo, VoletEnImage) {
    memo_ouvert m;
    EXPECT_EQ(m.memo.label_titre()->text(), QStringLiteral("Enregistrer l'état du logiciel"));
    EXPECT_TRUE(m.memo.label_message()->Text.contains(QString::fromUtf8(
        "«\u00A0Fichier\u00A0:"
        "\u00A0Restaurer\u00A0un\u00A0état\u00A0enregistré\u00A0du\u00A0logiciel…\u00A0».\r\rNota 2")));
    // Pins the non-breaking spaces over the whole message. The menu path checked just above
    // accounts for 9 of the 17, so an ordinary space slipped in elsewhere fails here.
    EXPECT_EQ(m.memo.label_message()->Text.count(QChar(0x00A0)), 17);
    EXPECT_TRUE(test::formation().label_message()->Text.startsWith(
        QStringLiteral("Hors mode expert, vous n'aurez la possibilité")));
    EXPECT_FALSE(test::formation().bt_plus()->isEnabled()) << "the page step alone";
    test::liens_entiers(m.memo);
    EXPECT_TRUE(test::enregistre(m.f.w, "memo"));
}

TEST(Memo, EnregistreEtRestaureUnFichierDEtat) {
    memo_ouvert m;
    // Built after m and therefore destroyed before it, which removes the test's bindings while the
    // window still exists.
    etat_sur_disque e;
    auto& accueil = dynamic_cast<cp_accueil&>(*m.f.w.p_accueil);
    // This number is shared by the whole program, so it is kept here and put back on the last line
    // for the tests that follow.
    const std::int64_t avant = transcription_partage::numero_codage_appli;
    transcription_partage::numero_codage_appli = 7;
    for (std::size_t i = 0; i < e.reglages.size(); ++i) {
        // Gives every slot its own value, from 0 to 177, so that two keys exchanged on the way
        // would show.
        e.reglages[i] = static_cast<std::int64_t>(i * 3);
    }
    accueil.cb_ne_pas_afficher_au_demarrage()->setChecked(true);

    test::clic(m.memo.bt_enregistrer());
    ASSERT_TRUE(QFile::exists(e.fichier));
    EXPECT_EQ(e.messages.montres, QStringList{"L'état du logiciel a été correctement enregistré !"});
    EXPECT_EQ(m.f.w.contenu_courant, shell::contenu::formation_memo) << "the pane stays";
    QFile lu(e.fichier);
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    EXPECT_FALSE(lu.readAll().contains("acceuil")) << "a state file holds nothing of the welcome pane";

    // Everything is moved away from what was saved: 3 instead of 7, -1 which no slot held, and the
    // box unticked. The values found after the click can then come from nowhere but the file.
    transcription_partage::numero_codage_appli = 3;
    e.reglages.fill(-1);
    accueil.cb_ne_pas_afficher_au_demarrage()->setChecked(false);
    test::clic(m.memo.bt_restaurer());
    EXPECT_EQ(transcription_partage::numero_codage_appli, 7);
    for (std::size_t i = 0; i < e.reglages.size(); ++i) {
        EXPECT_EQ(e.reglages[i], static_cast<std::int64_t>(i * 3)) << i;
    }
    // The box was ticked when the file was written and cleared since, so a restore that carried it
    // would tick it again.
    EXPECT_FALSE(accueil.cb_ne_pas_afficher_au_demarrage()->isChecked());
    EXPECT_EQ(e.messages.montres.last(),
              QString::fromUtf8("Le paramétrage de Veldarix a été totalement restauré\u00A0!"));
    EXPECT_EQ(m.f.w.contenu_courant, shell::contenu::formation_memo);

    // A file that is not a state file restores nothing.
    QFile autre(e.fichier);
    // WriteOnly truncates the file, so nothing of the valid state is left in it. The close below
    // flushes the new bytes before the pane reads them.
    ASSERT_TRUE(autre.open(QIODevice::WriteOnly));
    autre.write("pas un état");
    autre.close();
    transcription_partage::numero_codage_appli = 3;
    test::clic(m.memo.bt_restaurer());
    EXPECT_EQ(transcription_partage::numero_codage_appli, 3);
    EXPECT_TRUE(e.messages.montres.last().startsWith(
        QString::fromUtf8("Ce fichier ne semble pas être un état enregistré de Veldarix")));
    EXPECT_EQ(m.f.w.contenu_courant, shell::contenu::formation_memo);
    transcription_partage::numero_codage_appli = avant;
}

TEST(Memo, RevenirVersLOngletPrecedent) {
    memo_ouvert m;
    // Through another full pane: the tab shown last all the same.
    m.f.w.montrer(shell::contenu::apropos, 1);
    // The about pane is now the content shown just before this one. A way back that simply
    // remembered the previous content would end there instead of on the options tab.
    m.f.w.montrer(shell::contenu::formation_memo, 1);
    test::clic(m.memo.lien_revenir());
    EXPECT_EQ(m.f.w.contenu_courant, shell::contenu::objectif_options);
}
