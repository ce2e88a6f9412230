/*
 * Describes file types as plain records and builds the text a file dialog needs from them. The
 * three fixed types are made on first use and kept for the rest of the run; the list of types
 * holds their addresses, and the joined names follow that list's order. The type of a delimited
 * text file is instead built afresh at each call from a character code. The menu bar at the end
 * stands apart: its Copy action looks up the focused control when triggered and calls that
 * control's own copy slot.
 */
#include "ui/common/types_fichiers.hpp"

#include <QApplication>

namespace veldarix {

// Takes what stands before the first ";": ".csv;.txt" gives ".csv", a single extension gives
// itself, and an empty list gives an empty string.
QString type_fichier::premiere_extension() const {
    return extensions.section(QLatin1Char(';'), 0, 0);
}

// Puts "*" before each extension and separates the patterns with spaces, as Qt's file dialogs
// expect: ".txt;.prn" becomes "(*.txt *.prn)" after the name. Empty parts are skipped, since a
// stray ";" would otherwise add a bare "*" that matches every file.
QString type_fichier::filtre() const {
    QStringList motifs;
    for (const QString& extension : extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        motifs.append(QLatin1Char('*') + extension);
    return nom + QStringLiteral(" (") + motifs.join(QLatin1Char(' ')) + QLatin1Char(')');
}

namespace ensemble_fichiers_drop {

namespace {
const QString conformite = QStringLiteral("public.data, public.content");
}

const type_fichier& type_natif() {
    // Mac type and creator are kept as plain fields: Linux has no such codes, the MIME type says it there.
    static const type_fichier type{QStringLiteral("Veldarix"),
                                   QStringLiteral(".veldarix"),
                                   QStringLiteral("vdrx"),
                                   QStringLiteral("vdrx"),
                                   QStringLiteral("application/x-veldarix-state"),
                                   false,
                                   conformite,
                                   QStringLiteral("org.veldarix.Veldarix.state")};
    return type;
}

const type_fichier& type_texte() {
    static const type_fichier type{QStringLiteral("Generic Text"),
                                   QStringLiteral(".txt"),
                                   QStringLiteral("TEXT"),
                                   QStringLiteral("????"),
                                   QString(),
                                   true,
                                   conformite,
                                   QStringLiteral("public.text")};
    return type;
}

const type_fichier& type_csv() {
    static const type_fichier type{QStringLiteral("CSV Text"),
                                   QStringLiteral(".csv"),
                                   QStringLiteral("TEXT"),
                                   QStringLiteral("????"),
                                   QStringLiteral("text/csv"),
                                   true,
                                   conformite,
                                   QStringLiteral("public.text")};
    return type;
}

const std::vector<const type_fichier*>& tous() {
    // Keeps pointers, which stay valid because the three objects are function-local statics. The
    // order here is also the order of the names in All().
    static const std::vector<const type_fichier*> types{&type_natif(), &type_texte(), &type_csv()};
    return types;
}

QString All() {
    QStringList noms;
    for (const type_fichier* type : tous())
        noms.append(type->nom);
    return noms.join(QLatin1Char(';'));
}

} // namespace ensemble_fichiers_drop

namespace file_table_type {

// Sets just the name and the extensions; the other fields stay empty and importe stays false. The
// order of the extensions counts, as premiere_extension() takes the first: code 59 gives ".csv",
// code 9 gives ".txt". An unlisted code gets the general text type.
type_fichier filetype_table(std::int64_t delimiteur) {
    type_fichier type;
    switch (delimiteur) {
    case 9:
        type.nom = QStringLiteral("Texte (délimiteur: tabulation)");
        type.extensions = QStringLiteral(".txt");
        break;
    case 32:
        type.nom = QStringLiteral("Texte (délimiteur: espace)");
        type.extensions = QStringLiteral(".txt;.prn");
        break;
    case 44:
        type.nom = QStringLiteral("Texte (délimiteur: virgule)");
        type.extensions = QStringLiteral(".csv;.txt");
        break;
    case 59:
        type.nom = QStringLiteral("Texte (délimiteur: point-virgule)");
        type.extensions = QStringLiteral(".csv;.txt");
        break;
    case 124:
        type.nom = QStringLiteral("Texte (délimiteur: barre verticale)");
        type.extensions = QStringLiteral(".txt");
        break;
    default:
        type.nom = QStringLiteral("Texte ");
        type.extensions = QStringLiteral(".txt;.csv");
        break;
    }
    return type;
}

} // namespace file_table_type

menu_copier_windows::menu_copier_windows(QWidget* parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("menu_copier_windows"));
    menu_edition_ = addMenu(QStringLiteral("Édition"));
    menu_edition_->setObjectName(QStringLiteral("menu_edition"));
    edit_copy_ = menu_edition_->addAction(QStringLiteral("&Copier"));
    edit_copy_->setObjectName(QStringLiteral("EditCopy"));
    edit_copy_->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    // copie_standard is read at each trigger, so a window may change it after the menu bar is
    // built.
    connect(edit_copy_, &QAction::triggered, this, [this] {
        if (!copie_standard)
            return;
        // Text fields and areas have a copy() slot; other controls have nothing to copy.
        QWidget* focalise = QApplication::focusWidget();
        // The focus may be nowhere, hence the null test. Looking the slot up first avoids Qt's
        // warning about calling a method that does not exist. The lookup takes the signature with
        // its parentheses, the call takes the bare name.
        if (focalise && focalise->metaObject()->indexOfMethod("copy()") >= 0)
            QMetaObject::invokeMethod(focalise, "copy");
    });
}

} // namespace veldarix
