/*
 * Turns the process's raw arguments into the Qt texts that the start-up reads, and leaves the
 * cutting and option tests to the Qt-free layer, which takes UTF-16 views. Reading the arguments
 * also records the raw bytes of a path among them in a variable of this file; octets_du_chemin
 * finds them there only if that reading came first.
 */
#include "app/ligne_commande.hpp"

#include "instantane/arguments_utf8.hpp"

#include <QFile>

namespace veldarix::app {
namespace {

QString en_texte(std::u16string_view texte) {
    return QString::fromUtf16(texte.data(), static_cast<qsizetype>(texte.size()));
}

// The path that the process's arguments give, as bytes; empty for none.
QByteArray chemin_du_processus;

} // namespace

QString texte_argument(const char* argument) {
    // Well-formed UTF-8, the common case, is read as the executable reads it without Qt; the rest as
    // Qt reads it (each malformed sequence gives U+FFFD).
    std::u16string texte;
    if (instantane::lit_utf8(argument, texte)) {
        return en_texte(texte);
    }
    return QString::fromUtf8(argument);
}

QStringList arguments_du_processus(int argc, char** argv) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 1; i < argc; ++i) {
        arguments.append(texte_argument(argv[i]));
    }
    if (const auto chemin = instantane::chemin_en_octets(instantane::arguments_processus(argc, argv))) {
        chemin_du_processus = QByteArray::fromStdString(*chemin);
    }
    return arguments;
}

QByteArray octets_du_chemin(const QString& chemin) {
    // The recorded bytes are used only if they read as this very text. A name ending in the lone
    // byte 0xE9 reads as U+FFFD; encoding that text again would give three other bytes and so name
    // another file.
    if (!chemin_du_processus.isEmpty() && texte_argument(chemin_du_processus.constData()) == chemin) {
        return chemin_du_processus;
    }
    return QFile::encodeName(chemin);
}

std::vector<std::u16string_view> vues(const QStringList& textes) {
    std::vector<std::u16string_view> resultat;
    resultat.reserve(static_cast<std::size_t>(textes.size()));
    for (const QString& texte : textes) {
        resultat.push_back(vue(texte));
    }
    return resultat;
}

bool est_option(const QString& item, const char* option) {
    return instantane::est_option(vue(item), option);
}

ligne_commande decoupe_ligne_commande(const QStringList& arguments) {
    // These views point into the strings of arguments, which must stay unchanged until the cut is
    // done; the result holds copies.
    const std::vector<std::u16string_view> textes = vues(arguments);
    instantane::arguments_decoupes decoupes;
    instantane::decoupe_arguments(textes, decoupes);
    ligne_commande ligne;
    ligne.reste = en_texte(decoupes.reste);
    ligne.items.reserve(static_cast<qsizetype>(decoupes.items.size()));
    for (const std::u16string_view item : decoupes.items) {
        ligne.items.append(en_texte(item));
    }
    ligne.position_chemin = decoupes.position_chemin;
    ligne.forme = decoupes.forme;
    return ligne;
}

QString lc_compose_message_erreur(const QStringList& items) {
    if (items.size() == 1) {
        return QStringLiteral("Le paramètre de ligne de commande suivant a été trouvé\u00A0:\n ") + items[0] +
               QStringLiteral("\nmais n'a pas pu être interprété\u00A0!");
    }
    QString rapport = QStringLiteral("Les paramètres de ligne de commande suivants ont été trouvés\u00A0:\n");
    // Six items are all listed, since "etc..." in place of the sixth would save no line; seven
    // give five lines and then "etc...".
    const qsizetype listes = items.size() <= 6 ? items.size() : 5;
    for (qsizetype i = 0; i < listes; ++i) {
        rapport += QStringLiteral("   ") + items[i] + u'\n';
    }
    if (listes < items.size()) {
        rapport += QStringLiteral("   etc...\n");
    }
    return rapport + QStringLiteral("mais n'ont pas pu être interprétés\u00A0!");
}

bool peut_ouvrir_fenetre(const ligne_commande& ligne) {
    // The temporary vector of views lives until the call returns, and the texts belong to ligne.
    return instantane::peut_ouvrir_fenetre(ligne.forme, vues(ligne.items));
}

} // namespace veldarix::app
