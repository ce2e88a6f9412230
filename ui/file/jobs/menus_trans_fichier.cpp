/*
 * Builds the rows of the input menus as tables made once, on the first call, and handed out by
 * reference, so nothing is rebuilt afterwards. The delimiter table extends the one in
 * options_sortie.
 */
#include "ui/file/jobs/menus_trans_fichier.hpp"

namespace veldarix::menus_trans_fichier {

const std::array<options_sortie::ligne_delimiteur, 5>& delimiteurs_entree() {
    static const std::array<options_sortie::ligne_delimiteur, 5> table = [] {
        std::array<options_sortie::ligne_delimiteur, 5> t{{{QStringLiteral("sans, mono-colonne"), 0}}};
        // The four output rows land at 1 to 4, so tabulation, row 0 there, is row 1 here; both
        // sizes must change together.
        std::copy(options_sortie::delimiteurs().begin(), options_sortie::delimiteurs().end(), t.begin() + 1);
        return t;
    }();
    return table;
}

const QStringList& codages_entree() {
    static const QStringList table = {QStringLiteral("Mac Roman"), QStringLiteral("Windows Latin 1"),
                                      QStringLiteral("Unicode UTF-8"), QStringLiteral("Unicode UTF-16"),
                                      QStringLiteral("Unicode UTF-16 inverse (Big Endian)")};
    return table;
}

const QStringList& actions() {
    static const QStringList table = {QStringLiteral("ajouter une colonne"),
                                      QStringLiteral("remplacer la colonne")};
    return table;
}

} // namespace veldarix::menus_trans_fichier
