#include "app/ligne_commande.hpp"

#include <algorithm>

namespace veldarix::app {
namespace {

bool a_rogner(QChar c) {
    return c == u' ' || c == u'"' || c == QChar(0x00A0);
}

QString rogne(const QString& texte) {
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && a_rogner(texte[debut])) {
        ++debut;
    }
    while (fin > debut && a_rogner(texte[fin - 1])) {
        --fin;
    }
    return texte.mid(debut, fin - debut);
}

// The arguments joined by single spaces, as QStringList::join has them, each copied once into a text
// sized beforehand (a command line can hold many thousands of data).
QString joint(const QStringList& arguments) {
    qsizetype taille = arguments.isEmpty() ? 0 : arguments.size() - 1;
    for (const QString& argument : arguments) {
        taille += argument.size();
    }
    QString jointes(taille, Qt::Uninitialized);
    QChar* suite = jointes.data();
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i > 0) {
            *suite++ = u' ';
        }
        suite = std::copy(arguments[i].cbegin(), arguments[i].cend(), suite);
    }
    return jointes;
}

} // namespace

QString texte_argument(const char* argument) {
    unsigned char octets = 0;
    qsizetype taille = 0;
    for (; argument[taille] != '\0'; ++taille) {
        octets |= static_cast<unsigned char>(argument[taille]);
    }
    return octets < 0x80 ? QString::fromLatin1(argument, taille) : QString::fromUtf8(argument, taille);
}

bool est_option(const QString& item, const char* option) {
    return item.compare(QLatin1StringView(option), Qt::CaseInsensitive) == 0;
}

ligne_commande decoupe_ligne_commande(const QStringList& arguments) {
    ligne_commande ligne;
    const QString jointes = joint(arguments);
    QString reste = rogne(jointes);
    if (reste.contains(u'\\')) {
        reste.replace(QStringLiteral("\\ "), QStringLiteral(" "));
    }
    if (reste.startsWith(QStringLiteral("-psn"))) {
        reste.clear();
    }
    ligne.reste = reste;
    if (reste.isEmpty()) {
        return ligne;
    }
    if (reste.startsWith(u'-')) {
        ligne.forme = forme_ligne_commande::options;
        // Arguments without a space, joined and split again with nothing trimmed or replaced between,
        // are the items themselves: they are kept, without a copy of each (many thousands of data).
        const QStringView unites = jointes;
        const bool intactes =
            reste.size() == jointes.size() &&
            std::count(unites.utf16(), unites.utf16() + unites.size(), u' ') == arguments.size() - 1;
        ligne.items = intactes ? arguments : reste.split(u' ');
        if (est_option(ligne.items[0], "-p") && ligne.items.size() >= 2) {
            ligne.items = QStringList{ligne.items[0], reste.mid(3)};
            ligne.position_chemin = 1;
        }
    } else {
        ligne.forme = forme_ligne_commande::chemin;
        ligne.items = QStringList{reste};
        ligne.position_chemin = 0;
    }
    return ligne;
}

QString lc_compose_message_erreur(const QStringList& items) {
    if (items.size() == 1) {
        return QStringLiteral("Le paramètre de ligne de commande suivant a été trouvé\u00A0:\n ") + items[0] +
               QStringLiteral("\nmais n'a pas pu être interprété\u00A0!");
    }
    QString rapport = QStringLiteral("Les paramètres de ligne de commande suivants ont été trouvés\u00A0:\n");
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
    if (ligne.forme != forme_ligne_commande::options) {
        return true;
    }
    if (ligne.items.size() != 1) {
        return false;
    }
    for (const char* option : {"-o", "-w", "-a", "-r", "-@"}) {
        if (est_option(ligne.items[0], option)) {
            return true;
        }
    }
    return false;
}

} // namespace veldarix::app
