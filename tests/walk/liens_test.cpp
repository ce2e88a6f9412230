// Every link of the program looks like a link, as the user learns to know one: bold, underlined and navy
// at rest, whichever pane or window holds it. The program is started, every pane shown once, every
// window that holds links made, and an alert that offers two links is on screen while the links are
// looked at. The table names each link by the pane or window that holds it and its text; a link that the
// program makes and the table does not name fails too, so that a new link comes into the table.
#include "programme_demarre.hpp"

#include "ui/common/label_lien.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/server/w_serveur_documentation.hpp"
#include "ui/server/w_serveur_seul.hpp"
#include "ui/shell/formation.hpp"
#include "ui/shell/page.hpp"

#include <QApplication>
#include <QDir>
#include <QPainter>

#include <map>
#include <set>
#include <string>

using namespace veldarix;

namespace {

// Each link as "pane or window | text" ("⍽" is a no-break space); the alert's links are those of the
// question put to it here.
const char* const liens_du_programme[] = {
    "cp_accueil | Version 5",
    "cp_accueil | Voir la nouvelle fonction de gestion automatique des polices",
    "cp_accueil | Voir la nouvelle fonction de gestion manuelle des polices",
    "cp_apropos | 127.0.0.1", // the web site's address: the test's own server
    "cp_formation_memo | Revenir vers l'onglet précédent",
    "cp_serveur_programmer | Caractères acceptables",
    "cp_serveur_programmer | Choisir le codage",
    "cp_serveur_programmer | Choisir les options",
    "cp_serveur_programmer | Documentation en ligne de la fonction serveur",
    "cp_serveur_programmer | Dossiers du serveur",
    "cp_serveur_programmer | Logiciels pour évaluation rapide",
    "cp_serveur_programmer | Revenir vers l'onglet précédent",
    "csp_creer_fichier | Caractères acceptables",
    "csp_creer_fichier | Choisir le codage",
    "csp_creer_fichier | Choisir les options",
    "csp_creer_un | ?",
    "csp_creer_un | Caractères acceptables",
    "csp_creer_un | Choisir le codage",
    "csp_creer_un | Choisir les options",
    "csp_creer_un | Couleurs",
    "csp_creer_un | ⍽?⍽",
    "csp_objectif_codage | Choisir les options de transcription",
    "csp_objectif_codage | Plus d'informations sur le WEB",
    "csp_objectif_options_1D | Caractères acceptables",
    "csp_objectif_options_1D | Choisir le codage",
    "csp_objectif_options_1D | Comprendre le choix des fins de ligne",
    "csp_objectif_options_1D | Créer un code-barres",
    "csp_objectif_options_1D | Créer un fichier de données variables",
    "csp_objectif_options_1D | Transcrire depuis un autre logiciel",
    "csp_objectif_options_1D | Transcrire un fichier de données",
    "csp_objectif_options_1D | Transcrire une colonne",
    "csp_polices_auto | Créer un code-barres",
    "csp_polices_auto | Plus d’information",
    "csp_polices_manu | Gérer les polices automatiquement",
    "csp_serveur_parametrer | Comment aller plus loin⍽?",
    "csp_serveur_parametrer | Comment ce serveur fonctionne-t-il ?",
    "csp_serveur_parametrer | Documentation en ligne de la fonction serveur",
    "csp_serveur_parametrer | Dossiers du serveur",
    "csp_serveur_parametrer | Historique des erreurs",
    "csp_serveur_parametrer | Programmer un client du serveur",
    "csp_serveur_parametrer | Un serveur ? À quoi ça sert ?",
    "csp_trans_colonne | Caractères acceptables",
    "csp_trans_colonne | Choisir le codage",
    "csp_trans_colonne | Choisir les options",
    "csp_trans_colonne | EanT36L 36 pts",
    "csp_trans_colonne | format texte en raison\nd'un corps fractionnaire",
    "csp_trans_colonne | ⍽?⍽",
    "csp_trans_fichier | Caractères acceptables",
    "csp_trans_fichier | Choisir le codage",
    "csp_trans_fichier | Choisir les options",
    "csp_version | Historique des versions",
    "csp_version | Les avantages de la dernière version",
    "csp_version | Télécharger la dernière version",
    "w_alerte | Premier lien",
    "w_alerte | Second lien",
    "w_formation | En savoir plus",
    "w_serveur_documentation | Documentation en ligne",
    "w_serveur_seul | Consulter la documentation par Internet",
    "w_serveur_seul | Dossiers du serveur",
    "w_serveur_seul | Historique des erreurs",
    "w_sortie_globale | Gérer automatiquement la police de cette fenêtre",
    "w_sortie_globale | Gérer les polices manuellement",
    "w_sortie_locale | Gérer automatiquement la police de cette fenêtre",
    "w_sortie_locale | Gérer les polices manuellement",
};

// The pane that holds the link, else its window, by object name (or class name when it has none).
std::string lieu(const QWidget& lien) {
    const QWidget* porteur = lien.window();
    for (const QWidget* w = lien.parentWidget(); w != nullptr; w = w->parentWidget())
        if (qobject_cast<const shell::classe_page*>(w) != nullptr) {
            porteur = w;
            break;
        }
    const QString nom = porteur->objectName();
    return (nom.isEmpty()
                ? QString::fromLatin1(porteur->metaObject()->className()).remove(QStringLiteral("veldarix::"))
                : nom)
        .toStdString();
}

// Every link the program has made, by where it lives and its text.
std::map<std::string, label_lien*> liens_faits() {
    std::map<std::string, label_lien*> liens;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* lien = qobject_cast<label_lien*>(w))
            liens[lieu(*lien) + " | " + QString(lien->text()).replace(u'\u00A0', u'⍽').toStdString()] = lien;
    return liens;
}

