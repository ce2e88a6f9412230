// What the menus of the client programming pane run: the example instruction file, the example
// command lines, the transcription parameter, the test run through the engine and the paths, each
// ending with what the user is told and, for the copies, the clipboard.

#include "ui/server_setup/cp_serveur_programmer.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "foundation/site_web.hpp"
#include "foundation/widgets/dialogues_fichiers.hpp"
#include "instantane/parametre_transcription.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/numero_process.hpp"
#include "server/traitement_instructions.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/common/champs_numeriques.hpp"
#include "ui/common/popup_menu_propre.hpp"
#include "ui/common/types_fichiers.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/server/dossiers_operateur.hpp"
#include "ui/server_setup/exemples/choix_exemple.hpp"
#include "ui/server_setup/exemples/donnees_exemple.hpp"
#include "ui/server_setup/exemples/fichier_instructions_exemple.hpp"
#include "ui/shell/w_main.hpp"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QUrl>

#include <charconv>

namespace veldarix::serveur_programmer {
namespace {

// Where an origin-4 run comes from: the test run of this pane.
constexpr std::int64_t origine_essai = 4;

// Null when no main window is current; the file dialogs of this pane take this widget as their
// parent.
QWidget* fenetre_principale() {
    return shell::w_main::courante();
}

void copie(const QString& texte) {
    QGuiApplication::clipboard()->setText(texte);
}

// The path goes through fromLocalFile because a bare path is not an address: "C:/a b" would have
// its drive letter read as a scheme, and a "#" in a folder name would cut the path short.
void ouvre_dossier(const QString& dossier) {
    bibliotheque::ouvre_adresse(QUrl::fromLocalFile(dossier));
}

// Read again at each call, so the examples and the copied parameter follow the coding and options
// in force at that moment.
QString parametre_courant() {
    return QString::fromStdU32String(serveur::serveur_parametre_transcription());
}

// The process number of an engine's answer: the whole number its text begins with, 0 otherwise.
std::int64_t numero_de_reponse(const QString& reponse) {
    // The bytes are kept in a named variable because from_chars reads through pointers into them.
    // " 42 fin" is trimmed to "42 fin" and gives 42.
    const QByteArray chiffres = reponse.trimmed().toLatin1();
    std::int64_t numero = 0;
    const auto [fin, erreur] =
        std::from_chars(chiffres.constData(), chiffres.constData() + chiffres.size(), numero);
    // A text that does not begin with a number, or a number too large for 64 bits, sets an error
    // and gives 0, which the caller's range check then refuses.
    return erreur == std::errc() ? numero : 0;
}

} // namespace

// The raw text is read because toPlainText would turn U+00A0 into an ordinary space and so change
// the data to encode. In exchange the raw text holds U+2029 between paragraphs and U+2028 at
// breaks inside one, hence the two replacements.
QString cp_serveur_programmer::texte_donnees() const {
    QString texte = ta_info_a_coder_->document()->toRawText();
    texte.replace(QChar(QChar::ParagraphSeparator), u'\n');
    texte.replace(QChar(QChar::LineSeparator), u'\n');
    return texte;
}

// Callers run this before saisies(), since it can rewrite the data area that saisies() then reads.
// The data are checked against the encoding number currently shared by the application.
bool cp_serveur_programmer::verifie_saisies() {
    const verification_donnees verification =
        verifie_donnees(texte_donnees(), static_cast<int>(transcription_partage::numero_codage_appli.load()));
    // The kept lines go back into the area before the result is looked at, so the user sees the
    // changed data even when a question follows or the example is given up.
    if (verification.lignes_retirees) {
        ta_info_a_coder_->setPlainText(verification.lignes.join(bibliotheque::eol(1)));
    }
    switch (verification.resultat) {
    // The prompt text replaces the empty data and the area takes the focus, so the user can type
    // at once.
    case verification_donnees::issue::aucune_donnee:
        w_alerte::instance().message(message_aucune_donnee());
        ta_info_a_coder_->setPlainText(texte_a_saisir.toString());
        ta_info_a_coder_->setFocus();
        return false;
    // The user's answer is the result itself: a refusal stops the caller, an agreement lets it go
    // on with the several lines as they stand.
    case verification_donnees::issue::question_multi_lignes:
        return w_alerte::instance().proposition_ok_annuler(question_multi_lignes(), true,
                                                           QStringLiteral("serveur_quoique"));
    case verification_donnees::issue::accepte:
        break;
    }
    return true;
}

saisies_exemple cp_serveur_programmer::saisies() const {
    QStringList lignes = lignes_donnees(texte_donnees());
    // Empty lines at the end are dropped while those in the middle stay: "A", "", "B", "", ""
    // becomes "A", "", "B". A list of empty lines alone ends up empty, which the loop condition
    // allows for before back() is called.
    while (!lignes.isEmpty() && lignes.back().isEmpty()) {
        lignes.removeLast();
    }
    // The values are matched by position: encoding, line end, process number, transcription
    // parameter, lines. Several are texts, so swapping two of them could compile and still give a
    // wrong example.
    return {popup_encodage_->currentText(), popup_fin_ligne_->etiquette(), tf_numero_client_->text(),
            parametre_courant(), lignes};
}

// The data are checked before a file is asked for, and the controls are read after the dialog has
// closed. A refusal at either stage leaves the disk untouched.
void cp_serveur_programmer::obtenir_fichier_instructions() {
    if (!verifie_saisies()) {
        return;
    }
    const QString fichier = bibliotheque::get_save_fichier(
        fenetre_principale(),
        bibliotheque::type_fichier{ensemble_fichiers_drop::type_natif().nom,
                                   ensemble_fichiers_drop::type_natif().extensions},
        QStringLiteral("ecriture"), QStringLiteral("instructions"));
    if (fichier.isEmpty()) {
        return;
    }
    const saisies_exemple exemple = saisies();
    if (!ecrit_fichier_instructions(fichier, octets_fichier_instructions(exemple))) {
        w_alerte::instance().message(message_erreur_ecriture());
        return;
    }
    // The encoding's header decides the wording of the message, so it is taken from the same
    // captured inputs as the bytes written.
    const bool entete = !encodage_de_texte(exemple.encodage).entete.empty();
    const QString ouvrir = QStringLiteral("Ouvrir le dossier du fichier obtenu");
    // The dialog answers with the label of the button, so the label is held in one variable and
    // compared with itself.
    if (w_alerte::instance().proposition_long_bouton_lien(message_fichier_enregistre(entete),
                                                          QStringLiteral("OK"), ouvrir) == ouvrir) {
        ouvre_dossier(QFileInfo(fichier).absolutePath());
    }
}

void cp_serveur_programmer::obtenir_clipboard_instructions(char mode) {
    if (!verifie_saisies()) {
        return;
    }
    // Built once, so that the clipboard and the message show the same line, and both receive the
    // same mode.
    const QString ligne = ligne_transcription(mode, saisies());
    copie(ligne);
    w_alerte::instance().message(message_ligne_transcription(mode, ligne));
}

void cp_serveur_programmer::obtenir_clipboard_path() {
    if (!w_alerte::instance().proposition_ok_annuler(question_ligne_fichier(), true)) {
        return;
    }
    const QString fichier =
        bibliotheque::get_read_fichier(fenetre_principale(), std::nullopt, QStringLiteral("courant"), {});
    if (fichier.isEmpty()) {
        return;
    }
    // Command lines want the separators of the system: on Windows "C:/a/b.txt" becomes
    // "C:\a\b.txt". The data area is not checked here because the line depends on the chosen path
    // alone.
    const QString ligne = ligne_fichier(QDir::toNativeSeparators(fichier));
    copie(ligne);
    w_alerte::instance().message(message_ligne_fichier(ligne));
}

void cp_serveur_programmer::obtenir_parametre_transcription() {
    const QString parametre = parametre_courant();
    copie(parametre);
    w_alerte::instance().message(
        QStringLiteral(
            u"Le paramètre de transcription correspondant au codage et aux options courantes\u00A0:") +
        QStringLiteral("\n\n") + parametre + QStringLiteral("\n\n") +
        QStringLiteral(u"est maintenant disponible dans le presse-papiers\u00A0!"));
}

void cp_serveur_programmer::executer_fichier_instructions() {
    const QString fichier =
        bibliotheque::get_read_fichier(fenetre_principale(), std::nullopt, QStringLiteral("courant"),
                                       QStringLiteral(u"Choisissez un fichier d’instructions\u00A0!"));
    if (fichier.isEmpty()) {
        return;
    }
    // The engine runs here, on the main thread; it waits only while the scanning thread writes the
    // result of the same process number.
    const QString reponse = serveur::serveur_traite_fi_tous(fichier, origine_essai);
    if (reponse.isEmpty()) {
        return;
    }
    const std::int64_t numero = numero_de_reponse(reponse);
    // A process number has one to nine digits and is not zero. An answer without a leading number
    // counts as 0 and lands here, as does 1000000000; the answer is then shown whole as the error
    // text.
    if (numero < 1 || numero > 999'999'999) {
        w_alerte::instance().proposition_multi_boutons_titre(
            QStringLiteral("Veldarix Serveur\nFichier en erreur"), reponse, QStringLiteral("OK"), {}, {});
        return;
    }
    const QString resultats = serveur::serveur_fi_dossier_resultats(serveur::mode_localisation::traite);
    if (resultats.isEmpty()) {
        return;
    }
    // The result's name is derived from the process number the engine answered, not from the one
    // typed in the pane, because the instruction file may carry another.
    const QString nom_resultat = serveur::nom_fichier_resultat(numero);
    const QString resultat = QDir(resultats).filePath(nom_resultat);
    // The success message names a result file and offers to open it, so nothing is announced when
    // that file is not in the folder.
    if (!QFileInfo::exists(resultat)) {
        return;
    }
    const QString ouvrir_fichier = QStringLiteral("Ouvrir ce fichier");
    const QString ouvrir_dossier = QStringLiteral("Ouvrir ce dossier");
    const QString choix = w_alerte::instance().proposition_multi_boutons_titre(
        QStringLiteral("Veldarix Serveur"),
        QStringLiteral(u"Le fichier d'instructions «\u00A0") + QFileInfo(fichier).fileName() +
            QStringLiteral(u"\u00A0» a été exécuté avec succès.\n\nUn fichier de résultats «\u00A0") +
            nom_resultat +
            QStringLiteral(u"\u00A0» est maintenant disponible dans le dossier des résultats."),
        QStringLiteral("OK"), ouvrir_fichier, ouvrir_dossier);
    if (choix == ouvrir_fichier) {
        // Results is open to every user: only the regular file the engine wrote is opened, never a link
        // put in its place since.
        if (const QFileInfo info(resultat); info.isFile() && !info.isSymLink()) {
            bibliotheque::ouvre_adresse(QUrl::fromLocalFile(resultat));
        }
    } else if (choix == ouvrir_dossier) {
        ouvre_dossier(resultats);
    }
}

void cp_serveur_programmer::montre_chemin(sorte_chemin sorte, const QString& chemin) {
    const QString texte = texte_chemin(sorte, QDir::toNativeSeparators(chemin));
    // The comparison is with "OK", so another answer leads to the copy. What is copied is the
    // whole text shown, not the bare path.
    if (w_alerte::instance().proposition_multi_boutons_long(texte, QStringLiteral("OK"), bouton_transferer(),
                                                            {}) == QStringLiteral("OK")) {
        return;
    }
    copie(texte);
    w_alerte::instance().message(message_information_transferee());
}

void cp_serveur_programmer::transmet_chemin_par_dossier_serveur(sorte_chemin sorte) {
    // The folders are checked and created before the path is worked out, so that the path shown
    // leads to folders that exist. A reported problem wins even when a path was obtained.
    const QString problemes = serveur::serveur_verifie_cree_dossiers();
    const QString chemin = chemin_du_serveur(sorte, tf_numero_client_->text());
    if (!problemes.isEmpty() || chemin.isEmpty()) {
        w_alerte::instance().message(message_problemes_dossiers(problemes));
        return;
    }
    montre_chemin(sorte, chemin);
}

void cp_serveur_programmer::transmet_chemin(sorte_chemin sorte) {
    QString chemin;
    switch (sorte) {
    case sorte_chemin::exe:
        chemin = serveur::chemin_executable();
        break;
    case sorte_chemin::fichier:
        chemin =
            bibliotheque::get_read_fichier(fenetre_principale(), std::nullopt, QStringLiteral("courant"), {});
        break;
    case sorte_chemin::dossier:
        chemin = bibliotheque::get_read_folder(fenetre_principale(), QStringLiteral("courant"));
        break;
    // The other kinds depend on the server folders and the process number;
    // transmet_chemin_par_dossier_serveur serves them.
    default:
        return;
    }
    if (!chemin.isEmpty()) {
        montre_chemin(sorte, chemin);
    }
}

void cp_serveur_programmer::transmet_chemin_exe() {
    const QString choix = w_alerte::instance().proposition_menu_lien(
        avis_chemin_exe(), menu_chemins_exe(), {choix_chemin_constant(), choix_fichiers_path()},
        lien_dossier_serveur());
    // The constant path needs no server folder, so it is dealt with before the folder is asked
    // for; the remaining answers all depend on that folder.
    if (choix == choix_chemin_constant()) {
        transmet_chemin(sorte_chemin::exe);
        return;
    }
    const QString dossier = serveur::serveur_fi_dossier(serveur::mode_localisation::operateur);
    if (dossier.isEmpty()) {
        return;
    }
    // An answer that is neither of the two menu rows, such as the link, ends in opening the
    // folder.
    if (choix == choix_fichiers_path()) {
        serveur::serveur_fi_paths_transmet(dossier);
    } else {
        ouvre_dossier(dossier);
    }
}

} // namespace veldarix::serveur_programmer
