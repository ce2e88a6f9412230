// The bytes of the example instruction file and its safe writing.

#include "ui/server_setup/exemples/fichier_instructions_exemple.hpp"

#include "foundation/fichier_remplacant.hpp"
#include "ui/server_setup/exemples/choix_exemple.hpp"

namespace veldarix::serveur_programmer {

// The data lines go in as typed, without the § escapes that element_donnee applies for a command
// line. With process 7, LF and one datum ABC, the lines are §Veldarix, 7, the parameter and ABC,
// with three line ends between them.
std::string octets_fichier_instructions(const saisies_exemple& saisies) {
    const ligne_encodage& encodage = encodage_de_texte(saisies.encodage);
    const QStringView fin = fin_ligne_de_tag(saisies.tag_fin_ligne).caracteres;
    QStringList lignes{QStringLiteral(u"§Veldarix"), saisies.numero_client, saisies.parametre};
    lignes += saisies.lignes;
    // The mark is stored as ready bytes and goes in before any encoded text. The § of the first
    // line goes through the chosen encoding like the rest, so its bytes differ between encodings.
    std::string octets(encodage.entete);
    codage::ajoute_encode(octets, lignes.join(fin), encodage.encodage);
    return octets;
}

bool ecrit_fichier_instructions(const QString& chemin, const std::string& octets) {
    fichier_remplacant fichier(chemin);
    // The order matters: each step runs only if the one before it succeeded, so a failed write
    // never reaches the step that puts the file in place under the chosen name.
    return fichier.ouvert() && fichier.ecrit(octets) && fichier.met_en_place(0666);
}

QString message_fichier_enregistre(bool entete) {
    QString message = QStringLiteral(
        u"\nLe fichier d'instructions a été enregistré\u00A0!\n\nVous pouvez maintenant obtenir le résultat "
        u"de "
        u"ses instructions\u00A0:\n- soit en le déplaçant dans le sous-dossier des fichiers "
        u"d'instructions\u00A0;\n"
        u"- soit en communiquant à Veldarix son chemin en second paramètre d'une ligne de commande, précédé "
        u"d'un premier paramètre «\u00A0-p\u00A0».\n\nLe suffixe « .veldarix\u00A0» n'est indispensable en "
        u"rien à "
        u"ces deux usages, vous pouvez le modifier comme vous le souhaitez, par exemple en "
        u"«\u00A0.txt\u00A0» "
        u"pour observer le contenu de ce fichier par un éditeur de texte");
    // The text so far stops in mid-sentence without a full stop. This part extends that sentence
    // when a mark was written, and the last part begins with the full stop, so the message reads
    // correctly with or without it.
    if (entete) {
        message += QStringLiteral(
            u" ou, pour visualiser le ou les caractères invisibles de son entête, par un éditeur d'octets");
    }
    return message +
           QStringLiteral(
               u".\n\nCe suffixe « .veldarix\u00A0» n'est intéressant que pour rappeler le logiciel "
               u"susceptible de l'utiliser ou pour l'exécuter par double-clic de son icône ou "
               u"glisser-déposer de cette icône sur l'icône de Veldarix.\n");
}

QString message_erreur_ecriture() {
    return QStringLiteral(
        u"Une erreur est survenue pendant l'écriture du fichier !\n\nCe fichier est peut-être "
        u"déjà ouvert par une autre application\u00A0?\n\nL'opération a été abandonnée !");
}

} // namespace veldarix::serveur_programmer
