#pragma once
// The file types the program knows by name (its own state files, generic text, CSV text), the type that
// the file panes offer for a delimited text file, and the Edit menu bar of the windows that show text.
#include <QMenuBar>
#include <QString>
#include <cstdint>
#include <vector>

namespace veldarix {

struct type_fichier {
    QString nom;
    QString extensions; // each with its ".", joined by ";"; the first is the one a save dialog appends
    QString type_mac;
    QString createur_mac;
    QString mime;
    bool importe = false;
    QString conforme_a;
    QString identifiant;

    QString premiere_extension() const;
    // The filter of a file dialog: "CSV Text (*.csv)".
    QString filtre() const;
};

namespace ensemble_fichiers_drop {
const type_fichier& type_natif();
const type_fichier& type_texte();
const type_fichier& type_csv();
// The three types in the order they were created: native, generic text, CSV text.
const std::vector<const type_fichier*>& tous();
// "Veldarix;Generic Text;CSV Text".
QString All();
} // namespace ensemble_fichiers_drop

namespace file_table_type {
// The type of a delimited text file, chosen by the delimiter's character code.
type_fichier filetype_table(std::int64_t delimiteur);
} // namespace file_table_type

// A menu bar with one Edit menu holding Copy, named "menu_copier_windows", "menu_edition" and "EditCopy".
// By default Copy copies from the focused text control; a window that copies something else turns that
// off and handles the action itself.
class menu_copier_windows : public QMenuBar {
    Q_OBJECT
  public:
    explicit menu_copier_windows(QWidget* parent = nullptr);

    QMenu* menu_edition() const { return menu_edition_; }
    QAction* EditCopy() const { return edit_copy_; }
    bool copie_standard = true;

  private:
    QMenu* menu_edition_;
    QAction* edit_copy_;
};

} // namespace veldarix
