#pragma once
// The text-entry controls that stand wherever the user types data: a single-line field that never holds
// a line end, and a text area that keeps pasted and dropped line ends as the native one (or removes them
// when it is single-line). Both have a French contextual menu and take dropped text and text files.
#include "foundation/preferences_controles.hpp"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstdint>
#include <functional>

class QMenu;
class QMimeData;

namespace veldarix {

// The barcode string that the output window lets the user drag: dropping it back on an entry field does
// nothing. The output window registers where to read it.
void definir_chaine_cb_a_dessiner(std::function<QString()> lecture);

// The captions of the contextual menu, in order; "-" is the separator.
inline const QStringList legendes_menu_edition{QStringLiteral("Couper"), QStringLiteral("&Copier"),
                                               QStringLiteral("Coller"), QStringLiteral("Effacer"),
                                               QStringLiteral("-"),      QStringLiteral("Tout sélectionner")};

class textfield_saisie : public QLineEdit, public preferences::champ_texte {
    Q_OBJECT
  public:
    explicit textfield_saisie(QWidget* parent = nullptr);

    // Saved and restored under the field's object name.
    QString nom() const override { return objectName(); }
    QString texte() const override { return text(); }
    void definit_texte(const QString& texte) override { setText(texte); }

    void inserer_sans_eol(const QString& texte);
    // What a drop inserts: the first file (a text file) or the text, at the selection start.
    bool depose(const QMimeData* donnees);
    void coller();
    void copier();
    void couper();

    // The contextual menu as the platform would show it, and the choice of one of its captions.
    QMenu* construit_menu_contextuel();
    void choix_menu_contextuel(const QString& legende);

    std::int64_t selstart() const;
    std::int64_t sellength() const;
    void definir_selection(std::int64_t debut, std::int64_t longueur);

    std::int64_t memo_selstart = 0;
    std::int64_t memo_sellength = 0;

  signals:
    void TextChange();
    void MouseDown();

  protected:
    // Runs after the line-end clean-up; the numeric fields check the text here.
    virtual void apres_nettoyage();

    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void Event_TextChange();
    void separe_annulation();
};

class textarea_saisie : public QPlainTextEdit, public preferences::champ_texte {
    Q_OBJECT
  public:
    explicit textarea_saisie(QWidget* parent = nullptr);

    QString nom() const override { return objectName(); }
    QString texte() const override { return toPlainText(); }
    void definit_texte(const QString& texte) override { setPlainText(texte); }

    bool Multiline = true;

    void inserer_avec_eol(const QString& texte);
    bool depose(const QMimeData* donnees);
    void coller();
    void copier();
    void couper();

    QMenu* construit_menu_contextuel();
    void choix_menu_contextuel(const QString& legende);

    std::int64_t selstart() const;
    std::int64_t sellength() const;
    void definir_selection(std::int64_t debut, std::int64_t longueur);

  signals:
    void TextChange();

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void Event_TextChange();
};

} // namespace veldarix