class LiensDuProgramme : public promenade::ProgrammeDemarre {};

TEST_F(LiensDuProgramme, EveryLinkIsBoldUnderlinedAndNavy) {
    ASSERT_NO_FATAL_FAILURE(demarre(false));
    for (const shell::description_contenu& d : shell::contenus())
        principale().montrer(d.numero, 0);
    w_sortie_locale();
    w_sortie_globale();
    w_serveur_documentation::instance();
    w_serveur_seul::instance();
    shell::w_formation().fenetre();

    std::map<std::string, label_lien*> liens;
    alertes.choix = [&liens](const test::repondeur_alertes::alerte&) {
        liens = liens_faits();
        return QStringLiteral("OK");
    };
    w_alerte::instance().proposition_bouton_2liens(QStringLiteral("Une question."), QStringLiteral("OK"),
                                                   QStringLiteral("Premier lien"),
                                                   QStringLiteral("Second lien"));
    w_serveur_seul::ferme_instance();

    // The links on one sheet, each under its name, for a look by eye.
    QImage planche(700, int(liens.size()) * 44, QImage::Format_RGB32);
    planche.fill(Qt::white);
    QPainter peintre(&planche);
    int y = 0;
    for (const auto& [nom, lien] : liens) {
        peintre.drawText(4, y + 12, QString::fromStdString(nom).replace(u'\n', u' '));
        peintre.drawPixmap(4, y + 16, lien->grab());
        y += 44;
    }
    peintre.end();
    QDir().mkpath(QStringLiteral(VELDARIX_DOSSIER_CAPTURES "/../liens"));
    EXPECT_TRUE(planche.save(QStringLiteral(VELDARIX_DOSSIER_CAPTURES "/../liens/liens.png")));

    std::set<std::string> nommes;
    for (const char* nom : liens_du_programme) {
        SCOPED_TRACE(nom);
        nommes.insert(nom);
        const auto trouve = liens.find(nom);
        if (trouve == liens.end()) {
            ADD_FAILURE() << "no such link in the program";
            continue;
        }
        const label_lien& lien = *trouve->second;
        EXPECT_TRUE(lien.font().bold()) << "not bold";
        EXPECT_TRUE(lien.font().underline()) << "not underlined";
        EXPECT_EQ(lien.palette().color(QPalette::WindowText), couleur_lien_repos) << "not navy";
    }
    for (const auto& [nom, lien] : liens)
        EXPECT_TRUE(nommes.count(nom)) << "a link the table does not name: \"" << nom << '"';
}

} // namespace
